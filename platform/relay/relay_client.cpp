#include "platform/relay/relay_client.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <functional>

#include "platform/async/task_completion_source.h"
#include "platform/relay/in_process_link.h"
#include "platform/relay/link.h"
#include "platform/relay/relay_protocol.h"
#include "platform/relay/tcp_link.h"

namespace bc::relay {
namespace {

constexpr std::string_view kInProcessScheme = "inproc://";
constexpr std::string_view kTcpScheme = "tcp://";

std::unique_ptr<ClientLink> OpenLink(const std::string& endpoint) {
  const std::string_view text = endpoint;
  if (text.starts_with(kInProcessScheme)) return ConnectInProcessLink(std::string(text.substr(kInProcessScheme.size())));
  if (text.starts_with(kTcpScheme)) {
    const std::string_view address = text.substr(kTcpScheme.size());
    const auto colon = address.rfind(':');
    std::uint16_t port = 0;
    if (colon == std::string_view::npos) return ClosedLink(DisconnectCause::InvalidServerAddress);
    const auto digits = address.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size() || port == 0) {
      return ClosedLink(DisconnectCause::InvalidServerAddress);
    }
    try {
      return ConnectTcpLink(std::string(address.substr(0, colon)), port);
    } catch (const std::exception&) {
      return ClosedLink(DisconnectCause::ExceptionOnConnect);
    }
  }
  return ClosedLink(DisconnectCause::InvalidServerAddress);
}

RelayPlayer PlayerOf(const wire::PlayerInfo& info, std::int32_t localActor, std::int32_t master) {
  return RelayPlayer{info.Actor, info.UserId, info.NickName, info.Inactive, info.Actor == localActor, info.Actor == master};
}

}  // namespace

struct RelayClient::Impl {
  std::unique_ptr<ClientLink> Link;
  std::vector<IRelayCallbacks*> Targets;
  // Disconnects decided outside Service, reported by the next Service,
  // and the operations they ended, completed there after the report.
  std::deque<DisconnectCause> Disconnects;
  std::vector<std::function<void()>> Completions;
  // The cause the server named before it closed the connection.
  std::optional<DisconnectCause> ServerCause;
  bool RoomOpPending = false;
  std::optional<async::TaskCompletionSource<void>> CreateAndJoin;
  std::optional<async::TaskCompletionSource<void>> Leave;

  // Raises to every target; one removed meanwhile (even by an earlier
  // target in this pass) hears nothing more.
  template <typename F>
  void Raise(F&& call) {
    const auto snapshot = Targets;
    for (IRelayCallbacks* target : snapshot) {
      if (std::find(Targets.begin(), Targets.end(), target) != Targets.end()) call(*target);
    }
  }
  void Send(const wire::Request& request) {
    if (Link) Link->Send(wire::Encode(request));
  }
  // Raises the queued disconnect reports, then completes what they ended.
  void RaiseQueuedReports() {
    while (!Disconnects.empty()) {
      const DisconnectCause cause = Disconnects.front();
      Disconnects.pop_front();
      Raise([&](IRelayCallbacks& t) { t.OnDisconnected(cause); });
    }
    for (auto& complete : std::exchange(Completions, {})) complete();
  }
  bool StartRoomOp(ClientState& state, wire::EnterRoom request) {
    if (state != ClientState::ConnectedToMasterServer || RoomOpPending) return false;
    RoomOpPending = true;
    state = ClientState::Joining;
    Send(request);
    return true;
  }
};

RelayClient::RelayClient(ConnectionProtocol) : impl_(std::make_unique<Impl>()) {}

RelayClient::~RelayClient() {
  if (impl_->Link) impl_->Link->Close();
}

void RelayClient::SetNickName(std::string nickname) { nickname_ = std::move(nickname); }

void RelayClient::AddCallbackTarget(IRelayCallbacks* target) {
  if (target == nullptr) return;
  if (std::find(impl_->Targets.begin(), impl_->Targets.end(), target) == impl_->Targets.end()) impl_->Targets.push_back(target);
}

void RelayClient::RemoveCallbackTarget(IRelayCallbacks* target) {
  impl_->Targets.erase(std::remove(impl_->Targets.begin(), impl_->Targets.end(), target), impl_->Targets.end());
}

bool RelayClient::Connect(const AppSettings& settings) {
  if (state_ != ClientState::PeerCreated && state_ != ClientState::Disconnected) return false;
  // The old connection's end is reported now, before the new one exists,
  // so that nothing waiting on the new connection hears it.
  impl_->RaiseQueuedReports();
  // A target may have connected from inside a report.
  if (state_ != ClientState::PeerCreated && state_ != ClientState::Disconnected) return false;
  settings_ = settings;
  region_.clear();
  impl_->ServerCause.reset();
  impl_->Link = OpenLink(settings.Endpoint);
  state_ = ClientState::ConnectingToMasterServer;
  impl_->Send(wire::Hello{settings.AppId, settings.AppVersion, settings.FixedRegion, userId_, nickname_, auth_});
  return true;
}

bool RelayClient::Reconnect() {
  if (!settings_ || state_ != ClientState::Disconnected) return false;
  const AppSettings settings = *settings_;
  return Connect(settings);
}

void RelayClient::Disconnect(DisconnectCause cause) {
  if (state_ == ClientState::PeerCreated || state_ == ClientState::Disconnected) return;
  if (impl_->Link) impl_->Link->Close();
  impl_->Link.reset();
  impl_->Disconnects.push_back(cause);
  state_ = ClientState::Disconnected;
  room_.reset();
  localActor_ = 0;
  impl_->RoomOpPending = false;
  if (auto tcs = std::exchange(impl_->CreateAndJoin, std::nullopt)) {
    impl_->Completions.push_back([tcs = *tcs] {
      tcs.TrySetException(RelayOperationException(error_code::kInvalidOperation, "disconnected while joining"));
    });
  }
  // Without a connection the room is left as surely as by an answer.
  if (auto tcs = std::exchange(impl_->Leave, std::nullopt)) impl_->Completions.push_back([tcs = *tcs] { tcs.TrySetResult(); });
}

async::Task<void> RelayClient::DisconnectAsync() {
  Disconnect();
  if (impl_->Disconnects.empty() && impl_->Completions.empty()) return async::CompletedTask();
  async::TaskCompletionSource<void> tcs;
  impl_->Completions.push_back([tcs] { tcs.TrySetResult(); });
  return tcs.GetTask();
}

async::Task<void> RelayClient::LeaveRoomAsync(bool becomeInactive) {
  if (!InRoom()) {
    return async::Task<void>::FromException(
        std::make_exception_ptr(core::InvalidOperationException("not in a room")));
  }
  impl_->Send(wire::LeaveRoom{becomeInactive});
  state_ = ClientState::Leaving;
  async::TaskCompletionSource<void> tcs;
  impl_->Leave = tcs;
  return tcs.GetTask();
}

bool RelayClient::IsConnected() const {
  return state_ == ClientState::ConnectedToMasterServer || state_ == ClientState::Joining || state_ == ClientState::Joined ||
         state_ == ClientState::Leaving;
}

bool RelayClient::IsConnectedAndReady() const {
  return state_ == ClientState::ConnectedToMasterServer || state_ == ClientState::Joined;
}

const RelayPlayer* RelayClient::LocalPlayer() const {
  return InRoom() ? room_->GetPlayer(localActor_) : nullptr;
}

bool RelayClient::OpJoinRandomRoom(const JoinRandomArgs& args) {
  wire::EnterRoom request{wire::RoomOp::JoinRandom, {}, args.SqlLobbyFilter};
  request.Args.Lobby = args.Lobby;
  return impl_->StartRoomOp(state_, std::move(request));
}

bool RelayClient::OpJoinOrCreateRoom(const EnterRoomArgs& args) {
  return impl_->StartRoomOp(state_, wire::EnterRoom{wire::RoomOp::JoinOrCreate, args, {}});
}

bool RelayClient::OpJoinRoom(const EnterRoomArgs& args) {
  return impl_->StartRoomOp(state_, wire::EnterRoom{wire::RoomOp::Join, args, {}});
}

bool RelayClient::OpCreateRoom(const EnterRoomArgs& args) {
  return impl_->StartRoomOp(state_, wire::EnterRoom{wire::RoomOp::Create, args, {}});
}

bool RelayClient::OpRejoinRoom(const std::string& roomName) {
  wire::EnterRoom request{wire::RoomOp::Rejoin, {}, {}};
  request.Args.RoomName = roomName;
  return impl_->StartRoomOp(state_, std::move(request));
}

async::Task<void> RelayClient::CreateAndJoinRoomAsync(const EnterRoomArgs& args) {
  if (!OpCreateRoom(args)) {
    return async::Task<void>::FromException(std::make_exception_ptr(
        RelayOperationException(error_code::kInvalidOperation, "the client cannot create a room now")));
  }
  async::TaskCompletionSource<void> tcs;
  impl_->CreateAndJoin = tcs;
  return tcs.GetTask();
}

bool RelayClient::OpRaiseEvent(std::uint8_t code, const PropertyValue& content, const RaiseEventOptions& options,
                               const SendOptions&) {
  if (!InRoom()) return false;
  impl_->Send(wire::RaiseEvent{code, content, options.Receivers});
  return true;
}

bool RelayClient::SendRoomChange(const Room& room, std::vector<std::byte> frame) {
  if (!InRoom() || room_.get() != &room || !impl_->Link) return false;
  impl_->Link->Send(std::move(frame));
  return true;
}

void RelayClient::Service() {
  Impl& impl = *impl_;
  while (impl.Link) {
    auto event = impl.Link->Poll();
    if (!event) break;
    if (event->Type == LinkEvent::Kind::Closed) {
      const DisconnectCause cause = impl.ServerCause.value_or(event->Cause);
      impl.Link.reset();
      Disconnect(cause);
      break;
    }
    HandleFrame(event->Bytes);
  }
  impl.RaiseQueuedReports();
}

void RelayClient::HandleFrame(const std::vector<std::byte>& frame) {
  Impl& impl = *impl_;
  wire::ServerMessage message;
  try {
    message = wire::DecodeServerMessage(frame);
  } catch (const core::FormatException&) {
    Disconnect(DisconnectCause::Exception);  // a server that sends garbage cannot be followed
    return;
  }
  auto raise = [&](auto call) { impl.Raise(call); };
  std::visit(
      [&](auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, wire::Welcome>) {
          state_ = ClientState::ConnectedToMasterServer;
          region_ = m.Region;
          raise([](IRelayCallbacks& t) { t.OnConnected(); });
          raise([](IRelayCallbacks& t) { t.OnConnectedToMaster(); });
        } else if constexpr (std::is_same_v<T, wire::AuthFailed>) {
          raise([&](IRelayCallbacks& t) { t.OnCustomAuthenticationFailed(m.Message); });
        } else if constexpr (std::is_same_v<T, wire::Disconnect>) {
          impl.ServerCause = m.Cause;
        } else if constexpr (std::is_same_v<T, wire::RoomFailed>) {
          impl.RoomOpPending = false;
          if (state_ == ClientState::Joining) state_ = ClientState::ConnectedToMasterServer;
          if (auto tcs = std::exchange(impl.CreateAndJoin, std::nullopt)) {
            tcs->TrySetException(RelayOperationException(m.Code, m.Message));
          }
          switch (m.Step) {
            case wire::FailedStep::Create: raise([&](IRelayCallbacks& t) { t.OnCreateRoomFailed(m.Code, m.Message); }); break;
            case wire::FailedStep::Join: raise([&](IRelayCallbacks& t) { t.OnJoinRoomFailed(m.Code, m.Message); }); break;
            case wire::FailedStep::JoinRandom:
              raise([&](IRelayCallbacks& t) { t.OnJoinRandomFailed(m.Code, m.Message); });
              break;
          }
        } else if constexpr (std::is_same_v<T, wire::RoomJoined>) {
          impl.RoomOpPending = false;
          state_ = ClientState::Joined;
          localActor_ = m.LocalActor;
          room_ = std::make_unique<Room>(*this, m.Name);
          room_->maxPlayers_ = m.MaxPlayers;
          room_->isOpen_ = m.IsOpen;
          room_->isVisible_ = m.IsVisible;
          room_->masterClientId_ = m.Master;
          room_->properties_ = m.Properties;
          for (const auto& p : m.Players) room_->players_[p.Actor] = PlayerOf(p, m.LocalActor, m.Master);
          if (m.Created) raise([](IRelayCallbacks& t) { t.OnCreatedRoom(); });
          raise([](IRelayCallbacks& t) { t.OnJoinedRoom(); });
          if (auto tcs = std::exchange(impl.CreateAndJoin, std::nullopt)) tcs->TrySetResult();
        } else if constexpr (std::is_same_v<T, wire::LeftRoom>) {
          room_.reset();
          localActor_ = 0;
          if (state_ == ClientState::Leaving) state_ = ClientState::ConnectedToMasterServer;
          raise([](IRelayCallbacks& t) { t.OnLeftRoom(); });
          if (auto tcs = std::exchange(impl.Leave, std::nullopt)) tcs->TrySetResult();
        } else if constexpr (std::is_same_v<T, wire::Event>) {
          if (InRoom()) raise([&](IRelayCallbacks& t) { t.OnEvent(m.Data); });
        } else {
          if (!InRoom()) return;  // the rest concern the room, left meanwhile
          Room& room = *room_;
          if constexpr (std::is_same_v<T, wire::PlayerChanged>) {
            const RelayPlayer player = PlayerOf(m.Player, localActor_, room.masterClientId_);
            auto it = room.players_.find(player.ActorNumber);
            const bool wasActive = it != room.players_.end() && !it->second.IsInactive;
            room.players_[player.ActorNumber] = player;
            // Going inactive reads as leaving; the seat stays in the list.
            if (player.IsInactive && wasActive) raise([&](IRelayCallbacks& t) { t.OnPlayerLeftRoom(player); });
            if (!player.IsInactive && !wasActive) raise([&](IRelayCallbacks& t) { t.OnPlayerEnteredRoom(player); });
          } else if constexpr (std::is_same_v<T, wire::PlayerRemoved>) {
            auto it = room.players_.find(m.Actor);
            if (it == room.players_.end()) return;
            const RelayPlayer player = it->second;
            room.players_.erase(it);
            if (!player.IsInactive) raise([&](IRelayCallbacks& t) { t.OnPlayerLeftRoom(player); });
          } else if constexpr (std::is_same_v<T, wire::PropertiesChanged>) {
            room.properties_.Merge(m.Changes);
            raise([&](IRelayCallbacks& t) { t.OnRoomPropertiesUpdate(m.Changes); });
          } else if constexpr (std::is_same_v<T, wire::RoomFlagsChanged>) {
            room.isOpen_ = m.IsOpen;
            room.isVisible_ = m.IsVisible;
          } else if constexpr (std::is_same_v<T, wire::MasterChanged>) {
            room.masterClientId_ = m.Actor;
            for (auto& [n, p] : room.players_) p.IsMasterClient = n == m.Actor;
            const auto* master = room.GetPlayer(m.Actor);
            if (master != nullptr) {
              const RelayPlayer copy = *master;
              raise([&](IRelayCallbacks& t) { t.OnMasterClientSwitched(copy); });
            }
          }
        }
      },
      message);
}

}  // namespace bc::relay
