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

namespace {

constexpr auto login_fields =
    std::tuple{JsonField("context", &LoginRequest::context), JsonField("clientEnv", &LoginRequest::clientEnv),
               JsonField("userData", &LoginRequest::userData)};
constexpr auto result_fields =
    std::tuple{JsonField("response", &AccountResult::response), JsonField("context", &AccountResult::context)};

}  // namespace

void to_json(core::Json& json, const LoginRequest& request) { WriteFields(json, request, login_fields); }
void from_json(const core::Json& json, LoginRequest& request) { ReadFields(json, request, login_fields); }
void to_json(core::Json& json, const AccountResult& result) { WriteFields(json, result, result_fields); }
void from_json(const core::Json& json, AccountResult& result) { ReadFields(json, result, result_fields); }

}  // namespace bc::backend
