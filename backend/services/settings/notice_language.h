#pragma once

#include <functional>
#include <string>

namespace bc::backend {

// Where the maintenance notices take the player's language code from. The
// locale provider lives above this library, so the layer that owns it (and
// tests) installs the source; until then the code is "en".
using NoticeLanguageSource = std::function<std::string()>;

// Installs the source; an empty function restores the "en" fallback.
void SetNoticeLanguageSource(NoticeLanguageSource source);
std::string CurrentNoticeLanguage();

}  // namespace bc::backend
