#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/pointer_tap.h"
#include "platform/engine/ui/text_label.h"
#include "support/user_agreement/font_asset_provider.h"
#include "support/user_agreement/localization_service.h"
#include "support/user_agreement/user_agreement_config_asset.h"
#include "support/user_agreement/velmora_consent_state.h"

namespace bc::support::user_agreement {

// The agreement dialog.
class IVelmoraConsentForm {
 public:
  virtual ~IVelmoraConsentForm() = default;
  // Shows the dialog until the player agrees or dismisses it. Cancelling
  // `token` dismisses it and ends the task canceled.
  virtual async::Task<void> ShowAsync(async::CancellationToken token = {}) = 0;
  virtual VelmoraConsentState ConsentState() const = 0;
  virtual void OnSubmit() = 0;
};

// The package's own dialog: a title, two descriptions with tappable policy
// links, an agree button and a full-screen background that dismisses it.
// One live instance, kept across scene changes.
class VelmoraConsentForm : public engine::Component, public IVelmoraConsentForm {
 public:
  static constexpr std::string_view kHighlightColor = "#00a2ff";

  // Scene wiring.
  engine::ObjectRef<engine::TextLabel> title;
  engine::ObjectRef<engine::TextLabel> primaryDescription;
  engine::ObjectRef<engine::TextLabel> secondaryDescription;
  engine::ObjectRef<engine::Button> agreeButton;
  engine::ObjectRef<engine::TextLabel> agreeButtonLabel;
  engine::ObjectRef<engine::PointerTap> background;
  std::shared_ptr<UserAgreementConfigAsset> configAsset;

  // The live dialog; none before the first is made.
  static VelmoraConsentForm* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Initialize(std::shared_ptr<IFontAssetProvider> fonts, std::shared_ptr<ILocalizationService> localization);
  async::Task<void> ShowAsync(async::CancellationToken token = {}) override;
  VelmoraConsentState ConsentState() const override { return consent_state_; }
  void OnSubmit() override;
  bool IsInShowProcess() const { return pending_.has_value(); }
  void UpdateLocalizationUi();

  const std::string& CurrentLanguageCode() const { return current_code_; }

  // "<link=\"address\"><sprite=0 color=#00a2ff><color=#00a2ff>text</color></link>"
  static std::string LinkMarkup(const std::string& address, const std::string& text);

 private:
  async::Task<void> RunShow(async::CancellationToken token);
  void OnClickBackground();
  void Finish(bool agreed);

  VelmoraConsentState consent_state_;
  std::optional<async::TaskCompletionSource<>> pending_;
  std::optional<async::Task<void>> running_show_;
  std::shared_ptr<IFontAssetProvider> fonts_;
  std::shared_ptr<ILocalizationService> localization_;
  std::string current_code_ = "en";
  bool submit_bound_ = false;
};

}  // namespace bc::support::user_agreement
