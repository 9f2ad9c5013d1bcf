/*
 * Builds the default agreement dialog in code and registers it as a resource template. The builder
 * creates the object tree first and then adds the form and points its references at the finished
 * widgets. Labels are left without text and taps without handlers; VelmoraConsentForm::Initialize
 * supplies both, so it has to run before the dialog is shown.
 */
#include "support/user_agreement/velmora_consent_form_template.h"

#include "platform/engine/resources.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/object_template.h"
#include "platform/engine/ui/pointer_tap.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text_label.h"
#include "support/user_agreement/tmp_text_link_opener.h"
#include "support/user_agreement/velmora_consent_form.h"

namespace bc::support::user_agreement {

namespace {

// Only labels made with with_links get a tap component and a link opener; the title and the
// button's label carry no links and go without.
engine::TextLabel& AddText(engine::GameObject& parent, std::string name, bool with_links) {
  auto& object = parent.AddChild(std::move(name));
  object.AddComponent<engine::RectTransform>();
  auto& label = object.AddComponent<engine::TextLabel>();
  if (with_links) {
    object.AddComponent<engine::PointerTap>();
    object.AddComponent<TmpTextLinkOpener>();
  }
  return label;
}

}  // namespace

std::shared_ptr<engine::GameObject> BuildVelmoraConsentFormTemplate() {
  auto root = engine::GameObject::Create(std::string(kVelmoraConsentFormResource));
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::CanvasScaler>();
  root->AddComponent<engine::RectTransform>();

  auto& background = root->AddChild("Background");
  background.AddComponent<engine::RectTransform>().Stretch();
  background.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};
  // This tap component becomes the form's background reference, whose handler dismisses the
  // dialog. The panel gets none of its own.
  auto& tap = background.AddComponent<engine::PointerTap>();

  auto& panel = root->AddChild("Panel");
  panel.AddComponent<engine::RectTransform>().SetSizeDelta({900, 700});
  panel.AddComponent<engine::Image>();
  auto& title = AddText(panel, "Title", false);
  auto& primary = AddText(panel, "PrimaryDescription", true);
  auto& secondary = AddText(panel, "SecondaryDescription", true);
  auto& button_object = panel.AddChild("AgreeButton");
  button_object.AddComponent<engine::RectTransform>();
  button_object.AddComponent<engine::Image>();
  auto& button = button_object.AddComponent<engine::Button>();
  auto& button_label = AddText(button_object, "Label", false);

  // Added after the widgets, so each reference can be set to an existing component. The form skips
  // a reference that is empty, so a widget not wired here would stay blank or unresponsive without
  // an error.
  auto& form = root->AddComponent<VelmoraConsentForm>();
  form.title = engine::ObjectRef<engine::TextLabel>(&title);
  form.primaryDescription = engine::ObjectRef<engine::TextLabel>(&primary);
  form.secondaryDescription = engine::ObjectRef<engine::TextLabel>(&secondary);
  form.agreeButton = engine::ObjectRef<engine::Button>(&button);
  form.agreeButtonLabel = engine::ObjectRef<engine::TextLabel>(&button_label);
  form.background = engine::ObjectRef<engine::PointerTap>(&tap);
  return root;
}

void EnsureVelmoraConsentFormTemplate() {
  // A template already registered under this name wins, which lets a custom dialog replace the
  // default and makes repeated calls harmless.
  if (engine::Resources::Load<engine::ObjectTemplate>(kVelmoraConsentFormResource)) return;
  engine::Resources::Register(kVelmoraConsentFormResource, [] {
    return std::make_shared<engine::ObjectTemplate>(&BuildVelmoraConsentFormTemplate);
  });
}

}  // namespace bc::support::user_agreement
