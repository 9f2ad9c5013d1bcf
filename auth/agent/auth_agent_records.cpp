#include "auth/agent/auth_agent_records.h"

#include "auth/agent/reissue_records.h"
#include "platform/core/record_text.h"

namespace bc::auth {

namespace {

template <typename T>
std::string ListText(const std::vector<T>& items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ", ";
    text += items[i].ToString();
  }
  return text + "]";
}

std::string LinkedPlatformText(const LinkedPlatformDto& dto) {
  return core::RecordText("LinkedPlatformDto").Member("platformType", dto.platformType).Finish();
}

const char* LinkStateName(PlatformLinkState state) {
  switch (state) {
    case PlatformLinkState::GuestOnly:
      return "GuestOnly";
    case PlatformLinkState::ExternalIdProvider:
      return "ExternalIdProvider";
    case PlatformLinkState::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace

std::string AuthenticateResult::ToString() const {
  // The id token is a credential: its value stays out of the text.
  return core::RecordText("AuthenticateResult")
      .Member("ResultCode", ResultCode)
      .Member("AccountId", AccountId)
      .Member("IsNewAccount", IsNewAccount)
      .Member("Success", Success())
      .Finish();
}

std::string DuplicatedAccountInfo::ToString() const {
  return core::RecordText("DuplicatedAccountInfo").Member("AccountId", AccountId).Member("LinkedAt", LinkedAt).Finish();
}

std::string LinkPlatformResult::ToString() const {
  return core::RecordText("LinkPlatformResult")
      .Member("Success", Success)
      .Member("ResultCode", ResultCode)
      .Member("DuplicatedAccountInfo", DuplicatedAccountInfo)
      .Finish();
}

std::string PlatformTransferResult::ToString() const {
  return core::RecordText("PlatformTransferResult").Member("Success", Success).Member("ResultCode", ResultCode).Finish();
}

std::string UnlinkPlatformResult::ToString() const {
  return core::RecordText("UnlinkPlatformResult").Member("Success", Success).Member("ResultCode", ResultCode).Finish();
}

std::string FetchDeviceAccountsResult::DeviceAccount::ToString() const {
  return core::RecordText("DeviceAccount")
      .Member("Uuid", Uuid)
      .Member("AccountId", AccountId)
      .Member("CreatedAt", CreatedAt)
      .Finish();
}

std::string FetchDeviceAccountsResult::ToString() const {
  return core::RecordText("FetchDeviceAccountsResult")
      .Member("Success", Success)
      .Member("ResultCode", ResultCode)
      .Member("DeviceAccounts", ListText(DeviceAccounts))
      .Finish();
}

std::string FetchLinkedPlatformListResult::ToString() const {
  std::string list = "[";
  for (std::size_t i = 0; i < LinkedPlatformList.size(); ++i) {
    if (i > 0) list += ", ";
    list += LinkedPlatformText(LinkedPlatformList[i]);
  }
  list += "]";
  return core::RecordText("FetchLinkedPlatformListResult")
      .Member("Success", Success)
      .Member("ResultCode", ResultCode)
      .Member("LinkState", std::string_view(LinkStateName(LinkState)))
      .Member("LinkedPlatformList", list)
      .Finish();
}

std::string LinkPlatformOptions::ToString() const {
  return core::RecordText("LinkPlatformOptions")
      .Member("EnableLogoutPlatformsOnLinkFailure", EnableLogoutPlatformsOnLinkFailure)
      .Finish();
}

std::string ReissueAuthTokenOptions::ToString() const {
  // Token values stay out of the text; only whether a triple was given.
  return core::RecordText("ReissueAuthTokenOptions")
      .Member("UseNextSessionId", UseNextSessionId)
      .Member("HasAuthToken", !(AuthToken == auth::AuthToken{}))
      .Member("MinRemainingExpiration", MinRemainingExpiration)
      .Finish();
}

ReissueAuthTokenResult ReissueAuthTokenResult::CreateFailed(std::int32_t resultCode) {
  return ReissueAuthTokenResult{false, resultCode, "", "", "", auth::AuthToken{}};
}

std::string ReissueAuthTokenResult::ToString() const {
  return core::RecordText("ReissueAuthTokenResult").Member("Success", Success).Member("ResultCode", ResultCode).Finish();
}

}  // namespace bc::auth
