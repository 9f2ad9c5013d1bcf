#include "platform/relay/lockstep_plugin.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "platform/core/errors.h"
#include "platform/relay/fake_relay_server.h"
#include "platform/relay/frame_transfer.h"
#include "platform/relay/server_plugin.h"
#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/session/session_messages.h"

namespace bc::relay {
namespace {

constexpr int kNoSlot = -1;

// Hosts one room's run: keeps the confirmed ticks, forwards each record to
// the other actors, fills the records of seats nobody plays, and answers
// resend requests from what it holds.
class LockstepPlugin final : public ServerPlugin {
 public:
  explicit LockstepPlugin(LockstepPluginSettings settings) : settings_(settings) {}

  void OnActorJoined(PluginHost&, std::int32_t actor) override {
    order_.push_back(actor);
    running_.erase(actor);
  }

  // A rejoined actor is answered when it asks to start: only then does the
  // plugin know whether it brings a verified frame of its own. Until then it
  // runs nothing a joiner could be handed.
  void OnActorRejoined(PluginHost&, std::int32_t actor) override { running_.erase(actor); }

  // An actor that stops playing may leave ticks waiting for it alone.
  void OnActorInactive(PluginHost& host, std::int32_t actor) override {
    running_.erase(actor);
    DropFromTransfer(host, actor);
    CompleteWaitingTicks(host);
  }
  void OnActorLeft(PluginHost& host, std::int32_t actor) override {
    if (!started_) order_.erase(std::remove(order_.begin(), order_.end(), actor), order_.end());
    asked_.erase(actor);
    running_.erase(actor);
    DropFromTransfer(host, actor);
    CompleteWaitingTicks(host);
    MaybeStart(host);
  }

  bool OnEvent(PluginHost& host, std::int32_t sender, const EventData& event) override {
    if (event.Code == lockstep_code::kStartRequest) {
      OnStartRequest(host, sender, event.Content);
      return true;
    }
    if (event.Code == lockstep_code::kFrameChunk) {
      OnFrameChunk(host, sender, event.Content);
      return true;
    }
    if (event.Code == lockstep_code::kFrameRequest) return true;  // the plugin's own word
    if (event.Code != lockstep_code::kSessionMessage) return false;
    const auto* bytes = std::get_if<std::vector<std::byte>>(&event.Content);
    if (bytes == nullptr) return true;
    try {
      fw::SessionMessage message = fw::DecodeSessionMessage(*bytes);
      if (auto* tick = std::get_if<fw::TickDataMessage>(&message)) {
        OnTickData(host, sender, std::move(*tick));
      } else if (const auto* resend = std::get_if<fw::ResendRequestMessage>(&message)) {
        AnswerResend(host, sender, resend->FromTick);
      }
      // A resend end answers nothing the plugin asked; it is dropped.
    } catch (const core::Exception&) {
      // A malformed message reaches nobody.
    }
    return true;
  }

 private:
  using Records = std::array<std::optional<fw::PlayerTick>, fw::kMaxPlayers>;

  // The slot of an actor: its rank by first join, fixed once the run starts.
  int SlotOf(std::int32_t actor) const {
    auto it = std::find(order_.begin(), order_.end(), actor);
    if (it == order_.end()) return kNoSlot;
    const auto slot = static_cast<int>(it - order_.begin());
    return slot < playerCount_ ? slot : kNoSlot;
  }

  void OnStartRequest(PluginHost& host, std::int32_t sender, const PropertyValue& content) {
    const auto* bytes = std::get_if<std::vector<std::byte>>(&content);
    if (bytes == nullptr) return;
    std::int32_t count = 0;
    std::optional<std::int32_t> resumeFrame;
    try {
      fw::ByteReader r(*bytes);
      count = r.ReadInt<std::int32_t>();
      if (r.ReadInt<std::uint8_t>() != 0) resumeFrame = r.ReadInt<std::int32_t>();
    } catch (const core::Exception&) {
      return;  // a malformed request asks nothing
    }
    if (count < 1 || count > fw::kMaxPlayers) return;
    if (started_) {
      AnswerLateStart(host, sender, resumeFrame);
      return;
    }
    playerCount_ = count;
    asked_.insert(sender);
    if (!timeout_.IsPending()) {
      timeout_ = host.Schedule(settings_.StartTimeout, [this, &host] { Start(host); });
    }
    MaybeStart(host);
  }

  void MaybeStart(PluginHost& host) {
    if (started_ || asked_.empty()) return;
    const auto active = host.ActiveActors();
    if (std::all_of(active.begin(), active.end(), [&](std::int32_t a) { return asked_.contains(a); })) Start(host);
  }

  void Start(PluginHost& host) {
    if (started_) return;
    started_ = true;
    timeout_.Cancel();
    for (std::int32_t actor : host.ActiveActors()) {
      SendStart(host, actor, false);
      // An actor that never asked may have no run to receive the start; it
      // is answered again when it asks.
      if (asked_.contains(actor)) MarkRunning(actor);
    }
  }

  // A start request once the run goes: a device resuming from its own frame
  // needs the ticks after it; one without a frame needs a running partner's.
  void AnswerLateStart(PluginHost& host, std::int32_t sender, std::optional<std::int32_t> resumeFrame) {
    if (resumeFrame) {
      if (std::int64_t{*resumeFrame} + 1 <= pruned_) {
        Refuse(host, sender);  // the resend could not give it every tick after its frame
        return;
      }
      SendStart(host, sender, false);
      MarkRunning(sender);
      return;
    }
    if (SlotOf(sender) == kNoSlot || !IsPastTickZero()) {
      SendStart(host, sender, false);
      MarkRunning(sender);
      return;
    }
    // A device already running that asks again is handed nothing: a start
    // at tick 0 would freeze it, and a frame would cost its partner an
    // upload for nothing.
    if (running_.contains(sender)) {
      Refuse(host, sender);
      return;
    }
    AddJoiner(host, sender);
  }

  void SendStart(PluginHost& host, std::int32_t actor, bool afterFrame) {
    fw::ByteWriter w;
    w.WriteInt<std::int32_t>(playerCount_);
    w.WriteInt<std::int32_t>(SlotOf(actor));
    w.WriteInt<std::int32_t>(afterFrame ? 1 : 0);
    host.SendEvent(actor, lockstep_code::kStartConfirmed, w.Take());
  }

  void MarkRunning(std::int32_t actor) {
    if (SlotOf(actor) != kNoSlot) running_.insert(actor);
  }

  static void Refuse(PluginHost& host, std::int32_t actor) {
    host.SendEvent(actor, lockstep_code::kStartRefused, std::int32_t{0});
  }

  bool IsPastTickZero() const { return pruned_ > 0 || !ticks_.empty(); }

  // The first active actor running the run since its last (re)join, so it
  // has a verified frame; joiners never are.
  std::optional<std::int32_t> FrameSource(PluginHost& host) const {
    for (std::int32_t actor : host.ActiveActors()) {
      if (running_.contains(actor)) return actor;
    }
    return std::nullopt;
  }

  bool IsJoiner(std::int32_t actor) const {
    const auto waits = [actor](const std::vector<std::int32_t>& list) {
      return std::find(list.begin(), list.end(), actor) != list.end();
    };
    return waits(queued_) || (transfer_ && waits(transfer_->Joiners));
  }

  // A joiner that asks while a frame is on its way gets it if no chunk has
  // passed yet; otherwise it waits for a fresh frame once this one is done.
  void AddJoiner(PluginHost& host, std::int32_t joiner) {
    if (IsJoiner(joiner)) return;
    if (!transfer_) {
      BeginTransfer(host, {joiner});
    } else if (transfer_->NextChunk == 0) {
      transfer_->Joiners.push_back(joiner);
    } else {
      queued_.push_back(joiner);
    }
  }

  void BeginTransfer(PluginHost& host, std::vector<std::int32_t> joiners) {
    const auto source = FrameSource(host);
    if (!source) {
      for (std::int32_t joiner : joiners) Refuse(host, joiner);
      return;
    }
    const std::uint64_t id = ++lastTransferId_;
    transfer_ = Transfer{id, *source, std::move(joiners), 0, {}};
    transfer_->Timeout = host.Schedule(settings_.FrameTransferTimeout, [this, &host, id] {
      if (transfer_ && transfer_->Id == id) EndTransfer(host, false);
    });
    host.SendEvent(*source, lockstep_code::kFrameRequest, std::int32_t{0});
  }

  // Passes each chunk of the asked device on to the joiners; the start
  // follows the last one. No frame, or a chunk out of order, ends the
  // transfer (the joiners see a broken chunk too and log it) and refuses
  // the joiners.
  void OnFrameChunk(PluginHost& host, std::int32_t sender, const PropertyValue& content) {
    const auto* bytes = std::get_if<std::vector<std::byte>>(&content);
    if (!transfer_ || sender != transfer_->Source || bytes == nullptr) return;
    if (bytes->empty()) {
      EndTransfer(host, false);
      return;
    }
    for (std::int32_t joiner : transfer_->Joiners) host.SendEvent(joiner, lockstep_code::kFrameChunk, *bytes);
    const auto header = DecodeFrameChunkHeader(*bytes);
    if (!header || header->Index != transfer_->NextChunk) {
      EndTransfer(host, false);
      return;
    }
    if (++transfer_->NextChunk < header->Count) return;
    EndTransfer(host, true);
  }

  // Starts or refuses the transfer's joiners, then serves those that asked
  // while it ran with a fresh frame.
  void EndTransfer(PluginHost& host, bool handedOver) {
    Transfer done = std::move(*transfer_);
    transfer_.reset();
    done.Timeout.Cancel();
    for (std::int32_t joiner : done.Joiners) {
      if (handedOver) {
        SendStart(host, joiner, true);
        MarkRunning(joiner);
      } else {
        Refuse(host, joiner);
      }
    }
    if (!queued_.empty()) BeginTransfer(host, std::exchange(queued_, {}));
  }

  // A joiner that goes is forgotten; the transfer runs on, so that its
  // source's remaining chunks are not taken for those of a later one.
  void DropFromTransfer(PluginHost& host, std::int32_t actor) {
    std::erase(queued_, actor);
    if (!transfer_) return;
    std::erase(transfer_->Joiners, actor);
    if (actor == transfer_->Source) EndTransfer(host, false);
  }

  void OnTickData(PluginHost& host, std::int32_t sender, fw::TickDataMessage message) {
    const int slot = SlotOf(sender);
    // Nobody speaks for another seat, and final ticks stay final.
    if (!started_ || slot == kNoSlot || message.Slot != slot || message.Tick < 1 || message.Tick <= pruned_) return;
    // Holding a tick past the horizon would push every held tick out of the
    // history at once, and each honest record after it would be refused.
    if (std::int64_t{message.Tick} > std::int64_t{OldestUnconfirmed()} + settings_.HistoryTicks) return;
    auto& record = ticks_[message.Tick][static_cast<std::size_t>(slot)];
    if (record) return;  // the first record of a tick stands
    record = message.Data;
    waiting_.insert(message.Tick);
    const auto bytes = fw::EncodeTickData(message.Tick, slot, message.Data);
    for (std::int32_t actor : host.ActiveActors()) {
      if (actor != sender) host.SendEvent(actor, lockstep_code::kSessionMessage, bytes);
    }
    CompleteWaitingTicks(host);
    Prune();
  }

  // The first tick some seat still has to send; no device runs further
  // ahead of it than its prediction window.
  std::int32_t OldestUnconfirmed() const {
    if (!waiting_.empty()) return *waiting_.begin();
    return ticks_.empty() ? pruned_ + 1 : ticks_.rbegin()->first + 1;
  }

  // Once every active player's record of a tick is in, the seats of
  // inactive or absent players get an empty record, so the rest advance.
  void CompleteWaitingTicks(PluginHost& host) {
    if (!started_) return;
    const auto active = host.ActiveActors();
    std::array<bool, fw::kMaxPlayers> playing{};
    for (std::int32_t actor : active) {
      if (int slot = SlotOf(actor); slot != kNoSlot) playing[static_cast<std::size_t>(slot)] = true;
    }
    for (auto it = waiting_.begin(); it != waiting_.end();) {
      const std::int32_t tick = *it;
      auto& records = ticks_[tick];
      bool ready = true;
      for (int slot = 0; slot < playerCount_; ++slot) {
        if (playing[static_cast<std::size_t>(slot)] && !records[static_cast<std::size_t>(slot)]) ready = false;
      }
      if (!ready) {
        ++it;
        continue;
      }
      for (int slot = 0; slot < playerCount_; ++slot) {
        auto& record = records[static_cast<std::size_t>(slot)];
        if (record) continue;
        record = fw::PlayerTick{};
        const auto bytes = fw::EncodeTickData(tick, slot, *record);
        for (std::int32_t actor : active) host.SendEvent(actor, lockstep_code::kSessionMessage, bytes);
      }
      it = waiting_.erase(it);
    }
  }

  // A device resuming from a frame older than the held ticks is refused at
  // its start, so the resend is never asked for what is gone.
  void AnswerResend(PluginHost& host, std::int32_t sender, std::int32_t fromTick) {
    for (auto it = ticks_.lower_bound(fromTick); it != ticks_.end(); ++it) {
      for (int slot = 0; slot < playerCount_; ++slot) {
        const auto& record = it->second[static_cast<std::size_t>(slot)];
        if (record) host.SendEvent(sender, lockstep_code::kSessionMessage, fw::EncodeTickData(it->first, slot, *record));
      }
    }
    host.SendEvent(sender, lockstep_code::kSessionMessage, fw::EncodeResendEnd());
  }

  void Prune() {
    if (ticks_.empty()) return;
    const std::int32_t keepFrom = ticks_.rbegin()->first - settings_.HistoryTicks;
    while (!ticks_.empty() && ticks_.begin()->first < keepFrom) {
      pruned_ = ticks_.begin()->first;
      waiting_.erase(pruned_);
      ticks_.erase(ticks_.begin());
    }
  }

  LockstepPluginSettings settings_;
  std::vector<std::int32_t> order_;  // actors by first join
  std::set<std::int32_t> asked_;
  // Actors started in the run since their last join or rejoin.
  std::set<std::int32_t> running_;
  std::int32_t playerCount_ = 0;
  bool started_ = false;
  async::Timer timeout_;
  std::map<std::int32_t, Records> ticks_;
  std::set<std::int32_t> waiting_;  // held ticks some seat has no record of yet
  std::int32_t pruned_ = 0;  // ticks up to this one are forgotten

  // A verified frame on its way from a playing device to joining ones.
  struct Transfer {
    std::uint64_t Id = 0;
    std::int32_t Source = 0;
    std::vector<std::int32_t> Joiners;
    std::uint32_t NextChunk = 0;
    async::Timer Timeout;
  };
  std::optional<Transfer> transfer_;
  std::uint64_t lastTransferId_ = 0;
  // Joiners that asked once a chunk had passed, for the next transfer.
  std::vector<std::int32_t> queued_;
};

}  // namespace

void RegisterLockstepPlugin(FakeRelayServer& server, LockstepPluginSettings settings) {
  server.RegisterPlugin(kLockstepPluginName, [settings] { return std::make_unique<LockstepPlugin>(settings); });
}

}  // namespace bc::relay
