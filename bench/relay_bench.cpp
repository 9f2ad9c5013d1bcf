// Relay costs against hand-written minimums in the same run: an event's
// round trip between two clients of one room over loopback TCP against a
// bare relay with the same hops and framing, and a random join over 1,000
// rooms of a SQL lobby against a predicate loop over their property tables.

#include <benchmark/benchmark.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/async/manual_clock.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/relay_client.h"
#include "platform/relay/tcp_frame_reader.h"

namespace {

using namespace bc;
using namespace bc::relay;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

constexpr int kRooms = 1000;
const TypedLobby kLobby{"match_lobby_1", LobbyType::SqlLobby};
const char* const kFilter = "C0 = 1 AND C1 = 0";

struct Recorder : IRelayCallbacks {
  void OnEvent(const EventData&) override { ++events; }
  void OnJoinRandomFailed(std::int32_t code, const std::string&) override {
    ++randomFailures;
    lastCode = code;
  }
  int events = 0;
  int randomFailures = 0;
  std::int32_t lastCode = 0;
};

// Services the clients until `done`; a relay that stops answering fails the
// run instead of hanging it.
template <typename Done>
void ServiceUntil(std::initializer_list<RelayClient*> clients, Done done, const char* what) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (std::uint32_t spins = 0; !done(); ++spins) {
    for (RelayClient* client : clients) client->Service();
    if ((spins & 1023u) == 1023u && std::chrono::steady_clock::now() > limit)
      throw std::runtime_error(fmt::format("relay bench: no answer while waiting for {}", what));
  }
}

void Enter(RelayClient& client, Recorder& recorder, const std::string& userId, const AppSettings& settings) {
  client.SetUserId(userId);
  client.SetAuthValues(AuthValues{userId, {}});
  client.SetNickName(userId);
  client.AddCallbackTarget(&recorder);
  if (!client.Connect(settings)) throw std::runtime_error("relay bench: connect refused");
}

FakeRelayServer::Options ServerOptions(const char* name, async::ManualClock& clock) {
  FakeRelayServer::Options options;
  options.Name = name;
  options.Timers = &clock;
  return options;
}

// Two clients in one room of a server listening on loopback TCP.
struct TcpRoom {
  async::ManualClock clock;
  FakeRelayServer server{ServerOptions("bench_tcp", clock)};
  RelayClient a, b;
  Recorder heardByA, heardByB;

  TcpRoom() {
    const AppSettings settings{"bench", "1.0", "", server.ListenTcp()};
    Enter(a, heardByA, "a", settings);
    Enter(b, heardByB, "b", settings);
    ServiceUntil({&a, &b}, [&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }, "both connected");
    EnterRoomArgs args;
    args.RoomName = "bench_room";
    args.Options.MaxPlayers = 2;
    a.OpCreateRoom(args);
    ServiceUntil({&a}, [&] { return a.InRoom(); }, "the room");
    b.OpJoinRoom(args);
    ServiceUntil({&a, &b}, [&] { return b.InRoom() && a.CurrentRoom()->PlayerCount() == 2; }, "the second player");
  }
};

void EventRoundTrip_Subject(benchmark::State& state) {
  TcpRoom room;
  const std::vector<std::byte> content(16, std::byte{0x2a});
  for (auto _ : state) {
    const int atA = room.heardByA.events;
    const int atB = room.heardByB.events;
    room.a.OpRaiseEvent(1, content, RaiseEventOptions{ReceiverGroup::Others}, SendOptions{});
    ServiceUntil({&room.a, &room.b}, [&] { return room.heardByB.events > atB; }, "the event");
    room.b.OpRaiseEvent(2, content, RaiseEventOptions{ReceiverGroup::Others}, SendOptions{});
    ServiceUntil({&room.a, &room.b}, [&] { return room.heardByA.events > atA; }, "the answer");
  }
}

std::uint32_t LengthOf(const std::array<std::uint8_t, 4>& length) {
  return std::uint32_t{length[0]} << 24 | std::uint32_t{length[1]} << 16 | std::uint32_t{length[2]} << 8 | length[3];
}

// Reads length-prefixed frames from a socket one after another: each whole
// frame goes to OnFrame, which calls Next when the loop may go on.
struct FrameReads {
  tcp::socket& From;
  std::function<void()> OnFrame;
  std::array<std::uint8_t, 4> Length{};
  std::vector<std::byte> Payload;

  void Next() {
    asio::async_read(From, asio::buffer(Length), [this](boost::system::error_code ec, std::size_t) {
      if (ec) return;
      Payload.resize(LengthOf(Length));
      asio::async_read(From, asio::buffer(Payload), [this](boost::system::error_code readError, std::size_t) {
        if (!readError) OnFrame();
      });
    });
  }
};

// The least a relay can do: a server thread that moves each length-prefixed
// frame from one client's socket to the other's. The clients' ends are
// sockets of the given contexts, written by the benchmark's thread.
class BareRelay {
 public:
  BareRelay(asio::io_context& contextOfA, asio::io_context& contextOfB) : a(contextOfA), b(contextOfB) {
    tcp::acceptor acceptor(io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
    a.connect(acceptor.local_endpoint());
    serverA_ = acceptor.accept();
    b.connect(acceptor.local_endpoint());
    serverB_ = acceptor.accept();
    for (tcp::socket* socket : {&a, &b, &serverA_, &serverB_}) socket->set_option(tcp::no_delay(true));
    toB_.Reads.Next();
    toA_.Reads.Next();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~BareRelay() {
    asio::post(io_, [this] {
      serverA_.close();
      serverB_.close();
    });
    thread_.join();
  }

  static void Write(tcp::socket& socket, const std::vector<std::byte>& payload) {
    const auto length = EncodeFrameLength(static_cast<std::uint32_t>(payload.size()));
    const std::array buffers{asio::buffer(length), asio::buffer(payload)};
    asio::write(socket, buffers);
  }
  static std::vector<std::byte> Read(tcp::socket& socket) {
    std::array<std::uint8_t, 4> length{};
    asio::read(socket, asio::buffer(length));
    std::vector<std::byte> payload(LengthOf(length));
    asio::read(socket, asio::buffer(payload));
    return payload;
  }

 private:
  asio::io_context io_;

 public:
  tcp::socket a;
  tcp::socket b;

 private:
  // Passes each frame on whole before it reads the next.
  struct Pipe {
    Pipe(tcp::socket& from, tcp::socket& to) : To(to), Reads{from, [this] { PassOn(); }} {}
    void PassOn() {
      const std::array buffers{asio::const_buffer(asio::buffer(Reads.Length)), asio::const_buffer(asio::buffer(Reads.Payload))};
      asio::async_write(To, buffers, [this](boost::system::error_code ec, std::size_t) {
        if (!ec) Reads.Next();
      });
    }
    tcp::socket& To;
    FrameReads Reads;
  };

  tcp::socket serverA_{io_};
  tcp::socket serverB_{io_};
  Pipe toB_{serverA_, serverB_};
  Pipe toA_{serverB_, serverA_};
  std::thread thread_;
};

void EventRoundTrip_Reference(benchmark::State& state) {
  asio::io_context unused;
  BareRelay relay(unused, unused);
  const std::vector<std::byte> content(32, std::byte{0x2a});
  for (auto _ : state) {
    BareRelay::Write(relay.a, content);
    auto atB = BareRelay::Read(relay.b);
    BareRelay::Write(relay.b, atB);
    benchmark::DoNotOptimize(BareRelay::Read(relay.a));
  }
}

// A client end read the way the relay client's link must read: by its own
// I/O thread, which hands each frame to the thread that polls for it.
class ThreadedReader {
 public:
  ThreadedReader(asio::io_context& io, tcp::socket& socket) : io_(io), reads_{socket, [this] { Counted(); }} {}
  ~ThreadedReader() {
    io_.stop();
    thread_.join();
  }
  void Start() {
    reads_.Next();
    thread_ = std::thread([this] { io_.run(); });
  }
  int Frames() const { return frames_.load(std::memory_order_acquire); }

 private:
  void Counted() {
    frames_.fetch_add(1, std::memory_order_release);
    reads_.Next();
  }

  asio::io_context& io_;
  FrameReads reads_;
  std::atomic<int> frames_{0};
  std::thread thread_;
};

// The same bare relay with each client end read by its own I/O thread, as
// the link is built: what is left of the ratio is the relay's own cost.
void EventRoundTripReadByIoThreads_Reference(benchmark::State& state) {
  asio::io_context contextOfA, contextOfB;
  BareRelay relay(contextOfA, contextOfB);
  ThreadedReader readerOfA(contextOfA, relay.a), readerOfB(contextOfB, relay.b);
  readerOfA.Start();
  readerOfB.Start();
  const std::vector<std::byte> content(32, std::byte{0x2a});
  for (auto _ : state) {
    const int atA = readerOfA.Frames();
    const int atB = readerOfB.Frames();
    BareRelay::Write(relay.a, content);
    while (readerOfB.Frames() == atB) {
    }
    BareRelay::Write(relay.b, content);
    while (readerOfA.Frames() == atA) {
    }
  }
}

// The lobby properties of room i: C0 alternates 0 and 1, C1 is always 1, so
// the filter matches none and every join looks at all the rooms.
PropertyTable LobbyProperties(int i) {
  PropertyTable table;
  table.Set(std::string("C0"), std::int32_t{i % 2});
  table.Set(std::string("C1"), std::int32_t{1});
  return table;
}

struct CrowdedLobby {
  async::ManualClock clock;
  FakeRelayServer server{ServerOptions("bench_lobby", clock)};
  std::vector<std::unique_ptr<RelayClient>> hosts;
  std::vector<Recorder> hostRecorders = std::vector<Recorder>(kRooms);
  RelayClient joiner;
  Recorder heard;

  CrowdedLobby() {
    const AppSettings settings{"bench", "1.0", "", server.InProcessEndpoint()};
    for (int i = 0; i < kRooms; ++i) {
      auto& host = *hosts.emplace_back(std::make_unique<RelayClient>());
      Enter(host, hostRecorders[static_cast<std::size_t>(i)], fmt::format("host{}", i), settings);
      ServiceUntil({&host}, [&] { return host.IsConnectedAndReady(); }, "a host's connection");
      EnterRoomArgs args;
      args.Lobby = kLobby;
      args.Options.MaxPlayers = 2;
      args.Options.CustomRoomPropertiesForLobby = {"C0", "C1"};
      args.Options.CustomRoomProperties = LobbyProperties(i);
      host.OpCreateRoom(args);
      ServiceUntil({&host}, [&] { return host.InRoom(); }, "a host's room");
    }
    Enter(joiner, heard, "joiner", settings);
    ServiceUntil({&joiner}, [&] { return joiner.IsConnectedAndReady(); }, "the joiner's connection");
  }

  void JoinOnce() {
    const int before = heard.randomFailures;
    joiner.OpJoinRandomRoom(JoinRandomArgs{kLobby, kFilter});
    ServiceUntil({&joiner}, [&] { return heard.randomFailures > before; }, "the join's answer");
    if (heard.lastCode != error_code::kNoRandomMatchFound) throw std::runtime_error("relay bench: unexpected join answer");
  }
};

void RandomJoin_Subject(benchmark::State& state) {
  CrowdedLobby lobby;
  for (auto _ : state) lobby.JoinOnce();
}

void RandomJoin_Reference(benchmark::State& state) {
  std::vector<PropertyTable> tables;
  for (int i = 0; i < kRooms; ++i) tables.push_back(LobbyProperties(i));
  for (auto _ : state) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < tables.size() && !found; ++i)
      if (tables[i].Get<std::int32_t>(std::string("C0")) == 1 && tables[i].Get<std::int32_t>(std::string("C1")) == 0)
        found = i;
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(EventRoundTrip_Subject)->Name("EventRoundTrip/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(EventRoundTrip_Reference)->Name("EventRoundTrip/Reference")->Unit(benchmark::kMicrosecond);
BENCHMARK(EventRoundTrip_Subject)->Name("EventRoundTripReadByIoThreads/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(EventRoundTripReadByIoThreads_Reference)
    ->Name("EventRoundTripReadByIoThreads/Reference")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RandomJoin_Subject)->Name("RandomJoin/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(RandomJoin_Reference)->Name("RandomJoin/Reference")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {}, {{"EventRoundTrip", 2}, {"RandomJoin", 3}});
}
