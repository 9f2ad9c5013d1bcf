#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene/game_object.h"

namespace bc::support::user_agreement {

// The resource name of the dialog's template.
inline constexpr std::string_view kVelmoraConsentFormResource = "VelmoraConsentForm";

// The default dialog: a background, a title, two descriptions (with link
// openers), an agree button with its label; the form wired to them.
std::shared_ptr<engine::GameObject> BuildVelmoraConsentFormTemplate();

// Registers the default template under kVelmoraConsentFormResource unless a
// template is registered there already.
void EnsureVelmoraConsentFormTemplate();

}  // namespace bc::support::user_agreement
