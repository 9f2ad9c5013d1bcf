#include "testsupport/fake_game_requester.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/scene/game_object.h"
#include "shell/Manager/managers.h"

namespace bc::testsupport {

void FakeGameRequester::Answer(const std::string& route, std::string replyJson) {
  script_[route].push_back({std::move(replyJson), nullptr});
}

void FakeGameRequester::AnswerCode(const std::string& route, std::int32_t code) {
  Answer(route, "{\"errorCode\":" + std::to_string(code) + "}");
}

void FakeGameRequester::Throw(const std::string& route, std::exception_ptr error) {
  script_[route].push_back({std::nullopt, std::move(error)});
}

std::vector<std::string> FakeGameRequester::RequestsOn(const std::string& route) const {
  std::vector<std::string> requests;
  for (const auto& sent : sent_) {
    if (sent.route == route) requests.push_back(sent.request);
  }
  return requests;
}

async::Task<std::optional<std::string>> FakeGameRequester::RequestJsonAsync(backend::RpcMethodInformation info,
                                                                            std::string request_json) {
  const std::string route = info.ToString();
  sent_.push_back({route, std::move(request_json)});
  auto found = script_.find(route);
  if (found == script_.end() || found->second.empty()) throw std::logic_error("No answer scripted for " + route);
  Reply reply = std::move(found->second.front());
  found->second.pop_front();
  if (reply.error) std::rethrow_exception(reply.error);
  co_return reply.text;
}

std::shared_ptr<backend::IRpcMarker> FakeRpcGetter::Resolve(std::type_index contract, const SenderFactory& create) {
  auto found = senders_.find(contract);
  if (found == senders_.end()) {
    ++built_;
    found = senders_.emplace(contract, create(requester_)).first;
  }
  return found->second;
}

FakeGameServer::FakeGameServer(shell::Managers& root) : root_(root), previous_(root.nimbrel) {
  manager_ = &root.gameObject().AddComponent<FakeNimbrelManager>();
  manager_->account = &account;
  root.nimbrel = manager_;
}

FakeGameServer::~FakeGameServer() {
  root_.nimbrel = previous_;
  manager_->account = nullptr;
}

}  // namespace bc::testsupport
