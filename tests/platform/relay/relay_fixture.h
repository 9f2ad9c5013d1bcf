/*
 * Gives relay tests a server, a manual clock and any number of clients over one of two transports.
 * The fixture starts the server and takes its endpoint, Settings passes that endpoint to a
 * connect, and each client reports into its own Recorder. Reports arrive only while a client is
 * serviced, so a test starts an operation and then calls ServiceUntil with a condition on the
 * recorder, or Settle when there is no single condition to wait for. ConnectClient, CreateRoom and
 * Meet combine both steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/manual_clock.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/relay_client.h"

namespace bc::relay::testing {

enum class Transport { InProcess, Tcp };

// gtest needs these suffixes to be unique. Whatever is not InProcess becomes "Tcp", so a third
// transport needs its own branch here or two instances would share a name.
inline std::string TransportName(const ::testing::TestParamInfo<Transport>& info) {
  return info.param == Transport::InProcess ? "InProcess" : "Tcp";
}

// Remembers what a client reported, in order, as short texts.
class Recorder : public IRelayCallbacks {
 public:
  std::vector<std::string> Log;
  std::vector<EventData> Events;
  std::vector<DisconnectCause> Disconnects;
  std::int32_t LastCode = 0;
  // Cleared only by OnDisconnected, so after a client calls Disconnect it stays true until a
  // Service pass delivers the report.
  bool Connected = false;
  bool Joined = false;

  void OnConnectedToMaster() override {
    Connected = true;
    Log.push_back("master");
  }
  void OnDisconnected(DisconnectCause cause) override {
    Connected = false;
    Joined = false;
    Disconnects.push_back(cause);
    Log.push_back("disconnected " + std::string(core::EnumToString(cause)));
  }
  void OnCustomAuthenticationFailed(const std::string&) override { Log.push_back("auth failed"); }
  void OnCreatedRoom() override { Log.push_back("created"); }
  void OnJoinedRoom() override {
    Joined = true;
    Log.push_back("joined");
  }
  void OnCreateRoomFailed(std::int32_t code, const std::string&) override { Failed("create failed", code); }
  void OnJoinRoomFailed(std::int32_t code, const std::string&) override { Failed("join failed", code); }
  void OnJoinRandomFailed(std::int32_t code, const std::string&) override { Failed("random failed", code); }
  void OnLeftRoom() override {
    Joined = false;
    Log.push_back("left room");
  }
  void OnPlayerEnteredRoom(const RelayPlayer& p) override { Log.push_back("entered " + std::to_string(p.ActorNumber)); }
  void OnPlayerLeftRoom(const RelayPlayer& p) override {
    Log.push_back("player left " + std::to_string(p.ActorNumber) + (p.IsInactive ? " inactive" : ""));
  }
  void OnRoomPropertiesUpdate(const PropertyTable& changed) override { Log.push_back("properties " + std::to_string(changed.Size())); }
  void OnMasterClientSwitched(const RelayPlayer& p) override { Log.push_back("master " + std::to_string(p.ActorNumber)); }
  void OnEvent(const EventData& e) override { Events.push_back(e); }

  // Compares whole entries: "master" does not match "master 2", which is logged when actor 2
  // becomes master client.
  bool Saw(const std::string& entry) const { return std::find(Log.begin(), Log.end(), entry) != Log.end(); }

 private:
  void Failed(const std::string& what, std::int32_t code) {
    LastCode = code;
    Log.push_back(what + " " + std::to_string(code));
  }
};

// A client with its recorder.
struct TestClient {
  explicit TestClient(const std::string& userId) {
    client.SetUserId(userId);
    client.SetAuthValues(AuthValues{userId, {}});
    client.SetNickName("nick-" + userId);
    client.AddCallbackTarget(&recorder);
  }
  RelayClient client;
  Recorder recorder;
};

// Each test runs its own server on a manual clock, reached over the
// transport of the parameter.
class RelayTest : public ::testing::TestWithParam<Transport> {
 protected:
  RelayTest() : server_(MakeOptions()) {
    endpoint_ = GetParam() == Transport::InProcess ? server_.InProcessEndpoint() : server_.ListenTcp();
  }

  FakeRelayServer& Server() { return server_; }
  async::ManualClock& Clock() { return clock_; }
  const std::string& Endpoint() const { return endpoint_; }

  AppSettings Settings(const std::string& region = {}, const std::string& version = "1.0") const {
    return AppSettings{"app", version, region, endpoint_};
  }

  // Each client has its own heap allocation, so the returned reference, and the recorder address
  // its client holds, stay valid when clients_ grows.
  TestClient& AddClient(const std::string& userId) { return *clients_.emplace_back(std::make_unique<TestClient>(userId)); }

  // Services every client until `done` holds: a few passes in process, a
  // bounded real-time wait over TCP. Answers whether it came to hold.
  void ServiceAll() {
    for (auto& c : clients_) c->client.Service();
  }
  bool ServiceUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (int pass = 0;; ++pass) {
      // Servicing comes before the first check, so a report already queued in a client is
      // delivered before `done` reads the flags.
      ServiceAll();
      if (done()) return true;
      if (GetParam() == Transport::InProcess) {
        // Gives up after pass 5, the sixth, without sleeping.
        if (pass >= 5) return false;
      } else {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
  // Services for a while so that anything in flight arrives.
  void Settle() {
    // The sleep comes first, giving TCP data time to arrive before the three passes read it.
    if (GetParam() == Transport::Tcp) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int pass = 0; pass < 3; ++pass) ServiceAll();
  }

  bool ConnectClient(TestClient& c, const AppSettings& settings) {
    if (!c.client.Connect(settings)) return false;
    return ServiceUntil([&] { return c.recorder.Connected; });
  }
  TestClient& Connected(const std::string& userId) {
    TestClient& c = AddClient(userId);
    // EXPECT, because gtest's fatal ASSERT cannot be used in a function that returns a value; the
    // client is returned even if connecting failed.
    EXPECT_TRUE(ConnectClient(c, Settings())) << userId;
    return c;
  }

  static EnterRoomArgs MatchRoom(std::int32_t c0 = 1, std::int32_t c1 = 0, const std::string& name = {}) {
    EnterRoomArgs args;
    args.RoomName = name;
    args.Lobby = TypedLobby{"match_lobby_1", LobbyType::SqlLobby};
    args.Options.MaxPlayers = 2;
    args.Options.PlayerTtlMs = 10000;
    args.Options.EmptyRoomTtlMs = 5000;
    // Only C0 and C1 are listed for the lobby; the property under the integer key 1 is set on the
    // room but not listed.
    args.Options.CustomRoomPropertiesForLobby = {"C0", "C1"};
    args.Options.CustomRoomProperties.Set(std::int32_t{1}, std::int32_t{42});
    args.Options.CustomRoomProperties.Set(std::string("C0"), c0);
    args.Options.CustomRoomProperties.Set(std::string("C1"), c1);
    return args;
  }
  // "host" creates the room, "guest" joins it by name, until each sees the other.
  void Meet(const EnterRoomArgs& args) {
    // A failed ASSERT leaves only this function: the calling test goes on, and guest_ may still be
    // null.
    host_ = &Connected("host");
    ASSERT_TRUE(CreateRoom(*host_, args));
    guest_ = &Connected("guest");
    ASSERT_TRUE(guest_->client.OpJoinRoom(args));
    // The guest's join and the host's notice of it reach different clients, so both are awaited.
    // "entered 2" relies on the guest being the room's second actor.
    ASSERT_TRUE(ServiceUntil([&] { return guest_->recorder.Joined && host_->recorder.Saw("entered 2"); }));
  }
  TestClient* host_ = nullptr;
  TestClient* guest_ = nullptr;

  // Creates a room and services until joined.
  bool CreateRoom(TestClient& c, const EnterRoomArgs& args) {
    if (!c.client.OpCreateRoom(args)) return false;
    // Waits for the join, not for OnCreatedRoom. After a refusal Joined stays false, so the answer
    // is false once the wait runs out.
    return ServiceUntil([&] { return c.recorder.Joined; });
  }

 private:
  FakeRelayServer::Options MakeOptions() {
    // Static, so each fixture in the process gets a new name: "relay-test-1", then "relay-test-2".
    static int serial = 0;
    FakeRelayServer::Options options;
    options.Name = "relay-test-" + std::to_string(++serial);
    options.Timers = &clock_;
    return options;
  }

  // Members are destroyed in reverse order: the clients go first, then the server, and last the
  // clock whose address the server was given.
  async::ManualClock clock_;
  FakeRelayServer server_;
  std::string endpoint_;
  std::vector<std::unique_ptr<TestClient>> clients_;
};

}  // namespace bc::relay::testing
