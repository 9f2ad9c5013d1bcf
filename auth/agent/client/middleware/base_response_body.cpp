#include "auth/agent/client/middleware/base_response_body.h"

#include "platform/core/errors.h"

namespace bc::auth {

void from_json(const core::Json& json, BaseResponseBody& body) {
  body = BaseResponseBody{};
  if (json.is_null()) return;
  if (!json.is_object()) throw core::FormatException("The answer is not a JSON object.");
  core::ReadField(json, "resultCode", body.resultCode);
  core::ReadField(json, "code", body.code);
}

}  // namespace bc::auth
