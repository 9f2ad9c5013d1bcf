#include "platform/relay/relay_communicator.h"

#include "platform/engine/log_console.h"
#include "platform/relay/lockstep_plugin.h"
#include "platform/relay/relay_client.h"
#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/frame.h"

namespace bc::relay {

RelayCommunicator::RelayCommunicator(RelayClient& client, Options options) : client_(client), options_(options) {
  client_.AddCallbackTarget(this);
}

RelayCommunicator::~RelayCommunicator() { client_.RemoveCallbackTarget(this); }

void RelayCommunicator::Send(std::vector<std::byte> message) {
  client_.OpRaiseEvent(lockstep_code::kSessionMessage, std::move(message), RaiseEventOptions{ReceiverGroup::Others},
                       SendOptions{true});
}

std::optional<std::vector<std::byte>> RelayCommunicator::Receive() {
  if (inbox_.empty()) return std::nullopt;
  auto message = std::move(inbox_.front());
  inbox_.pop_front();
  return message;
}

int RelayCommunicator::LocalSlot() const {
  if (slot_) return *slot_;
  const Room* room = client_.CurrentRoom();
  if (room == nullptr) return 0;
  int rank = 0;
  for (const auto& [actor, player] : room->Players()) {
    if (actor == client_.LocalActorNumber()) return rank;
    ++rank;
  }
  return 0;
}

void RelayCommunicator::RequestStart(int playerCount, std::optional<fw::ResumeFrame> resume) {
  startRefused_ = false;
  fw::ByteWriter w;
  w.WriteInt<std::int32_t>(playerCount);
  w.WriteInt<std::uint8_t>(resume ? 1 : 0);
  if (resume) w.WriteInt<std::int32_t>(resume->Number);
  client_.OpRaiseEvent(lockstep_code::kStartRequest, w.Take(), RaiseEventOptions{ReceiverGroup::Others}, SendOptions{true});
}

void RelayCommunicator::OnShutdown() {
  if (options_.DisconnectOnShutdown) client_.Disconnect();
}

void RelayCommunicator::OnEvent(const EventData& event) {
  // Only the plugin (the server itself) speaks on these codes.
  if (event.Sender != 0) return;
  if (event.Code == lockstep_code::kFrameRequest) {
    SendVerifiedFrame();
    return;
  }
  if (event.Code == lockstep_code::kStartRefused) {
    if (!startConfirmed_) Refused("the run refused to start this device");
    return;
  }
  const auto* bytes = std::get_if<std::vector<std::byte>>(&event.Content);
  if (bytes == nullptr) return;
  if (event.Code == lockstep_code::kSessionMessage) {
    inbox_.push_back(*bytes);
  } else if (event.Code == lockstep_code::kFrameChunk) {
    joinAssembler_.Add(*bytes);
  } else if (event.Code == lockstep_code::kStartConfirmed) {
    OnStartConfirmed(*bytes);
  }
}

void RelayCommunicator::OnStartConfirmed(const std::vector<std::byte>& bytes) {
  try {
    fw::ByteReader r(bytes);
    const auto count = r.ReadInt<std::int32_t>();
    const auto slot = r.ReadInt<std::int32_t>();
    const bool afterFrame = r.ReadInt<std::int32_t>() != 0;
    // A start without a seat for this device (it joined past the run's
    // players) or with a slot outside the run lets it play nothing.
    if (count < 1 || count > fw::kMaxPlayers || slot < 0 || slot >= count) return;
    if (afterFrame) {
      // Without the whole frame this device cannot join the run in step.
      auto frame = joinAssembler_.Take();
      if (!frame) {
        Refused("late join start without a whole verified frame; not starting");
        return;
      }
      joinFrame_ = std::move(frame);
    }
    playerCount_ = count;
    slot_ = slot;
    startConfirmed_ = true;
  } catch (const core::Exception&) {
    // A malformed start is no start.
  }
}

void RelayCommunicator::Refused(const char* why) {
  engine::LogConsole::LogWarning(why);
  startRefused_ = true;
}

// Always answers, so the plugin never waits on a device with nothing to give.
void RelayCommunicator::SendVerifiedFrame() {
  std::vector<std::vector<std::byte>> chunks;
  const std::vector<std::byte> frame = frameSource_ ? frameSource_() : std::vector<std::byte>{};
  if (!frame.empty()) {
    try {
      chunks = EncodeFrameChunks(frame);
    } catch (const core::Exception& error) {
      engine::LogConsole::LogException(error);  // a frame over the cap is not handed over
    }
  }
  if (chunks.empty()) chunks.emplace_back();  // the empty chunk: no frame here
  for (auto& chunk : chunks) {
    client_.OpRaiseEvent(lockstep_code::kFrameChunk, std::move(chunk), RaiseEventOptions{ReceiverGroup::Others},
                         SendOptions{true});
  }
}

}  // namespace bc::relay
