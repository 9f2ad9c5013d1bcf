/*
 * Looks up texts in the current language and fills labels with them, setting the font along with
 * the text. SetLocal takes a key and SetFont a finished message; both read the font at the time of
 * the call, so labels need filling again after a language change.
 */
#include "shell/UI/localization_text.h"

#include "data/localisation/v_localization.h"

namespace bc::shell {

std::string LocalizationText::GetLocalText(std::string_view id) {
  if (id.empty()) return {};
  return data::VLocalization::GetCurrentLanguageString(id);
}

std::optional<std::string> LocalizationText::GetLocalText(std::string_view id,
                                                          std::span<const core::FormatArg> args) {
  return data::VLocalization::GetCurrentLanguageStringFormat(id, args);
}

void LocalizationText::SetLocal(engine::TextLabel& text, std::string_view id) {
  text.font = data::VLocalization::GetFontAsset();
  text.text = GetLocalText(id);
}

void LocalizationText::SetFont(engine::TextLabel& text, std::string_view message) {
  text.font = data::VLocalization::GetFontAsset();
  text.text = std::string(message);
}

}  // namespace bc::shell
