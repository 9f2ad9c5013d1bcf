/*
 * Runs the consent SDK's start-up and forms as awaitable tasks, and skips the SDK where consent
 * does not apply. InitializeAsync has to finish first: both form methods log an error and return
 * until initialized_ is set. Outside the listed regions and in the editor, start-up succeeds
 * without calling the SDK's Initialize, and the forms are skipped. Consent changes travel from the
 * SDK's single status callback to the handlers in consent_changed_, which get a freshly computed
 * result.
 */
#include "support/consent_sdk/consent_sdk_service.h"

#include <exception>
#include <string>

#include "platform/async/task_completion_source.h"
#include "platform/async/with_cancellation.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/engine/application.h"
#include "support/consent_sdk/consent_sdk_errors.h"
#include "support/consent_sdk/localization_utils.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

namespace {

using Log = UserAgreementVLog;
using sdk::consent::ConsentStatus;

std::string_view StatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  // Reached only by a value outside the enumeration, which a switch over an enum class does not
  // rule out.
  return "Unknown";
}

// Cancels the start-up timer however the wait ends.
struct TimerGuard {
  async::Timer timer;
  ~TimerGuard() { timer.Cancel(); }
};

}  // namespace

// Each empty environment member is replaced by the engine's own here, except is_editor_, which
// IsEditor resolves at each call. The localization service has no fallback and is dereferenced in
// the body, so it must not be null.
ConsentSdkService::ConsentSdkService(std::shared_ptr<ILocalizationService> localization, Environment environment)
    : localization_(std::move(localization)),
      sdk_(environment.sdk ? std::move(environment.sdk) : sdk::consent::ConsentSdk::Get()),
      timers_(environment.timers != nullptr ? *environment.timers : async::TimerService::Default()),
      reachability_(environment.reachability ? std::move(environment.reachability)
                                             : std::function<engine::NetworkReachability()>(
                                                   &engine::InternetReachability)),
      is_editor_(std::move(environment.is_editor)) {
  Log::Debug("System Country: " + localization_->GetCountryCode());
}

ConsentSdkService::~ConsentSdkService() {
  // The SDK outlives the wrapper: it must not call into a wrapper that is gone.
  if (!consent_changed_.Empty()) sdk_->SetStatusChangedCallback({});
}

bool ConsentSdkService::IsEditor() const { return is_editor_ ? is_editor_() : engine::Application::IsEditor(); }

bool ConsentSdkService::IsSystemCountryGdpr() { return LocalizationUtils::IsGdprCountry(localization_->GetCountryCode()); }

// The region is tested first, so the SDK is not asked at all on a device outside the listed
// countries.
bool ConsentSdkService::IsGdprRequired() { return IsSystemCountryGdpr() && sdk_->IsGdprApplied(); }

ConsentResult ConsentSdkService::ConsentResult() {
  // Where the GDPR does not apply, both kinds of ads are allowed whatever the SDK would say about
  // them.
  if (!IsSystemCountryGdpr() || !sdk_->IsGdprApplied()) return {true, true};
  return {sdk_->CanShowAds(), sdk_->CanShowPersonalizedAds()};
}

core::HandlerId ConsentSdkService::AddConsentChanged(std::function<void(user_agreement::ConsentResult)> handler) {
  // The SDK callback is installed with the first handler only, so this test must come before Add.
  // Later handlers share the same callback.
  if (consent_changed_.Empty()) {
    sdk_->SetStatusChangedCallback([this] { consent_changed_(ConsentResult()); });
  }
  return consent_changed_.Add(std::move(handler));
}

bool ConsentSdkService::RemoveConsentChanged(core::HandlerId id) {
  const bool removed = consent_changed_.Remove(id);
  // The callback is dropped once the last handler leaves. An unknown id removes nothing and leaves
  // the callback as it is.
  if (removed && consent_changed_.Empty()) sdk_->SetStatusChangedCallback({});
  return removed;
}

async::Task<void> ConsentSdkService::InitializeAsync(async::CancellationToken token) {
  if (initialized_) {
    Log::Debug("Already initialized");
    co_return;
  }
  if (!IsSystemCountryGdpr()) {
    initialized_ = true;
    Log::Debug("Assume that initialization is successfully completed with No GDPR Country System Setting.");
    co_return;
  }
  if (IsEditor()) {
    initialized_ = true;
    Log::Debug("Assume that initialization is successfully completed on Editor");
    co_return;
  }
  // Thrown before anything is scheduled and with initialized_ still false, so the caller can try
  // again once there is a network.
  if (reachability_() == engine::NetworkReachability::NotReachable) throw NetworkNotConnectedException();

  // Three parties may complete this: the timer, the cancellation token and the SDK. The first one
  // decides the outcome and the Try calls of the others have no effect. Each lambda holds its own
  // copy, so an SDK answer that arrives after a time-out does not touch this coroutine's locals.
  async::TaskCompletionSource<ConsentStatus> pending;
  TimerGuard timer{timers_.Schedule(kInitializeTimeout, [pending] {
    pending.TrySetException(core::TimeoutException("The operation has timed out."));
  })};
  const auto registration = token.Register([pending] { pending.TrySetCanceled(); });
  sdk_->SetDebugLogging(SharesBits(Log::GetLogLevel(), LogLevel::Verbose));
  sdk_->Initialize([pending](ConsentStatus status) {
    Log::Debug("Finish Init Process.");
    pending.TrySetResult(status);
  });

  // A time-out or cancellation is rethrown here, before initialized_ is written, so a later call
  // starts over.
  const ConsentStatus status = co_await pending.GetTask();
  // An Unknown status ends the task without an exception but leaves the service uninitialised.
  // Callers must check IsInitialized rather than rely on the task having completed.
  initialized_ = status != ConsentStatus::Unknown;
  Log::Debug(core::Format("IsInitialized: {0}, ConsentStatus: {1}", initialized_ ? "True" : "False",
                          StatusName(status)));
}

// True comes only from the SDK reporting that a form was shown. False covers the rest: not
// initialised, region outside the list, editor, cancellation, a failure, or no form shown.
async::Task<bool> ConsentSdkService::ShowConsentFormIfRequiredAsync(async::CancellationToken token) {
  if (!initialized_) {
    Log::Error("Not initialized, call InitializeAsync first");
    co_return false;
  }
  if (!IsSystemCountryGdpr()) {
    Log::Debug("Skip Showing. System Country is not GDPR");
    co_return false;
  }
  if (IsEditor()) {
    Log::Debug("Not supported on Editor.");
    co_return false;
  }
  try {
    async::TaskCompletionSource<bool> shown;
    sdk_->ShowConsentFormIfRequired([shown](bool was_shown) {
      Log::Verbose("Complete Show Form.");
      shown.TrySetResult(was_shown);
    });
    // Awaited inside the try so that cancellation and failures reach the handlers below and become
    // false instead of leaving the task.
    co_return co_await async::WithCancellation(shown.GetTask(), token);
  } catch (const core::OperationCanceledException&) {
    Log::Debug("Operation Canceled.");
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
  co_return false;
}

// Completes normally even when the form is skipped, cancelled or fails, so completion does not
// prove that the player saw it.
async::Task<void> ConsentSdkService::ShowConsentFormAsync(async::CancellationToken token) {
  if (!initialized_) {
    Log::Error("Not initialized, call InitializeAsync first");
    co_return;
  }
  if (!IsSystemCountryGdpr()) {
    Log::Debug("Skip Showing. System Country is not GDPR");
    co_return;
  }
  if (IsEditor()) {
    Log::Debug("Not supported on Editor.");
    co_return;
  }
  try {
    async::TaskCompletionSource<> done;
    sdk_->ShowConsentForm([done] {
      Log::Verbose("Complete Show Form.");
      done.TrySetResult();
    });
    co_await async::WithCancellation(done.GetTask(), token);
  } catch (const core::OperationCanceledException&) {
    Log::Debug("Operation Canceled.");
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

}  // namespace bc::support::user_agreement
