/*
 * Turns the texts exchanged with a web page into forms the game can use or log. Commands are
 * parsed from JSON into a key and text parameters; addresses are decoded, reduced to their origin
 * or normalised. The two masking functions share one name test and work on a parsed copy, so the
 * caller's text is not changed.
 */
#include "support/web_view/web_view_message.h"

#include <boost/url/parse.hpp>
#include <boost/url/pct_string_view.hpp>
#include <boost/url/url.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"

namespace bc::support::web_view {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Matches a mark anywhere in the lower-cased name, so "accessToken" counts, and so does "zipCode".
bool IsSecretName(std::string_view name) {
  static constexpr std::array<std::string_view, 5> kMarks = {"token", "code", "credential", "password", "secret"};
  const std::string lower = Lower(name);
  return std::any_of(kMarks.begin(), kMarks.end(), [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

// Edits the tree in place, descending through objects and arrays. {"id":7,"authCode":42} becomes
// {"id":7,"authCode":"***"}: a masked number turns into text.
void MaskJson(core::Json& json) {
  if (json.is_object()) {
    for (auto& [name, value] : json.items()) {
      if (IsSecretName(name) && !value.is_object() && !value.is_array()) {
        value = "***";
      } else {
        MaskJson(value);
      }
    }
  } else if (json.is_array()) {
    for (auto& element : json) MaskJson(element);
  }
}

std::string Trim(const std::string& text) { return std::string(core::detail::TrimBlanks(text)); }

}  // namespace

std::pair<std::string, CommandParameters> ParseCommandMessage(const std::string& message) {
  const core::Json json = core::ParseJson(message);
  if (!json.is_object()) throw core::FormatException("A page command is a JSON object.");
  auto type = json.find("type");
  if (type == json.end() || !type->is_string()) throw core::FormatException("A page command needs a text \"type\".");
  CommandParameters parameters;
  if (auto value = json.find("value"); value != json.end() && value->is_object()) {
    for (const auto& [name, member] : value->items()) {
      // Text is taken without its JSON quotes; other kinds keep their JSON spelling, so 5 gives
      // "5" and true gives "true".
      parameters[name] = member.is_string() ? member.get<std::string>() : member.dump();
    }
  }
  return {type->get<std::string>(), std::move(parameters)};
}

std::string UnEscape(const std::string& text) {
  auto view = boost::urls::make_pct_string_view(text);
  if (!view) return text;
  return view->decode();
}

std::string MaskMessageForLog(const std::string& message) {
  try {
    core::Json json = core::ParseJson(message);
    MaskJson(json);
    return json.dump();
  } catch (const std::exception&) {
    // Names cannot be told from values here, so just the size is reported.
    return "<" + std::to_string(message.size()) + " bytes that are not JSON>";
  }
}

std::string MaskUrlForLog(const std::string& url) {
  auto parsed = boost::urls::parse_uri_reference(url);
  if (!parsed) return url;
  boost::urls::url copy(*parsed);
  auto params = copy.params();
  for (auto it = params.begin(); it != params.end(); ++it) {
    const auto param = *it;
    // Replacing a value edits the address buffer, so the loop goes on from the iterator that set
    // returns. A parameter without "=" has nothing to hide and is skipped.
    if (IsSecretName(param.key) && param.has_value) it = params.set(it, "***");
  }
  // The name test covers query parameters alone, so the fragment is dropped whole.
  copy.remove_fragment();
  return std::string(copy.buffer());
}

std::string OriginOf(const std::string& url) {
  auto parsed = boost::urls::parse_uri(url);
  // An address such as "about:blank" has a scheme but no authority, and a file address may have an
  // empty host; both give the empty origin.
  if (!parsed || !parsed->has_authority() || parsed->host().empty()) return {};
  std::string origin = Lower(parsed->scheme()) + "://" + Lower(parsed->host());
  if (parsed->has_port()) {
    origin += ':';
    origin += parsed->port();
  }
  return origin;
}

std::string NormalizeAbsoluteUrl(const std::string& url) {
  const std::string trimmed = Trim(url);
  auto parsed = boost::urls::parse_uri(trimmed);
  if (!parsed) throw core::FormatException("Invalid URI: The format of the URI could not be determined.");
  boost::urls::url normal(*parsed);
  normal.normalize_scheme();
  normal.normalize_authority();
  if (normal.has_authority() && normal.path().empty()) normal.set_path_absolute(true);
  return std::string(normal.buffer());
}

}  // namespace bc::support::web_view
