#pragma once

#include <functional>
#include <vector>

#include "platform/sdk/consent/consent_sdk.h"

namespace bc::sdk::consent {

// How the stand-in answers a request that has a callback.
enum class AnswerMode {
  Immediately,  // calls back inside the request
  Later,        // keeps the callback until the driver answers it
  Never,        // drops the callback unanswered
};

// The headless stand-in of the SDK: its answers are scripted, its requests journaled.
class FakeConsentSdk : public IConsentSdk {
 public:
  struct Script {
    AnswerMode answer_mode = AnswerMode::Immediately;
    ConsentStatus status = ConsentStatus::NotRequired;  // given to Initialize's callback
    bool gdpr_applied = false;
    bool can_show_ads = true;
    bool can_show_personalized_ads = true;
    bool form_required = false;
    bool form_available = false;
    bool form_shown = false;  // the answer of ShowConsentFormIfRequired
  };

  Script script;

  void SetDebugLogging(bool enabled) override;
  void Initialize(std::function<void(ConsentStatus)> on_complete) override;
  bool IsGdprApplied() const override { return script.gdpr_applied; }
  bool CanShowAds() const override { return script.can_show_ads; }
  bool CanShowPersonalizedAds() const override { return script.can_show_personalized_ads; }
  bool IsConsentFormRequired() const override { return script.form_required; }
  bool IsConsentFormAvailable() const override { return script.form_available; }
  void ShowConsentForm(std::function<void()> on_complete) override;
  void ShowConsentFormIfRequired(std::function<void(bool shown)> on_complete) override;
  void SetStatusChangedCallback(std::function<void()> callback) override;

  // Journal.
  int initialize_calls = 0;
  int show_form_calls = 0;
  int show_form_if_required_calls = 0;
  std::vector<bool> debug_logging_settings;

 private:
  friend class ConsentSdkDriver;
  std::vector<std::function<void(ConsentStatus)>> pending_initialize_;
  std::vector<std::function<void()>> pending_show_;
  std::vector<std::function<void(bool)>> pending_show_if_required_;
  std::function<void()> status_changed_;
};

// What tests do to the stand-in: answer its held requests and fire its callbacks.
class ConsentSdkDriver {
 public:
  explicit ConsentSdkDriver(FakeConsentSdk& sdk) : sdk_(sdk) {}

  std::size_t PendingInitializeCount() const { return sdk_.pending_initialize_.size(); }
  std::size_t PendingShowCount() const {
    return sdk_.pending_show_.size() + sdk_.pending_show_if_required_.size();
  }
  bool HasStatusChangedCallback() const { return static_cast<bool>(sdk_.status_changed_); }

  // Answers every held start-up request with `status` (and keeps it as the script's status).
  void CompleteInitialize(ConsentStatus status);
  // Answers every held show request; `shown` goes to the show-if-required ones.
  void CompleteShowForms(bool shown);
  // The SDK's status changed (the script tells the new flags).
  void FireStatusChanged();

 private:
  FakeConsentSdk& sdk_;
};

}  // namespace bc::sdk::consent
