#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "auth/agent/client/auth_client_dto.h"
#include "platform/core/date_time.h"

namespace bc::auth {

// What a sign-in at the auth server gave; no token but the id token.
struct AuthenticateResult {
  std::int32_t ResultCode = -1;
  std::string AccountId;
  std::string IdToken;
  bool IsNewAccount = false;

  bool Success() const { return ResultCode == 0; }
  std::string ToString() const;
  friend bool operator==(const AuthenticateResult&, const AuthenticateResult&) = default;
};

// The account that already holds a platform a link asked for.
struct DuplicatedAccountInfo {
  std::string AccountId;
  core::DateTime LinkedAt;

  std::string ToString() const;
  friend bool operator==(const DuplicatedAccountInfo&, const DuplicatedAccountInfo&) = default;
};

struct LinkPlatformResult {
  bool Success = false;
  std::int32_t ResultCode = -1;
  auth::DuplicatedAccountInfo DuplicatedAccountInfo;

  // The server refused because another account holds the platform.
  bool HasDuplicatedAccountInfo() const { return ResultCode == 401; }
  std::string ToString() const;
  friend bool operator==(const LinkPlatformResult&, const LinkPlatformResult&) = default;
};

struct PlatformTransferResult {
  bool Success = false;
  std::int32_t ResultCode = -1;

  std::string ToString() const;
  friend bool operator==(const PlatformTransferResult&, const PlatformTransferResult&) = default;
};

struct UnlinkPlatformResult {
  bool Success = false;
  std::int32_t ResultCode = -1;

  std::string ToString() const;
  friend bool operator==(const UnlinkPlatformResult&, const UnlinkPlatformResult&) = default;
};

struct FetchDeviceAccountsResult {
  // An account made on this device.
  struct DeviceAccount {
    std::string Uuid;
    std::string AccountId;
    core::DateTime CreatedAt;

    std::string ToString() const;
    friend bool operator==(const DeviceAccount&, const DeviceAccount&) = default;
  };

  bool Success = false;
  std::int32_t ResultCode = -1;
  std::vector<DeviceAccount> DeviceAccounts;

  bool HasDeviceAccount() const { return Success && !DeviceAccounts.empty(); }
  std::string ToString() const;
  friend bool operator==(const FetchDeviceAccountsResult&, const FetchDeviceAccountsResult&) = default;
};

enum class PlatformLinkState : std::int32_t { Unknown = 0, GuestOnly = 1, ExternalIdProvider = 2 };

struct FetchLinkedPlatformListResult {
  bool Success = false;
  std::int32_t ResultCode = -1;
  PlatformLinkState LinkState = PlatformLinkState::Unknown;
  std::vector<LinkedPlatformDto> LinkedPlatformList;

  std::string ToString() const;
  friend bool operator==(const FetchLinkedPlatformListResult&, const FetchLinkedPlatformListResult&) = default;
};

// How a link behaves when the server refuses it.
struct LinkPlatformOptions {
  // Sign the provider just used out again.
  bool EnableLogoutPlatformsOnLinkFailure = true;

  std::string ToString() const;
  friend bool operator==(const LinkPlatformOptions&, const LinkPlatformOptions&) = default;
};

}  // namespace bc::auth
