/*
 * Plays the consent SDK from a script: each request with a callback is counted, then answered at
 * once, held or dropped as the script's answer mode says. Held callbacks wait in one list per
 * request kind until the driver drains them with its own answer. The slot for the SDK in use has
 * no lock, so Get and Set belong on one thread.
 */
#include "platform/sdk/consent/fake_consent_sdk.h"

#include <utility>

#include "platform/core/statics.h"

namespace bc::sdk::consent {

namespace {

template <typename Callback, typename... Args>
void Answer(AnswerMode mode, std::vector<Callback>& pending, Callback callback, Args... args) {
  if (!callback) return;
  switch (mode) {
    case AnswerMode::Immediately:
      callback(args...);
      break;
    case AnswerMode::Later:
      // `args` are not kept: the driver supplies the answer later. With form_shown true in the
      // script, CompleteShowForms(false) still answers false.
      pending.push_back(std::move(callback));
      break;
    case AnswerMode::Never:
      break;
  }
}

// Callbacks may issue new requests: answer a snapshot.
template <typename Callback, typename... Args>
void Drain(std::vector<Callback>& pending, Args... args) {
  auto held = std::move(pending);
  pending.clear();
  for (auto& callback : held) callback(args...);
}

std::shared_ptr<IConsentSdk>& Slot() {
  static std::shared_ptr<IConsentSdk> sdk;
  return sdk;
}

const core::StaticReset reset_sdk{"sdk.consent", [] { Slot().reset(); }};

}  // namespace

void FakeConsentSdk::SetDebugLogging(bool enabled) { debug_logging_settings.push_back(enabled); }

void FakeConsentSdk::Initialize(std::function<void(ConsentStatus)> on_complete) {
  ++initialize_calls;
  Answer(script.answer_mode, pending_initialize_, std::move(on_complete), script.status);
}

void FakeConsentSdk::ShowConsentForm(std::function<void()> on_complete) {
  ++show_form_calls;
  Answer(script.answer_mode, pending_show_, std::move(on_complete));
}

void FakeConsentSdk::ShowConsentFormIfRequired(std::function<void(bool shown)> on_complete) {
  ++show_form_if_required_calls;
  Answer(script.answer_mode, pending_show_if_required_, std::move(on_complete), script.form_shown);
}

void FakeConsentSdk::SetStatusChangedCallback(std::function<void()> callback) { status_changed_ = std::move(callback); }

void ConsentSdkDriver::CompleteInitialize(ConsentStatus status) {
  // Set before the callbacks run, so one that calls Initialize again in Immediately mode gets the
  // new status.
  sdk_.script.status = status;
  Drain(sdk_.pending_initialize_, status);
}

void ConsentSdkDriver::CompleteShowForms(bool shown) {
  // Plain requests go first. If one of their callbacks issues a held ShowConsentFormIfRequired,
  // the second drain answers it too, within this same call.
  Drain(sdk_.pending_show_);
  Drain(sdk_.pending_show_if_required_, shown);
}

void ConsentSdkDriver::FireStatusChanged() {
  // Runs a copy, so a callback may replace or clear the slot without destroying itself while it
  // runs.
  if (auto callback = sdk_.status_changed_) callback();
}

std::shared_ptr<IConsentSdk> ConsentSdk::Get() {
  auto& sdk = Slot();
  if (sdk == nullptr) sdk = std::make_shared<FakeConsentSdk>();
  return sdk;
}

void ConsentSdk::Set(std::shared_ptr<IConsentSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace bc::sdk::consent
