/*
 * Declares the consent service that callers use to start up, show forms and learn what ads are
 * allowed. Start-up and forms are tasks that take an optional cancellation token, while the other
 * answers are immediate.
 */
#pragma once

#include <functional>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "support/consent_sdk/consent_result.h"

namespace bc::support::user_agreement {

// The consent-management service for GDPR regions.
class IConsentSdkService {
 public:
  virtual ~IConsentSdkService() = default;

  virtual bool IsInitialized() const = 0;
  // The method has the same name as its result type and hides it inside the class, hence the
  // namespace-qualified type here and below.
  virtual user_agreement::ConsentResult ConsentResult() = 0;
  virtual core::HandlerId AddConsentChanged(std::function<void(user_agreement::ConsentResult)> handler) = 0;
  virtual bool RemoveConsentChanged(core::HandlerId id) = 0;
  virtual async::Task<void> InitializeAsync(async::CancellationToken token = {}) = 0;
  virtual async::Task<void> ShowConsentFormAsync(async::CancellationToken token = {}) = 0;
  virtual async::Task<bool> ShowConsentFormIfRequiredAsync(async::CancellationToken token = {}) = 0;
  virtual bool CanShowAds() = 0;
  virtual bool CanShowPersonalizedAds() = 0;
  virtual bool IsConsentFormRequired() = 0;
  virtual bool IsConsentFormAvailable() = 0;
};

}  // namespace bc::support::user_agreement
