#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/timer_service.h"
#include "platform/relay/disconnect_cause.h"
#include "platform/relay/relay_types.h"

namespace bc::relay {

class ServerPlugin;

// A stand-in for the relay and matchmaking service, for tests and the local
// whole-client run: rooms by region and application version, SQL lobbies
// with a small filter grammar, unique room names, master = lowest active
// actor, inactive seats kept for the player time-to-live, empty rooms kept
// for theirs, server plugins by name, and fault injection. Reached in
// process ("inproc://<name>") and, once ListenTcp was called, on
// 127.0.0.1 at an ephemeral port. Thread-safe: links of both kinds feed it
// from their own threads.
class FakeRelayServer {
 public:
  struct Options {
    // Names the in-process endpoint; unique per live server.
    std::string Name = "relay";
    // Regions served; the first is the default for an empty region.
    std::vector<std::string> Regions{"kr", "us"};
    // TTLs and delays run on this clock (a ManualClock in tests).
    async::TimerService* Timers = nullptr;
  };

  explicit FakeRelayServer(Options options);
  ~FakeRelayServer();
  FakeRelayServer(const FakeRelayServer&) = delete;
  FakeRelayServer& operator=(const FakeRelayServer&) = delete;

  // "inproc://<name>".
  std::string InProcessEndpoint() const;
  // Starts the loopback listener (port 0) and answers "tcp://127.0.0.1:<port>".
  std::string ListenTcp();

  // Decides whether a connecting client may in; a refusal disconnects it
  // with invalid authentication. None admits everyone.
  using AuthValidator = std::function<bool(const AuthValues&)>;
  void SetAuthValidator(AuthValidator validator);

  // Plugins by the name rooms ask for in their options.
  using PluginFactory = std::function<std::unique_ptr<ServerPlugin>()>;
  void RegisterPlugin(const std::string& name, PluginFactory factory);

  // Fault injection.
  // Drops the connection of every client with that user id, reporting the cause.
  void DropUser(const std::string& userId, DisconnectCause cause);
  // The next create (or join) fails with this code.
  void FailNextCreate(std::int32_t code);
  void FailNextJoin(std::int32_t code);
  // Every authentication is refused (code 32767) until called with false.
  void RefuseAuthentication(bool refuse);
  // Answers and broadcasts reach clients only after this long on the clock.
  void SetDelay(async::Duration delay);

  // Inspection, for tests.
  std::size_t RoomCount() const;
  // Names in creation order; an empty region: every region.
  std::vector<std::string> RoomNames(const std::string& region = {}) const;
  std::size_t ConnectionCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::relay
