/*
 * Applies the font, material and text of a language to a single label. The base class handles
 * fonts and materials, and the derived class adds the text of a key. An empty code stands for the
 * current language throughout the base class. IsOtherLanguage marks a label pinned to a given
 * language, which Start and the global refresh then leave alone until a plain SetText releases it.
 */
#include "data/localisation/localization_text.h"

#include "data/localisation/replace_all.h"
#include "data/localisation/v_localization.h"
#include "platform/engine/scene/game_object.h"

namespace bc::data {

namespace {

std::string OrCurrent(std::string_view code) {
  return code.empty() ? VLocalization::CurrentLanguage() : std::string(code);
}

}  // namespace

// Looks the label up again as long as the reference is null, and can still return null when the
// object has none.
engine::TextLabel* BaseTMPFont::Label() {
  if (Text.Get() == nullptr) Text = engine::ObjectRef<engine::TextLabel>(gameObject().GetComponent<engine::TextLabel>());
  return Text.Get();
}

void BaseTMPFont::Start() {
  SetMaterial("");
  SetFont("");
}

void BaseTMPFont::SetFont(std::string_view code) {
  engine::TextLabel* label = Text.Get();
  // A reference to a label under a different parent is not this component's own, so it is replaced
  // by the label on the same object.
  if (label == nullptr || label->gameObject().parent() != gameObject().parent()) {
    Text = engine::ObjectRef<engine::TextLabel>(gameObject().GetComponent<engine::TextLabel>());
    label = Text.Get();
  }
  // Tested after the lookup, so the reference is corrected even for a label that keeps its font.
  if (label == nullptr || IsPreserve) return;
  label->font = VLocalization::GetFontAsset(OrCurrent(code));
}

void BaseTMPFont::SetMaterial(std::string_view code) {
  if (IsPreserve || !IsCustomMaterial) return;
  engine::TextLabel* label = Label();
  if (label == nullptr) return;
  // When no material matches, the label keeps the one it has.
  if (auto material = VLocalization::GetFontMaterial(selectMaterialNames, OrCurrent(code))) {
    label->fontSharedMaterial = material;
  }
}

void LocalizationText::Start() {
  // A label set to another language before it started keeps that language's font.
  if (IsOtherLanguage) return;
  BaseTMPFont::Start();
  // Start fills in the text at most once; later changes arrive through SetText.
  if (_isPrefabInitialized) return;
  if (IsLocNotSetting()) SetText();
  _isPrefabInitialized = true;
}

// Tells Start whether it may write the text. With "Level {0}" remembered and "Level 5" on the
// label, the placeholder makes this false, so the filled-in text is not overwritten by the raw
// one.
bool LocalizationText::IsLocNotSetting() {
  if (_loc.empty()) return true;
  const engine::TextLabel* label = Label();
  if ((label != nullptr && _loc == label->text) || _loc.find("{0}") != std::string::npos) return false;
  return _loc.find("{1}") == std::string::npos;
}

bool LocalizationText::IsNullOrEmpty() {
  const engine::TextLabel* label = Label();
  return label == nullptr || label->text.empty();
}

void LocalizationText::SetText() {
  // Without any fonts the localisation asset is not usable yet, so the label's text and its pinned
  // state stay untouched.
  if (VLocalization::FontAssets().empty()) return;
  engine::TextLabel* label = Label();
  _loc = VLocalization::GetCurrentLanguageString(StringId);
  if (label != nullptr) {
    if (_loc.empty()) {
      // An empty result shows the id itself instead of a blank label.
      label->text = StringId;
    } else {
      // The table holds line breaks as a backslash followed by n; the label needs the real
      // character.
      _loc = ReplaceAll(_loc, "\\n", "\n");
      label->text = _loc;
    }
  }
  IsOtherLanguage = false;
}

void LocalizationText::SetText(std::string_view key) {
  StringId = std::string(key);
  SetText();
}

// Pins the label to the given language. The remembered text is not updated, so LastShown still
// gives the last one set for the current language.
void LocalizationText::SetText(std::string_view key, std::string_view code) {
  StringId = std::string(key);
  engine::TextLabel* label = Label();
  if (label != nullptr) {
    label->font = VLocalization::GetFontAsset(code);
    if (IsCustomMaterial) label->fontSharedMaterial = VLocalization::GetFontMaterial(selectMaterialNames, code);
    const std::string text = VLocalization::GetLanguageString(key, code);
    label->text = text.empty() ? std::string(key) : text;
  }
  IsOtherLanguage = true;
}

}  // namespace bc::data
