#pragma once

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/core/connection/rpc_getter.h"
#include "backend/core/protocol/message_requester.h"
#include "shell/Manager/manager_ports.h"
#include "shell/Manager/managers.h"

namespace bc::testsupport {

// The game server as a script. Every request reaches it as the JSON text the
// requester wrote, and is recorded with its route; every answer is text the
// requester reads back, so both JSON paths run on every call. Answers are
// scripted per route and used in order; a route without one left fails the
// call (std::logic_error), so an unplanned call cannot pass unnoticed.
class FakeGameRequester : public backend::IMessageRequester {
 public:
  struct Sent {
    std::string route;
    std::string request;
  };

  // A reply's JSON text; "null" or "" are a reply without a response.
  void Answer(const std::string& route, std::string replyJson);
  // What the connection makes of a call without a reply: {"errorCode":code}
  // (1 not connected, 16 network failure, 18 time-out).
  void AnswerCode(const std::string& route, std::int32_t code);
  // The call fails with `error` instead of answering.
  void Throw(const std::string& route, std::exception_ptr error);

  const std::vector<Sent>& SentRequests() const { return sent_; }
  // The requests sent on `route`, in order.
  std::vector<std::string> RequestsOn(const std::string& route) const;

  async::Task<std::optional<std::string>> RequestJsonAsync(backend::RpcMethodInformation info,
                                                           std::string request_json) override;

 private:
  struct Reply {
    std::optional<std::string> text;
    std::exception_ptr error;
  };
  std::map<std::string, std::deque<Reply>> script_;
  std::vector<Sent> sent_;
};

// The backend client's sender getter over a requester: each contract's
// registered sender, built once, as the real client keeps them.
class FakeRpcGetter : public backend::IRpcGetter {
 public:
  explicit FakeRpcGetter(backend::IMessageRequester& requester) : requester_(requester) {}
  int SendersBuilt() const { return built_; }

 protected:
  std::shared_ptr<backend::IRpcMarker> Resolve(std::type_index contract, const SenderFactory& create) override;

 private:
  backend::IMessageRequester& requester_;
  std::map<std::type_index, std::shared_ptr<backend::IRpcMarker>> senders_;
  int built_ = 0;
};

// The backend account behind the manager root's `acc`, serving a getter.
class FakeAccountManager : public shell::IAccountManager {
 public:
  explicit FakeAccountManager(backend::IRpcGetter& getter) : getter_(getter) {}
  backend::IRpcGetter& RpcGetter() const override { return getter_; }

 private:
  backend::IRpcGetter& getter_;
};

// The backend manager component that holds the fake account.
class FakeNimbrelManager : public shell::INimbrelManager {
 public:
  shell::IAccountManager* account = nullptr;
  shell::IAccountManager* Account() const override { return account; }
};

// A fake game server installed behind a manager root: the root's backend
// manager is replaced by one whose account's getter builds the registered
// senders over the fake requester.
class FakeGameServer {
 public:
  // `root` must outlive this object; its previous backend manager is put
  // back when this object goes.
  explicit FakeGameServer(shell::Managers& root);
  ~FakeGameServer();
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  FakeGameRequester requester;
  FakeRpcGetter getter{requester};
  FakeAccountManager account{getter};

 private:
  shell::Managers& root_;
  shell::BaseManager* previous_ = nullptr;
  FakeNimbrelManager* manager_ = nullptr;
};

}  // namespace bc::testsupport
