#pragma once

#include <map>
#include <string>
#include <utility>

namespace bc::support::web_view {

using CommandParameters = std::map<std::string, std::string>;

// A page-to-game command: {"type": key, "value": {name: value, ...}}. Each
// member of "value" becomes a parameter with its value as text; a "value"
// that is not an object gives no parameters. Text that is not such JSON
// raises FormatException.
std::pair<std::string, CommandParameters> ParseCommandMessage(const std::string& message);

// Decodes the %XX escapes of an address; text with a broken escape stays as it is.
std::string UnEscape(const std::string& text);

// The text of a page message or an address fit for the log: the values of
// members and query parameters whose names speak of tokens, codes,
// credentials, passwords or secrets are replaced by "***".
std::string MaskMessageForLog(const std::string& message);
std::string MaskUrlForLog(const std::string& url);

// "scheme://host[:port]" of an absolute address, lower-cased; empty when it has none.
std::string OriginOf(const std::string& url);

// The trimmed address as an absolute address in normal form; FormatException when it is not one.
std::string NormalizeAbsoluteUrl(const std::string& url);

}  // namespace bc::support::web_view
