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

  void OnActorJoined(PluginHost&, std::int32_t actor) override { order_.push_back(actor); }

  // A rejoined actor is answered when it asks to start: only then does the
  // plugin know whether it brings a verified frame of its own.

  // An actor that stops playing may leave ticks waiting for it alone.
  void OnActorInactive(PluginHost& host, std::int32_t actor) override {
    DropFromTransfer(actor);
    CompleteWaitingTicks(host);
  }
  void OnActorLeft(PluginHost& host, std::int32_t actor) override {
    if (!started_) order_.erase(std::remove(order_.begin(), order_.end(), actor), order_.end());
    asked_.erase(actor);
    DropFromTransfer(actor);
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
    bool bringsFrame = false;
    try {
      fw::ByteReader r(*bytes);
      count = r.ReadInt<std::int32_t>();
      bringsFrame = r.ReadInt<std::uint8_t>() != 0;
    } catch (const core::Exception&) {
      return;  // a malformed request asks nothing
    }
    if (count < 1 || count > fw::kMaxPlayers) return;
    if (started_) {
      // A device without a frame of its own cannot replay the ticks already
      // confirmed from tick 0; a playing partner hands it its verified frame.
      if (!bringsFrame && IsPastTickZero() && SlotOf(sender) != kNoSlot) {
        if (const auto source = FrameSourceFor(host, sender)) {
          AskForFrame(host, *source, sender);
          return;
        }
      }
      SendStart(host, sender, false);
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
    for (std::int32_t actor : host.ActiveActors()) SendStart(host, actor, false);
  }

  void SendStart(PluginHost& host, std::int32_t actor, bool afterFrame) {
    fw::ByteWriter w;
    w.WriteInt<std::int32_t>(playerCount_);
    w.WriteInt<std::int32_t>(SlotOf(actor));
    w.WriteInt<std::int32_t>(afterFrame ? 1 : 0);
    host.SendEvent(actor, lockstep_code::kStartConfirmed, w.Take());
  }

  bool IsPastTickZero() const { return pruned_ > 0 || !ticks_.empty(); }

  // The first active actor, other than the joiner, that plays a seat.
  std::optional<std::int32_t> FrameSourceFor(PluginHost& host, std::int32_t joiner) const {
    for (std::int32_t actor : host.ActiveActors()) {
      if (actor != joiner && SlotOf(actor) != kNoSlot) return actor;
    }
    return std::nullopt;
  }

  void AskForFrame(PluginHost& host, std::int32_t source, std::int32_t joiner) {
    if (transfer_) {
      // A joiner that asks while a frame is on its way gets it only if no
      // chunk has passed yet; otherwise it stays unstarted and its wait for
      // the start times out.
      auto& joiners = transfer_->Joiners;
      if (transfer_->NextChunk == 0 && std::find(joiners.begin(), joiners.end(), joiner) == joiners.end()) {
        joiners.push_back(joiner);
      }
      return;
    }
    transfer_ = Transfer{source, {joiner}, 0};
    host.SendEvent(source, lockstep_code::kFrameRequest, std::int32_t{0});
  }

  // Passes each chunk of the asked device on to the joiners; the start
  // follows the last one. A chunk out of order ends the transfer (the
  // joiners see it too and log it), and the joiners stay unstarted.
  void OnFrameChunk(PluginHost& host, std::int32_t sender, const PropertyValue& content) {
    const auto* bytes = std::get_if<std::vector<std::byte>>(&content);
    if (!transfer_ || sender != transfer_->Source || bytes == nullptr) return;
    for (std::int32_t joiner : transfer_->Joiners) host.SendEvent(joiner, lockstep_code::kFrameChunk, *bytes);
    const auto header = DecodeFrameChunkHeader(*bytes);
    if (!header || header->Index != transfer_->NextChunk) {
      transfer_.reset();
      return;
    }
    if (++transfer_->NextChunk < header->Count) return;
    for (std::int32_t joiner : transfer_->Joiners) SendStart(host, joiner, true);
    transfer_.reset();
  }

  void DropFromTransfer(std::int32_t actor) {
    if (!transfer_) return;
    if (actor == transfer_->Source) {
      transfer_.reset();  // the joiners' start waits time out
      return;
    }
    std::erase(transfer_->Joiners, actor);
    if (transfer_->Joiners.empty()) transfer_.reset();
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
  std::int32_t playerCount_ = 0;
  bool started_ = false;
  async::Timer timeout_;
  std::map<std::int32_t, Records> ticks_;
  std::set<std::int32_t> waiting_;  // held ticks some seat has no record of yet
  std::int32_t pruned_ = 0;  // ticks up to this one are forgotten

  // A verified frame on its way from a playing device to joining ones.
  struct Transfer {
    std::int32_t Source = 0;
    std::vector<std::int32_t> Joiners;
    std::uint32_t NextChunk = 0;
  };
  std::optional<Transfer> transfer_;
};

}  // namespace

void RegisterLockstepPlugin(FakeRelayServer& server, LockstepPluginSettings settings) {
  server.RegisterPlugin(kLockstepPluginName, [settings] { return std::make_unique<LockstepPlugin>(settings); });
}

}  // namespace bc::relay
