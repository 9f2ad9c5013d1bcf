/*
 * Maps result codes to reactions. Handling sorts a response by its code's range and passes it to
 * NimbrelThrow for the backend's codes or to Throw for the game's. Throw looks the code up in a
 * constant table and carries out the row's kind, while NimbrelThrow decides in a switch. Both
 * raise the same exception for a code they don't know, and neither keeps state between calls.
 */
#include "shell/System/error_system.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/core/errors.h"
#include "shell/System/error_reactions.h"
#include "support/log/vlog.h"

namespace bc::shell {
namespace {

using backend::NimbrelErrorCode;
using G = GameErrorCode;

// How Throw carries out a row. Only Toast and Popup reach the player; the two log kinds write one
// error line and, like Nothing, answer false.
enum class Kind {
  Nothing,
  Toast,
  Popup,
  LogName,      // the text, then the code's name
  LogResponse,  // the text, then the response as JSON
};

// One row of the table. For Toast and Popup, `text` is a localization key; for the log kinds it is
// the literal start of the log line. `cancel` is read for Popup only, and left empty it gives a
// popup without a second button.
struct Reaction {
  G code;
  Kind kind;
  std::string_view text = {};
  std::string_view cancel = {};
};

// The first row with a matching code wins, so a second row for the same code would have no effect.
// Codes that need no reaction are still listed as Nothing, because a code missing here makes Throw
// raise an exception. The text need not match the code's name: GameCancelMatching shows the
// CanceledNotEnoughUser text. NewResourceDownload is the one row with a cancel key, so its popup
// can be declined.
constexpr std::array kGameReactions{
    Reaction{G::Fatal, Kind::Toast, "TryAgain"},
    Reaction{G::Success, Kind::Nothing},
    Reaction{G::TryAgain, Kind::Toast, "TryAgain"},
    Reaction{G::NotEnoughResource, Kind::Toast, "NotEnoughResource"},
    Reaction{G::NotEnoughStamina, Kind::Toast, "NotEnoughStamina"},
    Reaction{G::NotEnoughDiamond, Kind::Toast, "NotEnoughDiamond"},
    Reaction{G::NotEnoughGold, Kind::Toast, "NotEnoughGold"},
    Reaction{G::AlreadyMaxLevel, Kind::Toast, "AlreadyMaxLevel"},
    Reaction{G::AlreadyGetAllRewards, Kind::Toast, "AlreadyGetAllRewards"},
    Reaction{G::AlreadyGetReward, Kind::Toast, "AlreadyGetReward"},
    Reaction{G::BanUser, Kind::Nothing},
    Reaction{G::NotReadyAdvertisement, Kind::Toast, "NotReadyAdvertisement"},
    Reaction{G::IsNoHaveGetResponseMethod, Kind::LogName, "Error : "},
    Reaction{G::AlreadyCompleteTutorialType, Kind::Nothing},
    Reaction{G::FailAdvertisement, Kind::Toast, "FailAdvertisement"},
    Reaction{G::InvalidRoomCode, Kind::Toast, "InvalidRoomCode"},
    Reaction{G::CanceledNotEnoughUser, Kind::Toast, "CanceledNotEnoughUser"},
    Reaction{G::GameCancelMatching, Kind::Toast, "CanceledNotEnoughUser"},
    Reaction{G::InValidRegion, Kind::Nothing},
    Reaction{G::NotFoundTable, Kind::LogResponse, "GameErrorCode.NotFoundTable + "},
    Reaction{G::InvalidTable, Kind::LogResponse, "GameErrorCode.InvalidTable + "},
    Reaction{G::CachedEndGameData, Kind::Nothing},
    Reaction{G::NeedToTitle, Kind::Popup, "NetworkErrorReturnTitle"},
    Reaction{G::InvalidPlayerRef, Kind::Nothing},
    Reaction{G::NetworkConnectError, Kind::Popup, "NetworkConnectError"},
    Reaction{G::ServerConnectError, Kind::Popup, "ServerConnectError"},
    Reaction{G::TimeOut, Kind::Nothing},
    Reaction{G::NewResourceDownload, Kind::Popup, "NewResourceDownload", "No"},
    Reaction{G::ForceUpdate, Kind::Popup, "ForceUpdate"},
    Reaction{G::ErrorApplicationQuit, Kind::Popup, "ErrorApplicationQuit"},
    Reaction{G::LinkFail, Kind::Toast, "LinkFail"},
    Reaction{G::InvalidUserName, Kind::Toast, "InvalidUserName"},
    Reaction{G::InvalidUserAccountId, Kind::Toast, "InvalidUserAccountId"},
    Reaction{G::DuplicateUserName, Kind::Toast, "DuplicateUserName"},
    Reaction{G::OverLimitLengthUserName, Kind::Toast, "OverLimitLengthUserName"},
    Reaction{G::InvalidWeaponId, Kind::Nothing},
    Reaction{G::NoHaveWeapon, Kind::Nothing},
    Reaction{G::InValidRequest, Kind::Toast, "InValidRequest"},
    Reaction{G::InvalidGamePassId, Kind::Nothing},
    Reaction{G::NotPremiumActivated, Kind::Nothing},
    Reaction{G::AlreadyPremiumActivated, Kind::Nothing},
    Reaction{G::NeedToPrevReward, Kind::Nothing},
    Reaction{G::NotEnoughPassExp, Kind::Nothing},
    Reaction{G::NotFoundDB, Kind::LogResponse, "GameErrorCode.NotFoundDB + "},
    Reaction{G::SoldOutProduct, Kind::Toast, "SoldOutProduct"},
    Reaction{G::NotVipUser, Kind::Nothing},
    Reaction{G::NotAbleResetShopId, Kind::Nothing},
    Reaction{G::NotEnoughResetCount, Kind::Nothing},
    Reaction{G::NotReachedRemainTime, Kind::Nothing},
};

[[noreturn]] void ThrowNoReaction(std::int32_t code) {
  throw core::ArgumentOutOfRangeException("Parameter 'code': no reaction for the code " + std::to_string(code));
}

// The reference points into the constant table, so it stays valid for the whole run.
// ThrowNoReaction does not return, which is why nothing follows it.
const Reaction& GameReaction(G code) {
  for (const auto& reaction : kGameReactions) {
    if (reaction.code == code) return reaction;
  }
  ThrowNoReaction(core::ToUnderlying(code));
}

// A missing response is logged as the word null, so the LogResponse rows also work when Throw is
// called with a code alone.
std::string ResponseJson(const OriginResponse* response) {
  return response ? response->ToJson().dump() : std::string("null");
}

}  // namespace

// Deliberately a plain function and not a coroutine: the lookup runs during the call, so an
// unknown code throws to the caller directly. The response is read before the return as well, so
// it need not outlive the call.
async::Task<bool> ErrorSystem::Throw(GameErrorCode code, const OriginResponse* response) {
  const Reaction& reaction = GameReaction(code);
  switch (reaction.kind) {
    case Kind::Toast:
      return async::Task<bool>::FromResult(error_reactions::Toast(reaction.text));
    case Kind::Popup:
      return error_reactions::Popup(reaction.text, reaction.cancel);
    case Kind::LogName:
      support::VLog::Error(std::string(reaction.text) + core::EnumToString(code));
      break;
    case Kind::LogResponse:
      support::VLog::Error(std::string(reaction.text) + ResponseJson(response));
      break;
    case Kind::Nothing:
      break;
  }
  return async::Task<bool>::FromResult(false);
}

// Success answers true, a failed platform link shows a toast and answers false, and maintenance
// answers with the popup's result. The other defined codes answer false and show nothing.
async::Task<bool> ErrorSystem::NimbrelThrow(NimbrelErrorCode code) {
  // Handling casts any number from 1 to 1000 to this enum, so the value may name no member.
  // Without this check such a value would reach the default case and quietly answer false.
  if (!core::EnumIsDefined(code)) ThrowNoReaction(core::ToUnderlying(code));
  switch (code) {
    case NimbrelErrorCode::Success:
      return async::Task<bool>::FromResult(true);
    case NimbrelErrorCode::FailedLinkPlatform:
      return async::Task<bool>::FromResult(error_reactions::Toast("message_error_platform_link_failed"));
    case NimbrelErrorCode::MaintenanceError:
      return error_reactions::Popup("ServerMaintenance");
    default:
      return async::Task<bool>::FromResult(false);
  }
}

async::Task<bool> ErrorSystem::Handling(const OriginResponse& response) {
  // A failure the client made itself (-1 for a thrown call) is a game code
  // too, so only 1 to 1000 belong to the backend platform.
  const std::int32_t code = response.errorCode;
  if (code == 0) co_return true;
  // Both ends count: 1 and 1000 go to NimbrelThrow, while -1 and 1001 fall through to Throw.
  if (code > 0 && code <= 1000) co_return co_await NimbrelThrow(static_cast<NimbrelErrorCode>(code));
  // Passing the response along lets the LogResponse rows write it out in full.
  co_return co_await Throw(static_cast<GameErrorCode>(code), &response);
}

}  // namespace bc::shell
