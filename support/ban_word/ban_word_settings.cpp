/*
 * Keeps the ban-word endpoint in one mutex-guarded string, built on first use so that access
 * during static initialization works. The registered reset callback goes through SetEndpoint to
 * empty it again.
 */
#include "support/ban_word/ban_word_settings.h"

#include <mutex>

#include "platform/core/statics.h"

namespace bc::support::ban_word {
namespace {

struct State {
  std::mutex mutex;
  std::string endpoint;
};

State& GetState() {
  static State state;
  return state;
}

const core::StaticReset reset{"BanWordSettings", [] { BanWordSettings::SetEndpoint(""); }};

}  // namespace

std::string BanWordSettings::Endpoint() {
  std::lock_guard lock(GetState().mutex);
  // The copy is made before the lock is released, so the caller holds no reference into the shared
  // state.
  return GetState().endpoint;
}

void BanWordSettings::SetEndpoint(std::string endpoint) {
  std::lock_guard lock(GetState().mutex);
  GetState().endpoint = std::move(endpoint);
}

}  // namespace bc::support::ban_word
