/*
 * Answers tracking-permission questions from one shared state record, with no system prompt
 * involved. Initialize marks tracking as authorised; a request then goes through CheckChanged,
 * which raises the changed event only if that flag was still false. Handlers live in the same
 * shared record, so they are common to every instance of the service.
 */
#include "support/consent_sdk/app_tracking_transparency_service.h"

#include "platform/core/format.h"
#include "platform/core/statics.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

namespace {

using Log = UserAgreementVLog;

struct TrackingState {
  bool is_requesting_att = false;
  bool is_att_supported = false;
  // Starts false, so a request made before Initialize flips it and raises changed(true) once.
  // After Initialize it is already true and a request raises nothing.
  bool prev_is_tracking_authorized = false;
  core::Event<bool> changed;
};

TrackingState& State() {
  static TrackingState state;
  return state;
}

// Replaces the whole record, so the flags return to their defaults and the event starts again
// without handlers.
const core::StaticReset reset_tracking{"support.user_agreement.att", [] { State() = TrackingState{}; }};

const char* Text(bool value) { return value ? "True" : "False"; }

}  // namespace

void AppTrackingTransparencyService::Initialize() {
  auto& state = State();
  state.is_att_supported = false;
  state.prev_is_tracking_authorized = true;
  Log::Verbose(core::Format("_isAttSupported = {0}, _prevIsTrackingAuthorized = {1}", Text(state.is_att_supported),
                            Text(state.prev_is_tracking_authorized)));
}

async::Task<bool> AppTrackingTransparencyService::RequestAttIfRequiredAsync() {
  auto& state = State();
  if (state.is_requesting_att) {
    Log::Debug("Already requesting ATT.");
    co_return true;
  }
  state.is_requesting_att = true;
  state.is_requesting_att = false;
  CheckChanged();
  co_return true;
}

void AppTrackingTransparencyService::CheckChanged() {
  auto& state = State();
  if (state.prev_is_tracking_authorized) {
    Log::Verbose("Nothing changed.");
    return;
  }
  // Set before the event is raised, so a handler that makes another request finds nothing changed
  // and does not raise the event again.
  state.prev_is_tracking_authorized = true;
  state.changed(true);
}

core::HandlerId AppTrackingTransparencyService::AddTrackingAuthorizationChanged(std::function<void(bool)> handler) {
  return State().changed.Add(std::move(handler));
}

bool AppTrackingTransparencyService::RemoveTrackingAuthorizationChanged(core::HandlerId id) {
  return State().changed.Remove(id);
}

bool AppTrackingTransparencyService::IsRequestingAtt() { return State().is_requesting_att; }
bool AppTrackingTransparencyService::IsAttSupported() { return State().is_att_supported; }
bool AppTrackingTransparencyService::PrevIsTrackingAuthorized() { return State().prev_is_tracking_authorized; }

}  // namespace bc::support::user_agreement
