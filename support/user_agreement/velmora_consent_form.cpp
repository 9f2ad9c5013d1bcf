/*
 * Runs the agreement dialog from waking to answer. Awake claims the single instance slot,
 * Initialize supplies texts, fonts and tap handlers, and ShowAsync starts RunShow, which activates
 * the object and waits on pending_. The button, the background and the caller's token all end in
 * Finish, which stores the answer and completes that wait; RunShow then hides the dialog.
 * Destroying the dialog completes the wait too, so no caller is left hanging.
 */
#include "support/user_agreement/velmora_consent_form.h"

#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

namespace {

using Log = UserAgreementVLog;

engine::ObjectRef<VelmoraConsentForm>& InstanceSlot() {
  static engine::ObjectRef<VelmoraConsentForm> instance;
  return instance;
}

const core::StaticReset reset_instance{"support.user_agreement.form", [] { InstanceSlot().Reset(); }};

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop: with "x" to "xx", "x-x" becomes "xx-x", the search goes on at 2, and the result is
// "xx-xx". An empty search text would match at every position without end, hence the early return.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  if (from.empty()) return;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

engine::GameObject& RootOf(engine::GameObject& object) {
  engine::GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  return *root;
}

}  // namespace

VelmoraConsentForm* VelmoraConsentForm::Instance() { return InstanceSlot().Get(); }

void VelmoraConsentForm::Awake() {
  auto& instance = InstanceSlot();
  // The first dialog to wake keeps the slot; a later one destroys its own game object and leaves
  // the slot alone.
  if (instance && instance.Get() != this) {
    engine::SceneManager::Destroy(gameObject());
    return;
  }
  instance = engine::ObjectRef<VelmoraConsentForm>(this);
  engine::SceneManager::DontDestroyOnLoad(RootOf(gameObject()));
}

void VelmoraConsentForm::Start() {
  Log::Debug("Instantiated VelmoraConsentForm");
  // A show may already be running when Start is called; hiding the object then would leave its
  // caller waiting on an invisible dialog.
  if (!IsInShowProcess()) gameObject().SetActive(false);
}

void VelmoraConsentForm::OnDestroy() {
  // A duplicate that is being destroyed must not clear the slot of the live dialog.
  if (InstanceSlot().Get() == this) InstanceSlot().Reset();
  if (pending_) {
    // Completing the source can resume RunShow, which resets pending_, so the call goes through a
    // copy.
    const auto pending = *pending_;
    pending.TrySetResult();
  }
}

void VelmoraConsentForm::Initialize(std::shared_ptr<IFontAssetProvider> fonts,
                                    std::shared_ptr<ILocalizationService> localization) {
  if (!configAsset) configAsset = UserAgreementConfigAsset::GetOrLoad();
  if (!configAsset) {
    Log::Warning("UserAgreementConfigAsset was not found; the dialog uses the default texts and addresses.");
    configAsset = std::make_shared<UserAgreementConfigAsset>();
    configAsset->OnCreate();
  }
  fonts_ = std::move(fonts);
  localization_ = std::move(localization);
  // The handlers hold an object reference and look the form up at each tap, so a tap after the
  // form is gone does nothing.
  engine::ObjectRef<VelmoraConsentForm> self(this);
  // Add appends a handler, so without the flag a second Initialize would submit twice per tap. The
  // background replaces its handlers and needs no flag.
  if (!submit_bound_ && agreeButton) {
    agreeButton->onClick.Add([self] {
      if (auto* form = self.Get()) form->OnSubmit();
    });
    submit_bound_ = true;
  }
  if (background) {
    background->ReplaceHandlers([self](const engine::PointerEventData&) {
      if (auto* form = self.Get()) form->OnClickBackground();
    });
  }
  UpdateLocalizationUi();
}

std::string VelmoraConsentForm::LinkMarkup(const std::string& address, const std::string& text) {
  const std::string color(kHighlightColor);
  return "<link=\"" + address + "\"><sprite=0 color=" + color + "><color=" + color + ">" + text + "</color></link>";
}

void VelmoraConsentForm::UpdateLocalizationUi() {
  const std::string code = localization_ ? localization_->GetLocalizationCode() : std::string("en");
  // The code is kept as reported, not as resolved: for "fr" the texts are those of "en" but
  // current_code_ is "fr", so the next show sees no change and does not rebuild them.
  current_code_ = code;
  const std::string chosen = VelmoraConsentLocalizationText::IsKnownCode(code) ? code : std::string("en");
  VelmoraConsentLocalizationText texts = VelmoraConsentLocalizationText::Default(chosen);
  if (configAsset) {
    if (const auto* configured = configAsset->FindLocalizationText(chosen)) texts = *configured;
  }
  const engine::FontAssetHandle font = fonts_ ? fonts_->GetFontAsset(chosen) : nullptr;
  // Without a font for the language the labels keep the one they have.
  if (font) {
    for (auto* label : {title.Get(), primaryDescription.Get(), secondaryDescription.Get(), agreeButtonLabel.Get()}) {
      if (label != nullptr) label->font = font;
    }
  }
  if (auto* label = title.Get()) label->text = texts.title;
  if (auto* label = primaryDescription.Get()) {
    std::string text = texts.primaryDesc;
    const std::string terms = configAsset ? configAsset->TermsOfServiceUri : std::string();
    const std::string privacy = configAsset ? configAsset->PrivacyPolicyUri : std::string();
    ReplaceAll(text, VelmoraConsentLocalizationText::kTermsOfServicePlaceholder, LinkMarkup(terms, texts.termsOfService));
    ReplaceAll(text, VelmoraConsentLocalizationText::kPrivacyPolicyPlaceholder, LinkMarkup(privacy, texts.privacyPolicy));
    label->text = text;
  }
  if (auto* label = secondaryDescription.Get()) label->text = texts.secondaryDesc;
  if (auto* label = agreeButtonLabel.Get()) {
    label->text = "<color=" + std::string(kHighlightColor) + ">" + texts.consentButton + "</color>";
  }
}

async::Task<void> VelmoraConsentForm::ShowAsync(async::CancellationToken token) {
  // running_show_ keeps its finished task after a show, so pending_ is what tells whether a show
  // is still open.
  if (pending_ && running_show_) {
    // A second show must not report a state this player did not give now:
    // it waits for the pending show and leaves its result in ConsentState.
    Log::Debug("VelmoraConsentForm is already in show process");
    const async::Task<void> running = *running_show_;
    try {
      co_await running;
    } catch (const core::OperationCanceledException&) {
    }
    co_return;
  }
  running_show_ = RunShow(std::move(token));
  const async::Task<void> running = *running_show_;
  co_await running;
}

async::Task<void> VelmoraConsentForm::RunShow(async::CancellationToken token) {
  pending_.emplace();
  const async::Task<void> answered = pending_->GetTask();
  bool canceled_by_caller = false;
  {
    // The callback refers to a local variable, so the registration ends with this block, before
    // that variable does.
    const auto registration = token.Register([this, &canceled_by_caller] {
      canceled_by_caller = true;
      Finish(false);
    });
    if (localization_ && localization_->GetLocalizationCode() != current_code_) UpdateLocalizationUi();
    // If the token's callback already ran while registering, the wait is complete and the dialog
    // is never activated.
    if (!answered.IsCompleted()) gameObject().SetActive(true);
    co_await answered;
  }
  if (!IsDestroyed()) gameObject().SetActive(false);
  pending_.reset();
  // Thrown last, so that a cancelled show is hidden and cleared like an answered one. The flag
  // tells it from a background tap, which also finishes with false.
  if (canceled_by_caller) throw core::OperationCanceledException("The operation was canceled.");
}

void VelmoraConsentForm::OnSubmit() { Finish(true); }

void VelmoraConsentForm::OnClickBackground() {
  Log::Debug("clicked background");
  Finish(false);
}

void VelmoraConsentForm::Finish(bool agreed) {
  // The answer is stored before the wait completes, because the resumed caller reads ConsentState
  // at once.
  consent_state_ = VelmoraConsentState{agreed, LocalNowWithOffset()};
  if (!pending_) return;
  // The show resumes inside TrySetResult and clears pending_: complete through a copy.
  const auto pending = *pending_;
  pending.TrySetResult();
}

}  // namespace bc::support::user_agreement
