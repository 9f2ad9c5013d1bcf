/*
 * Decides whether the package's own agreement is needed, shows the form and stores the answer.
 * Showing the form and clearing both go through SaveAgreement, which writes and raises the change
 * event only when the agreed flag differs from the stored one. The event is shared by all
 * instances, so handlers do not depend on one service's lifetime.
 */
#include "support/user_agreement/velmora_consent_service.h"

#include <algorithm>

#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

namespace {

using Log = UserAgreementVLog;

core::Event<const VelmoraConsentState&>& ConsentChanged() {
  static core::Event<const VelmoraConsentState&> event;
  return event;
}

const core::StaticReset reset_event{"support.user_agreement.consent_changed", [] { ConsentChanged().Clear(); }};

}  // namespace

VelmoraConsentService::VelmoraConsentService(std::shared_ptr<IVelmoraConsentForm> form,
                                             std::shared_ptr<IGdprHelper> gdpr,
                                             std::shared_ptr<VelmoraConsentStateStorage> storage)
    : form_(std::move(form)), gdpr_(std::move(gdpr)), storage_(std::move(storage)) {}

bool VelmoraConsentService::LoadIsAgreed() {
  const auto states = storage_->FindAll();
  // One agreed record is enough; an empty storage counts as not agreed.
  return std::any_of(states.begin(), states.end(), [](const VelmoraConsentState& s) { return s.isAgreed; });
}

bool VelmoraConsentService::IsAuthorized() {
  // Without a GDPR helper the GDPR counts as not required. The same test in IsConsentFormRequired
  // gives the opposite result, so under the GDPR the player is authorized here and never asked.
  if (gdpr_ && gdpr_->IsGdprRequired()) {
    Log::Verbose("This Device is GDPR Required, bypassing the 'tallowhaus policy'.");
    return true;
  }
  return LoadIsAgreed();
}

bool VelmoraConsentService::IsConsentFormRequired() {
  if (gdpr_ && gdpr_->IsGdprRequired()) {
    Log::Debug("This Device is GDPR Required.");
    return false;
  }
  return !LoadIsAgreed();
}

void VelmoraConsentService::SaveAgreement(const VelmoraConsentState& state) {
  // With nothing stored, a dismissed dialog compares false with false and writes nothing; agreeing
  // again keeps the time of the first agreement.
  if (LoadIsAgreed() == state.isAgreed) {
    Log::Verbose("Nothing Changed.");
    return;
  }
  storage_->Save({state});
  // Raised after saving, so a handler that asks the service reads the new state.
  ConsentChanged()(state);
}

void VelmoraConsentService::ClearAll() {
  SaveAgreement(VelmoraConsentState{false, core::DateTimeOffset(core::DeviceClock::UtcNow())});
}

async::Task<void> VelmoraConsentService::ShowConsentFormAsync(async::CancellationToken token) {
  if (!form_) throw Log::Fatal(core::InvalidOperationException("There is no consent form to show."));
  co_await form_->ShowAsync(std::move(token));
  // A cancelled show throws before this line, so the stored agreement stays as it was.
  SaveAgreement(form_->ConsentState());
}

async::Task<bool> VelmoraConsentService::ShowConsentFormIfRequiredAsync(async::CancellationToken token) {
  if (!IsConsentFormRequired()) {
    Log::Debug("Consent form is not required.");
    co_return false;
  }
  co_await ShowConsentFormAsync(std::move(token));
  co_return true;
}

core::HandlerId VelmoraConsentService::AddConsentChanged(std::function<void(const VelmoraConsentState&)> handler) {
  return ConsentChanged().Add(std::move(handler));
}

bool VelmoraConsentService::RemoveConsentChanged(core::HandlerId id) { return ConsentChanged().Remove(id); }

}  // namespace bc::support::user_agreement
