#include "auth/agent/jwt.h"

#include <vector>

#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/record_text.h"
#include "platform/crypto/base64.h"
#include "support/log/string_extensions.h"

namespace bc::auth {

namespace {

constexpr int kJwtParts = 3;

std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const auto dot = text.find('.', start);
    pieces.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return pieces;
    start = dot + 1;
  }
}

// The bytes read as UTF-8, each invalid sequence replaced by U+FFFD: one bad
// byte in a claim the client ignores must not make the whole payload unreadable.
std::string ReplacingInvalidUtf8(std::string bytes) {
  const std::string quoted = core::Json(std::move(bytes)).dump(-1, ' ', false, core::Json::error_handler_t::replace);
  return core::ParseJson(quoted).get<std::string>();
}

}  // namespace

std::string JwtPayload::ToString() const {
  return core::RecordText("JwtPayload").Member("sub", sub).Member("iat", iat).Member("exp", exp).Finish();
}

JwtPayload ExtractJwtPayload(std::string_view token) {
  if (support::IsBlank(token)) throw InvalidJwtFormatException("must not be null or empty");
  const auto pieces = SplitAtDots(token);
  if (pieces.size() != kJwtParts) throw InvalidJwtFormatException(core::Format("jwt must have {0} parts", kJwtParts));

  core::Json json;
  try {
    json = core::ParseJson(DecodeBase64(pieces[1]));
  } catch (const core::FormatException&) {
    // The parser's message may quote the claims; the reason alone is enough.
    throw core::FormatException("The jwt payload is not valid JSON.");
  }
  if (!json.is_object()) throw core::FormatException("The jwt payload is not a JSON object.");
  JwtPayload payload;
  try {
    core::ReadField(json, "sub", payload.sub);
    core::ReadField(json, "iat", payload.iat);
    core::ReadField(json, "exp", payload.exp);
  } catch (const core::Json::exception&) {
    throw core::FormatException("The jwt payload has a claim of the wrong type.");
  }
  return payload;
}

std::string DecodeBase64(std::string_view text) {
  std::string standard(text);
  for (char& c : standard) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  standard.append((4 - standard.size() % 4) % 4, '=');
  const auto bytes = crypto::Base64Decode(standard);
  if (!bytes) {
    throw core::FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
        "characters, or an illegal character among the padding characters.");
  }
  return ReplacingInvalidUtf8(std::string(bytes->begin(), bytes->end()));
}

}  // namespace bc::auth
