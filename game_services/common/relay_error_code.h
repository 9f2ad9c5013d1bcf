/*
 * Names the results of relay and matchmaking operations as plain 32-bit integers, so a received
 * code can be compared without a cast and a code with no name here still fits the same type.
 */
#pragma once

#include <cstdint>

namespace bc::game_services::RelayErrorCode {

// The operation results the relay and matchmaking service reports; the
// values are the service's own.
inline constexpr std::int32_t Ok = 0;
// Failures lie on both sides of zero, -3 to -1 here and 32741 to 32767 below, so success is tested
// by equality with Ok and not by sign.
inline constexpr std::int32_t OperationNotAllowedInCurrentState = -3;
inline constexpr std::int32_t InvalidOperation = -2;
inline constexpr std::int32_t InternalServerError = -1;
inline constexpr std::int32_t InvalidAuthentication = 32767;
inline constexpr std::int32_t GameIdAlreadyExists = 32766;
inline constexpr std::int32_t GameFull = 32765;
inline constexpr std::int32_t GameClosed = 32764;
// The run has gaps: 32763, 32759 and 32754 carry no name, so a value cannot be worked out by
// counting down from its neighbour.
inline constexpr std::int32_t ServerFull = 32762;
inline constexpr std::int32_t UserBlocked = 32761;
inline constexpr std::int32_t NoRandomMatchFound = 32760;
inline constexpr std::int32_t GameDoesNotExist = 32758;
inline constexpr std::int32_t MaxCcuReached = 32757;
inline constexpr std::int32_t InvalidRegion = 32756;
inline constexpr std::int32_t CustomAuthenticationFailed = 32755;
inline constexpr std::int32_t AuthenticationTicketExpired = 32753;
inline constexpr std::int32_t PluginReportedError = 32752;
inline constexpr std::int32_t PluginMismatch = 32751;
inline constexpr std::int32_t JoinFailedPeerAlreadyJoined = 32750;
inline constexpr std::int32_t JoinFailedFoundInactiveJoiner = 32749;
inline constexpr std::int32_t JoinFailedWithRejoinerNotFound = 32748;
inline constexpr std::int32_t JoinFailedFoundExcludedUserId = 32747;
inline constexpr std::int32_t JoinFailedFoundActiveJoiner = 32746;
inline constexpr std::int32_t HttpLimitReached = 32745;
inline constexpr std::int32_t ExternalHttpCallFailed = 32744;
inline constexpr std::int32_t OperationLimitReached = 32743;
inline constexpr std::int32_t SlotError = 32742;
inline constexpr std::int32_t InvalidEncryptionParameters = 32741;

}  // namespace bc::game_services::RelayErrorCode
