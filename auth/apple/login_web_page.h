#pragma once

#include <string>

namespace bc::auth::apple::LoginWebPage {

// The page the web view loads first: a spinner, then Apple's web sign-in in
// the same view. "{{clientId}}", "{{redirectUri}}" and "{{state}}" of the
// fixed text are replaced as they are (no escaping); UTF-8 bytes.
std::string HtmlContent(const std::string& clientId, const std::string& redirectUri, const std::string& state);

// The fixed text with its placeholders.
const std::string& Template();

}  // namespace bc::auth::apple::LoginWebPage
