#include "backend/core/protocol/login_records.h"

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"

namespace bc::backend {

std::string LoginRequest::ToString() const {
  return core::RecordText("LoginRequest")
      .Member("context", context)
      .Member("clientEnv", clientEnv)
      .Member("userData", userData)
      .Finish();
}

std::string AccountResult::ToString() const {
  return core::RecordText("AccountResult").Member("response", response).Member("context", context).Finish();
}

void to_json(core::Json& json, const LoginRequest& request) {
  json = core::Json::object();
  WriteMember(json, "context", request.context);
  WriteMember(json, "clientEnv", request.clientEnv);
  WriteMember(json, "userData", request.userData);
}

void from_json(const core::Json& json, LoginRequest& request) {
  ReadMember(json, "context", request.context);
  ReadMember(json, "clientEnv", request.clientEnv);
  ReadMember(json, "userData", request.userData);
}

void to_json(core::Json& json, const AccountResult& result) {
  json = core::Json::object();
  WriteMember(json, "response", result.response);
  WriteMember(json, "context", result.context);
}

void from_json(const core::Json& json, AccountResult& result) {
  ReadMember(json, "response", result.response);
  ReadMember(json, "context", result.context);
}

}  // namespace bc::backend
