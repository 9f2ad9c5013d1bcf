/*
 * Gives the base of the response records its text and JSON forms.
 */
#include "backend/core/protocol/base_response.h"

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string BaseResponse::ToString() const { return core::RecordText("BaseResponse").Member("errorCode", errorCode).Finish(); }

void to_json(core::Json& json, const BaseResponse& response) {
  // Only a non-object, such as a fresh null value, is replaced; members already written to an
  // object stay.
  if (!json.is_object()) json = core::Json::object();
  WriteMember(json, "errorCode", response.errorCode);
}

void from_json(const core::Json& json, BaseResponse& response) { ReadMember(json, "errorCode", response.errorCode); }

}  // namespace bc::backend
