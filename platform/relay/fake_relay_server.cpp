/*
 * Runs a relay server inside the current process, seating clients in rooms and passing properties,
 * flags, master changes and events between them. The in-process endpoint and the optional TCP
 * listener feed the same three link callbacks, which take the one server lock, find the client's
 * record and hand its decoded request to a handler. The handler changes the room first and then
 * answers the sender and broadcasts to the other active actors. Timers drop inactive actors and
 * empty rooms later, going through the same lock. Below the callbacks, the internal methods expect
 * the lock to be held already and do not take it again.
 */
#include "platform/relay/fake_relay_server.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "platform/core/errors.h"
#include "platform/relay/fake_server_room.h"
#include "platform/relay/in_process_link.h"
#include "platform/relay/link.h"
#include "platform/relay/relay_protocol.h"
#include "platform/relay/server_plugin.h"
#include "platform/relay/sql_filter.h"
#include "platform/relay/tcp_link.h"

namespace bc::relay {
namespace {

using fake_server::Actor;
using fake_server::Connection;
using fake_server::ServerRoom;

// The server's lock, shared with its timer callbacks so that a callback
// that outlives the server finds it gone instead of touching freed state.
struct Guard {
  std::mutex Mutex;
  // Read and written only while Mutex is held, so a callback that sees true can use the server
  // until it releases the lock.
  bool Alive = true;
};

// A room's custom properties travel whole in every join answer, which must
// stay well inside a frame and within the wire's count of table entries.
constexpr std::size_t kMaxRoomPropertyBytes = 64 * 1024;
constexpr std::size_t kMaxRoomProperties = wire::kMaxListItems;

// Counts entries before encoding, so an oversized table is refused without being serialised. The
// size is that of the whole encoded PropertiesChanged message, not the bare values; exactly 65536
// bytes still passes.
bool WithinPropertyCap(const PropertyTable& properties) {
  if (properties.Size() > kMaxRoomProperties) return false;
  return wire::Encode(wire::ServerMessage(wire::PropertiesChanged{properties})).size() <= kMaxRoomPropertyBytes;
}

// What the server knows of one connection. The identity fields are filled when the Hello is
// accepted. RoomId 0 means not in a room: ids start at 1, so a lookup of 0 finds nothing and
// handlers treat the client as roomless.
struct Client {
  Connection Link;
  bool Welcomed = false;
  std::string Region;
  std::string AppVersion;
  std::string UserId;
  std::string NickName;
  std::uint64_t RoomId = 0;
  std::int32_t Actor = 0;
};

}  // namespace

struct FakeRelayServer::Impl final : ServerLinkHandler {
  Options Settings;
  // Not owned; set in the constructor to the caller's service or the shared default.
  async::TimerService* Timers = nullptr;
  std::shared_ptr<Guard> Lock = std::make_shared<Guard>();
  std::map<ServerConnection*, Client> Clients;
  std::map<std::uint64_t, std::unique_ptr<ServerRoom>> Rooms;  // by id: creation order
  std::uint64_t NextRoomId = 1;
  std::uint64_t NextUnnamed = 1;
  AuthValidator Validator;
  std::map<std::string, PluginFactory> PluginFactories;
  // One-shot injected errors: the next matching request takes the code and empties the slot.
  std::optional<std::int32_t> FailCreate;
  std::optional<std::int32_t> FailJoin;
  bool RefuseAuth = false;
  async::Duration Delay{};
  std::unique_ptr<relay::InProcessEndpoint> Endpoint;
  std::unique_ptr<TcpRelayListener> Listener;

  // Link callbacks.
  void OnOpen(const Connection& link) override {
    std::lock_guard lock(Lock->Mutex);
    if (!Lock->Alive) return;
    Clients[link.get()].Link = link;
  }
  // Frames that arrive after Drop find no entry in Clients and are ignored, so a dropped client
  // gets no more requests served even while its link is still closing.
  void OnFrame(const Connection& link, std::vector<std::byte> frame) override {
    std::lock_guard lock(Lock->Mutex);
    if (!Lock->Alive) return;
    auto it = Clients.find(link.get());
    if (it == Clients.end()) return;
    wire::Request request;
    try {
      request = wire::DecodeRequest(frame);
    } catch (const core::FormatException&) {
      Drop(link, DisconnectCause::ServerLogic);  // a client that sends garbage is not served further
      return;
    }
    Handle(it->second, request);
  }
  // Also runs for a link that Drop has already forgotten; Forget then finds no entry and does
  // nothing.
  void OnClosed(const Connection& link) override {
    std::lock_guard lock(Lock->Mutex);
    if (!Lock->Alive) return;
    Forget(link.get());
  }

  // Sending, delayed when asked. A message above the frame cap (a large
  // event wrapped for its receivers) cannot be carried: that receiver is
  // told and its connection ends, on either transport, and the server goes on.
  void Send(const Connection& link, const wire::ServerMessage& message) {
    auto frame = wire::Encode(message);
    if (frame.size() > kMaxFrameBytes) {
      // The nested call goes only one level deep, as a Disconnect is tiny. Forget is not called
      // here, because Broadcast may be walking room.Actors and Forget can erase from that map; the
      // record goes when OnClosed arrives.
      Send(link, wire::Disconnect{DisconnectCause::ServerLogic});
      CloseLink(link);
      return;
    }
    if (Delay > async::Duration::zero()) {
      Timers->Schedule(Delay, [link, frame = std::move(frame)]() mutable { link->Send(std::move(frame)); });
    } else {
      link->Send(std::move(frame));
    }
  }
  // Waits for the same delay as Send. Closing at once would cut the link before delayed frames,
  // such as the Disconnect just queued, had been sent.
  void CloseLink(const Connection& link) {
    if (Delay > async::Duration::zero()) {
      Timers->Schedule(Delay, [link] { link->Close(); });
    } else {
      link->Close();
    }
  }
  // Takes the link by value because callers pass c.Link, which lives in the Clients entry that
  // Forget erases. After this call any Client reference to that entry is dangling, so handlers
  // must return straight away.
  void Drop(Connection link, DisconnectCause cause) {
    Send(link, wire::Disconnect{cause});
    CloseLink(link);
    Forget(link.get());
  }
  // The client is gone: its actor stays inactive for the player TTL.
  void Forget(ServerConnection* key) {
    auto it = Clients.find(key);
    if (it == Clients.end()) return;
    // Copied before the erase, as RoomId and Actor are still needed to release the seat.
    const Client client = it->second;
    Clients.erase(it);
    if (ServerRoom* room = RoomById(client.RoomId)) MakeInactive(*room, client.Actor);
  }

  // Runs `work` later under the server's lock, unless the server is gone.
  async::Timer ScheduleLocked(async::Duration delay, std::function<void()> work) {
    std::weak_ptr<Guard> weak = Lock;
    return Timers->Schedule(delay, [weak, work = std::move(work)] {
      auto guard = weak.lock();
      if (!guard) return;
      std::lock_guard lock(guard->Mutex);
      if (guard->Alive) work();
    });
  }

  ServerRoom* RoomById(std::uint64_t id) {
    auto it = Rooms.find(id);
    return it == Rooms.end() ? nullptr : it->second.get();
  }
  // Names are unique only within one region and app version, so "lobby" can exist in two regions
  // at once as separate rooms.
  ServerRoom* RoomByName(const Client& c, const std::string& name) {
    for (auto& [id, room] : Rooms) {
      if (room->Region == c.Region && room->AppVersion == c.AppVersion && room->Name == name) return room.get();
    }
    return nullptr;
  }

  // Inactive actors are skipped, having no link. The default `except` of 0 leaves nobody out, 0
  // standing for no actor.
  void Broadcast(const ServerRoom& room, const wire::ServerMessage& message, std::int32_t except = 0) {
    for (const auto& [n, a] : room.Actors) {
      if (a.Link != nullptr && n != except) Send(a.Link, message);
    }
  }

  // The master stays until it is no longer active; then the lowest active
  // actor takes over.
  void UpdateMaster(ServerRoom& room, std::int32_t except = 0) {
    auto current = room.Actors.find(room.Master);
    if (current != room.Actors.end() && current->second.Link != nullptr) return;
    std::int32_t next = 0;
    for (const auto& [n, a] : room.Actors) {
      if (a.Link != nullptr) {
        next = n;
        break;
      }
    }
    // With no active actor left, Master keeps its old number. Seat and Rejoin notice that this
    // master has no link and choose a new one.
    if (next == 0 || next == room.Master) return;
    room.Master = next;
    Broadcast(room, wire::MasterChanged{next}, except);
  }

  static wire::PlayerInfo InfoOf(const Actor& a) { return {a.Number, a.UserId, a.NickName, a.Link == nullptr}; }

  wire::RoomJoined Snapshot(const ServerRoom& room, std::int32_t local, bool created) const {
    wire::RoomJoined m;
    m.Created = created;
    m.LocalActor = local;
    m.Name = room.Name;
    m.MaxPlayers = room.Options.MaxPlayers;
    m.IsOpen = room.IsOpen;
    m.IsVisible = room.IsVisible;
    m.Master = room.Master;
    for (const auto& [n, a] : room.Actors) m.Players.push_back(InfoOf(a));
    m.Properties = room.Properties;
    return m;
  }

  // May destroy `room`, so it has to be the last step of whoever calls it. With an empty-room TTL
  // of zero or less the room ends at once, even if inactive actors still have player TTL left.
  void EndIfEmpty(ServerRoom& room) {
    if (room.HasActive()) return;
    if (room.Options.EmptyRoomTtlMs <= 0) {
      RemoveRoom(room.Id);
      return;
    }
    // Keeps the first deadline. With an empty-room TTL of 60 s and a player TTL of 10 s, the last
    // actor's departure starts the 60 s timer; removing that actor at 10 s comes back here, and
    // the room still ends at 60 s, not 70 s.
    if (room.EmptyExpiry.IsPending()) return;
    const std::uint64_t id = room.Id;
    room.EmptyExpiry = ScheduleLocked(std::chrono::milliseconds(room.Options.EmptyRoomTtlMs), [this, id] {
      // Checked again because a callback already waiting for the lock can run after someone has
      // joined and cancelled the timer.
      if (ServerRoom* r = RoomById(id); r != nullptr && !r->HasActive()) RemoveRoom(id);
    });
  }
  void RemoveRoom(std::uint64_t id) {
    auto it = Rooms.find(id);
    if (it == Rooms.end()) return;
    for (auto& [n, a] : it->second->Actors) a.Expiry.Cancel();
    it->second->EmptyExpiry.Cancel();
    Rooms.erase(it);
  }

  // An actor that is already inactive is left alone, so a repeated call neither restarts its
  // expiry nor broadcasts twice. The room may be gone on return.
  void MakeInactive(ServerRoom& room, std::int32_t number) {
    auto it = room.Actors.find(number);
    if (it == room.Actors.end() || it->second.Link == nullptr) return;
    if (room.Options.PlayerTtlMs <= 0) {
      RemoveActor(room, number);
      return;
    }
    Actor& actor = it->second;
    // Cleared before the broadcast, so that InfoOf reports the actor as inactive and the actor
    // itself gets no copy.
    actor.Link = nullptr;
    Broadcast(room, wire::PlayerChanged{InfoOf(actor)});
    for (auto& plugin : room.Plugins) plugin->OnActorInactive(*PluginHostOf(room), number);
    const std::uint64_t id = room.Id;
    // Captures the id and number, not references, since the room or the actor may have gone by
    // then. The link is tested again in case the actor rejoined while the callback waited for the
    // lock.
    actor.Expiry = ScheduleLocked(std::chrono::milliseconds(room.Options.PlayerTtlMs), [this, id, number] {
      ServerRoom* r = RoomById(id);
      if (r == nullptr) return;
      auto a = r->Actors.find(number);
      if (a != r->Actors.end() && a->second.Link == nullptr) RemoveActor(*r, number);
    });
    UpdateMaster(room);
    EndIfEmpty(room);
  }
  // Erases the actor before telling anyone, so the broadcast, the plugins and the choice of master
  // all see the room without it. The room may be gone on return.
  void RemoveActor(ServerRoom& room, std::int32_t number) {
    auto it = room.Actors.find(number);
    if (it == room.Actors.end()) return;
    it->second.Expiry.Cancel();
    room.Actors.erase(it);
    Broadcast(room, wire::PlayerRemoved{number});
    for (auto& plugin : room.Plugins) plugin->OnActorLeft(*PluginHostOf(room), number);
    UpdateMaster(room);
    EndIfEmpty(room);
  }

  // Only declared here: RoomHost calls Impl's members and so has to be defined after it.
  PluginHost* PluginHostOf(ServerRoom& room);

  // Requests.
  void Handle(Client& c, const wire::Request& request) {
    if (const auto* hello = std::get_if<wire::Hello>(&request)) {
      OnHello(c, *hello);
      return;
    }
    // Anything but a Hello before the welcome ends the connection, so the room handlers can rely
    // on Region, AppVersion and UserId being set by OnHello.
    if (!c.Welcomed) {
      Drop(c.Link, DisconnectCause::ServerLogic);
      return;
    }
    // A request type without a branch here falls through silently: it compiles and the client gets
    // no answer.
    std::visit(
        [&](const auto& r) {
          using T = std::decay_t<decltype(r)>;
          if constexpr (std::is_same_v<T, wire::EnterRoom>) OnEnterRoom(c, r);
          else if constexpr (std::is_same_v<T, wire::LeaveRoom>) OnLeave(c, r);
          else if constexpr (std::is_same_v<T, wire::SetProperties>) OnSetProperties(c, r);
          else if constexpr (std::is_same_v<T, wire::SetRoomFlag>) OnSetFlag(c, r);
          else if constexpr (std::is_same_v<T, wire::SetMaster>) OnSetMaster(c, r);
          else if constexpr (std::is_same_v<T, wire::RaiseEvent>) OnRaiseEvent(c, r);
        },
        request);
  }

  void OnHello(Client& c, const wire::Hello& hello) {
    // A second Hello is ignored, so a client cannot change its user or region while it holds a
    // seat.
    if (c.Welcomed) return;
    // An empty region picks the first configured one: with regions eu and us, "" becomes eu, while
    // asia is dropped as InvalidRegion. If no regions are configured, every Hello is dropped.
    const std::string region = hello.Region.empty() && !Settings.Regions.empty() ? Settings.Regions.front() : hello.Region;
    if (std::find(Settings.Regions.begin(), Settings.Regions.end(), region) == Settings.Regions.end()) {
      Drop(c.Link, DisconnectCause::InvalidRegion);
      return;
    }
    // The validator vouches for the auth user id only: a client stating
    // another one would take that user's seats, so it is refused too.
    const bool claimsOtherUser =
        Validator && !hello.Auth.UserId.empty() && !hello.UserId.empty() && hello.UserId != hello.Auth.UserId;
    // The order matters: the validator is not called when refusal is switched on or the user ids
    // differ. It runs under the server lock.
    if (RefuseAuth || (Validator && (claimsOtherUser || !Validator(hello.Auth)))) {
      Send(c.Link, wire::AuthFailed{error_code::kInvalidAuthentication, "authentication refused"});
      Drop(c.Link, DisconnectCause::InvalidAuthentication);
      return;
    }
    c.Welcomed = true;
    c.Region = region;
    c.AppVersion = hello.AppVersion;
    c.UserId = hello.UserId.empty() ? hello.Auth.UserId : hello.UserId;
    c.NickName = hello.NickName;
    Send(c.Link, wire::Welcome{region});
  }

  void Fail(Client& c, wire::FailedStep step, std::int32_t code, std::string message) {
    Send(c.Link, wire::RoomFailed{step, code, std::move(message)});
  }
  // Returns true when it has already answered the client, so the caller must stop. The slot is
  // emptied first, which makes the failure hit one request only.
  bool TakeFailure(std::optional<std::int32_t>& slot, Client& c, wire::FailedStep step) {
    if (!slot) return false;
    const std::int32_t code = *slot;
    slot.reset();
    Fail(c, step, code, "injected failure");
    return true;
  }

  void OnEnterRoom(Client& c, const wire::EnterRoom& r) {
    using wire::FailedStep;
    using wire::RoomOp;
    // Rejoin and JoinOrCreate report as Join. When JoinOrCreate ends up creating, though, Create
    // reports its own failures as Create.
    const FailedStep step = r.Op == RoomOp::Create ? FailedStep::Create
                            : r.Op == RoomOp::JoinRandom ? FailedStep::JoinRandom
                                                         : FailedStep::Join;
    if (c.RoomId != 0) {
      Fail(c, step, error_code::kInvalidOperation, "already in a room");
      return;
    }
    switch (r.Op) {
      case RoomOp::Create:
        Create(c, r.Args);
        break;
      case RoomOp::Join:
        if (TakeFailure(FailJoin, c, step)) return;
        if (ServerRoom* room = RoomByName(c, r.Args.RoomName)) {
          Join(c, *room, step);
        } else {
          Fail(c, step, error_code::kGameDoesNotExist, "no room named " + r.Args.RoomName);
        }
        break;
      case RoomOp::JoinOrCreate:
        // The room is looked up before an injected failure is taken, so FailJoin is used up only
        // if the room exists. Otherwise the request counts as a create and FailCreate applies. An
        // empty name always creates.
        if (ServerRoom* room = r.Args.RoomName.empty() ? nullptr : RoomByName(c, r.Args.RoomName)) {
          if (TakeFailure(FailJoin, c, step)) return;
          Join(c, *room, step);
        } else {
          Create(c, r.Args);
        }
        break;
      case RoomOp::JoinRandom:
        if (TakeFailure(FailJoin, c, step)) return;
        JoinRandom(c, r);
        break;
      case RoomOp::Rejoin:
        if (TakeFailure(FailJoin, c, step)) return;
        Rejoin(c, r.Args.RoomName);
        break;
    }
  }

  // Skips names that clients chose themselves. If "room-1" is taken in this region and version,
  // the result is "room-2" and the counter moves on to 3.
  std::string UnusedName(const Client& c) {
    while (true) {
      std::string name = "room-" + std::to_string(NextUnnamed++);
      if (RoomByName(c, name) == nullptr) return name;
    }
  }

  // Every check, and the making of the plugins, comes before an id is used or the room is stored,
  // so a refused create leaves no trace in Rooms.
  void Create(Client& c, const EnterRoomArgs& args) {
    if (TakeFailure(FailCreate, c, wire::FailedStep::Create)) return;
    if (!WithinPropertyCap(args.Options.CustomRoomProperties)) {
      Fail(c, wire::FailedStep::Create, error_code::kInvalidOperation, "room properties above the cap");
      return;
    }
    if (!args.RoomName.empty() && RoomByName(c, args.RoomName) != nullptr) {
      Fail(c, wire::FailedStep::Create, error_code::kGameIdAlreadyExists, "a room named " + args.RoomName + " exists");
      return;
    }
    std::vector<std::unique_ptr<ServerPlugin>> plugins;
    for (const auto& name : args.Options.Plugins) {
      auto factory = PluginFactories.find(name);
      if (factory == PluginFactories.end()) {
        Fail(c, wire::FailedStep::Create, error_code::kPluginMismatch, "no plugin named " + name);
        return;
      }
      plugins.push_back(factory->second());
    }
    auto room = std::make_unique<ServerRoom>();
    room->Id = NextRoomId++;
    room->Name = args.RoomName.empty() ? UnusedName(c) : args.RoomName;
    room->Region = c.Region;
    room->AppVersion = c.AppVersion;
    room->Lobby = args.Lobby;
    room->Options = args.Options;
    room->IsOpen = args.Options.IsOpen;
    room->IsVisible = args.Options.IsVisible;
    room->Properties = args.Options.CustomRoomProperties;
    room->Plugins = std::move(plugins);
    // Taken before the move into the map; the room object itself stays where it is, so the
    // reference remains valid.
    ServerRoom& seated = *room;
    Rooms.emplace(room->Id, std::move(room));
    Seat(c, seated, true);
  }

  std::optional<std::int32_t> SeatRefusal(const Client& c, const ServerRoom& room) const {
    // Tested first, so a user with an inactive seat is told so even when the room is closed or
    // full. Such a user has to come back through Rejoin, not take a second seat.
    if (room.InactiveOf(c.UserId) != nullptr) return error_code::kJoinFailedFoundInactiveJoiner;
    if (!room.IsOpen) return error_code::kGameClosed;
    if (room.IsFull()) return error_code::kGameFull;
    return std::nullopt;
  }

  void Join(Client& c, ServerRoom& room, wire::FailedStep step) {
    if (auto code = SeatRefusal(c, room)) {
      Fail(c, step, *code, "cannot join " + room.Name);
      return;
    }
    Seat(c, room, false);
  }

  // Takes the first room that fits, which is the oldest because Rooms is ordered by id. Rooms that
  // would refuse the seat are passed over without an error. Visibility counts only here: a hidden
  // room can still be joined by name.
  void JoinRandom(Client& c, const wire::EnterRoom& r) {
    const auto filter = SqlFilter::Parse(r.Filter);
    if (!filter) {
      Fail(c, wire::FailedStep::JoinRandom, error_code::kSqlFilterInvalid, "invalid lobby filter");
      return;
    }
    for (auto& [id, room] : Rooms) {
      if (!room->IsVisible || !(room->Lobby == r.Args.Lobby) || room->Region != c.Region || room->AppVersion != c.AppVersion) {
        continue;
      }
      if (!filter->Matches(room->Properties, room->Options.CustomRoomPropertiesForLobby) || SeatRefusal(c, *room)) continue;
      Seat(c, *room, false);
      return;
    }
    Fail(c, wire::FailedStep::JoinRandom, error_code::kNoRandomMatchFound, "no match found");
  }

  void Rejoin(Client& c, const std::string& name) {
    ServerRoom* room = RoomByName(c, name);
    if (room == nullptr) {
      Fail(c, wire::FailedStep::Join, error_code::kGameDoesNotExist, "no room named " + name);
      return;
    }
    const Actor* inactive = room->InactiveOf(c.UserId);
    if (inactive == nullptr) {
      Fail(c, wire::FailedStep::Join, error_code::kJoinFailedWithRejoinerNotFound, "no inactive actor of this user");
      return;
    }
    // The old seat is taken up again under its old number. IsOpen and IsFull are not consulted,
    // since the actor never left the room's table.
    Actor& actor = room->Actors.at(inactive->Number);
    actor.Expiry.Cancel();
    actor.Link = c.Link;
    actor.NickName = c.NickName;
    room->EmptyExpiry.Cancel();
    c.RoomId = room->Id;
    c.Actor = actor.Number;
    // Tested after the link is restored, so a returning master keeps its role. Say actors 1 and 2
    // both went inactive with 2 as master: if 2 returns first it stays master, but if 1 returns
    // first, 2 has no link and 1 takes over.
    const bool noMaster = !room->Actors.contains(room->Master) || room->Actors.at(room->Master).Link == nullptr;
    if (noMaster) room->Master = actor.Number;
    // Sent before the plugins run, so the client learns of the room before any event they send it.
    // The snapshot already names the new master, which is why the broadcasts below leave this
    // actor out.
    Send(c.Link, Snapshot(*room, actor.Number, false));
    Broadcast(*room, wire::PlayerChanged{InfoOf(actor)}, actor.Number);
    if (noMaster) Broadcast(*room, wire::MasterChanged{actor.Number}, actor.Number);
    for (auto& plugin : room->Plugins) plugin->OnActorRejoined(*PluginHostOf(*room), actor.Number);
  }

  void Seat(Client& c, ServerRoom& room, bool created) {
    // Numbers only go up, so a departed actor's number is not given to a newcomer in the same
    // room.
    const std::int32_t number = room.NextActor++;
    room.Actors[number] = Actor{number, c.UserId, c.NickName, c.Link, {}};
    room.EmptyExpiry.Cancel();
    c.RoomId = room.Id;
    c.Actor = number;
    // True for a new room, and for one kept alive by its TTL with no active actor left. The
    // creator needs no MasterChanged, as nobody else is there to hear it.
    const bool noMaster = !room.Actors.contains(room.Master) || room.Actors.at(room.Master).Link == nullptr;
    if (noMaster) room.Master = number;
    Send(c.Link, Snapshot(room, number, created));
    Broadcast(room, wire::PlayerChanged{InfoOf(room.Actors.at(number))}, number);
    if (noMaster && !created) Broadcast(room, wire::MasterChanged{number}, number);
    for (auto& plugin : room.Plugins) plugin->OnActorJoined(*PluginHostOf(room), number);
  }

  ServerRoom* RoomOf(const Client& c) { return RoomById(c.RoomId); }

  void OnLeave(Client& c, const wire::LeaveRoom& r) {
    // Looked up before RoomId is reset. The client record is cleared before the seat is released,
    // and LeftRoom is answered even when there was no room. BecomeInactive still removes the actor
    // when the player TTL is zero or less.
    ServerRoom* room = RoomOf(c);
    const std::int32_t actor = c.Actor;
    c.RoomId = 0;
    c.Actor = 0;
    Send(c.Link, wire::LeftRoom{});
    if (room == nullptr) return;
    if (r.BecomeInactive) {
      MakeInactive(*room, actor);
    } else {
      RemoveActor(*room, actor);
    }
  }

  void OnSetProperties(Client& c, const wire::SetProperties& r) {
    ServerRoom* room = RoomOf(c);
    if (room == nullptr) return;
    // Works on a copy so that a refused change leaves the room untouched. The cap applies to the
    // merged table: with about 60 KiB stored, a 10 KiB addition is dropped though it is small in
    // itself.
    PropertyTable merged = room->Properties;
    merged.Merge(r.Changes);
    // Dropped unanswered, like any change: peers only ever see the broadcast.
    if (!WithinPropertyCap(merged)) return;
    room->Properties = std::move(merged);
    // Carries only the changes and goes to the sender too, which is how the sender learns they
    // were accepted.
    Broadcast(*room, wire::PropertiesChanged{r.Changes});
  }

  // Any actor of the room may change a flag. Both flags are broadcast together, to the sender as
  // well.
  void OnSetFlag(Client& c, const wire::SetRoomFlag& r) {
    ServerRoom* room = RoomOf(c);
    if (room == nullptr) return;
    (r.Flag == wire::RoomFlag::Open ? room->IsOpen : room->IsVisible) = r.Value;
    Broadcast(*room, wire::RoomFlagsChanged{room->IsOpen, room->IsVisible});
  }

  void OnSetMaster(Client& c, const wire::SetMaster& r) {
    ServerRoom* room = RoomOf(c);
    if (room == nullptr || room->Master != c.Actor) return;  // only the master hands over
    auto target = room->Actors.find(r.Actor);
    // Handing over to an absent or inactive actor, or to the current master, is ignored without an
    // answer.
    if (target == room->Actors.end() || target->second.Link == nullptr || r.Actor == room->Master) return;
    room->Master = r.Actor;
    Broadcast(*room, wire::MasterChanged{r.Actor});
  }

  void OnRaiseEvent(Client& c, const wire::RaiseEvent& r) {
    ServerRoom* room = RoomOf(c);
    if (room == nullptr) return;
    const EventData event{r.Code, r.Content, c.Actor};
    for (auto& plugin : room->Plugins) {
      // The first plugin to return true consumes the event: later plugins do not see it and nobody
      // receives it from the server.
      if (plugin->OnEvent(*PluginHostOf(*room), c.Actor, event)) return;
    }
    Broadcast(*room, wire::Event{event}, r.Receivers == ReceiverGroup::All ? 0 : c.Actor);
  }
};

namespace {

// The view of the server given to a room's plugins. It keeps the room's id and looks the room up
// at each call, so once the room has ended its calls do nothing. It takes no lock: plugins must
// call it from their own callbacks or scheduled work, which already run under the server lock, and
// must not call the server's public locking methods from there.
class RoomHost final : public PluginHost {
 public:
  RoomHost(FakeRelayServer::Impl& server, std::uint64_t roomId) : server_(server), roomId_(roomId) {}

  std::vector<std::int32_t> ActiveActors() const override {
    std::vector<std::int32_t> actors;
    if (ServerRoom* room = server_.RoomById(roomId_)) {
      for (const auto& [n, a] : room->Actors) {
        if (a.Link != nullptr) actors.push_back(n);
      }
    }
    return actors;
  }
  void SendEvent(std::int32_t actor, std::uint8_t code, const PropertyValue& content) override {
    ServerRoom* room = server_.RoomById(roomId_);
    if (room == nullptr) return;
    auto it = room->Actors.find(actor);
    if (it == room->Actors.end() || it->second.Link == nullptr) return;
    // Sender 0 marks an event that comes from the server and not from an actor.
    server_.Send(it->second.Link, wire::Event{EventData{code, content, 0}});
  }
  async::Timer Schedule(async::Duration delay, std::function<void()> callback) override {
    auto& server = server_;
    const std::uint64_t id = roomId_;
    // Captures the server and the id instead of `this`, because the room owns this host and may
    // end before the timer fires. The callback is then skipped.
    return server_.ScheduleLocked(delay, [&server, id, callback = std::move(callback)] {
      if (server.RoomById(id) != nullptr) callback();
    });
  }

 private:
  FakeRelayServer::Impl& server_;
  std::uint64_t roomId_;
};

}  // namespace

// Created on first use and kept by the room, so all its plugins share one host.
PluginHost* FakeRelayServer::Impl::PluginHostOf(ServerRoom& room) {
  if (!room.Host) room.Host = std::make_unique<RoomHost>(*this, room.Id);
  return room.Host.get();
}

FakeRelayServer::FakeRelayServer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->Settings = std::move(options);
  impl_->Timers = impl_->Settings.Timers != nullptr ? impl_->Settings.Timers : &async::TimerService::Default();
  // Registered last, since it hands out the handler that link callbacks will use; Settings and
  // Timers must be ready by then.
  impl_->Endpoint = RegisterInProcessServer(impl_->Settings.Name, *impl_);
}

FakeRelayServer::~FakeRelayServer() {
  // Links first, without the lock: their threads may be calling in.
  impl_->Listener.reset();
  impl_->Endpoint.reset();
  std::lock_guard lock(impl_->Lock->Mutex);
  // Taking the lock waits for any timer callback in progress; those that come later see Alive as
  // false and leave the cleared maps alone.
  impl_->Lock->Alive = false;
  impl_->Rooms.clear();
  impl_->Clients.clear();
}

std::string FakeRelayServer::InProcessEndpoint() const { return "inproc://" + impl_->Settings.Name; }

std::string FakeRelayServer::ListenTcp() {
  // The listener is made at the first call; later calls return the same address.
  if (!impl_->Listener) impl_->Listener = std::make_unique<TcpRelayListener>(*impl_);
  return "tcp://127.0.0.1:" + std::to_string(impl_->Listener->Port());
}

// Applies to Hellos handled from now on; clients already welcomed are not checked again.
void FakeRelayServer::SetAuthValidator(AuthValidator validator) {
  std::lock_guard lock(impl_->Lock->Mutex);
  impl_->Validator = std::move(validator);
}

// A second registration under the same name replaces the factory, while existing rooms keep the
// plugins they were made with.
void FakeRelayServer::RegisterPlugin(const std::string& name, PluginFactory factory) {
  std::lock_guard lock(impl_->Lock->Mutex);
  impl_->PluginFactories[name] = std::move(factory);
}

void FakeRelayServer::DropUser(const std::string& userId, DisconnectCause cause) {
  std::lock_guard lock(impl_->Lock->Mutex);
  // Links are collected first because Drop erases from Clients, which would break the loop over
  // it. A user with several connections loses them all.
  std::vector<Connection> links;
  for (const auto& [key, client] : impl_->Clients) {
    if (client.UserId == userId) links.push_back(client.Link);
  }
  for (const auto& link : links) impl_->Drop(link, cause);
}

void FakeRelayServer::FailNextCreate(std::int32_t code) {
  std::lock_guard lock(impl_->Lock->Mutex);
  impl_->FailCreate = code;
}

void FakeRelayServer::FailNextJoin(std::int32_t code) {
  std::lock_guard lock(impl_->Lock->Mutex);
  impl_->FailJoin = code;
}

void FakeRelayServer::RefuseAuthentication(bool refuse) {
  std::lock_guard lock(impl_->Lock->Mutex);
  impl_->RefuseAuth = refuse;
}

// Affects frames sent from now on; those already scheduled keep their earlier delay.
void FakeRelayServer::SetDelay(async::Duration delay) {
  std::lock_guard lock(impl_->Lock->Mutex);
  impl_->Delay = delay;
}

// Includes rooms with no active actor that are waiting for their TTL to run out.
std::size_t FakeRelayServer::RoomCount() const {
  std::lock_guard lock(impl_->Lock->Mutex);
  return impl_->Rooms.size();
}

// Names come in creation order; an empty region selects every room, so a name can appear more than
// once.
std::vector<std::string> FakeRelayServer::RoomNames(const std::string& region) const {
  std::lock_guard lock(impl_->Lock->Mutex);
  std::vector<std::string> names;
  for (const auto& [id, room] : impl_->Rooms) {
    if (region.empty() || room->Region == region) names.push_back(room->Name);
  }
  return names;
}

// Counts open links that have not been dropped, including those that have not yet sent a Hello.
std::size_t FakeRelayServer::ConnectionCount() const {
  std::lock_guard lock(impl_->Lock->Mutex);
  return impl_->Clients.size();
}

}  // namespace bc::relay
