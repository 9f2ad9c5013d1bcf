#include "backend/core/connection/platform_type.h"

#include <array>
#include <utility>

namespace bc::backend {
namespace {

constexpr std::array<std::pair<PlatformType, std::string_view>, 6> kTexts{{
    {PlatformType::Guest, "SIGN_IN_WITH_GUEST"},
    {PlatformType::Apple, "SIGN_IN_WITH_APPLE"},
    {PlatformType::Google, "SIGN_IN_WITH_GOOGLE"},
    {PlatformType::Kakao, "SIGN_IN_WITH_KAKAO"},
    {PlatformType::Facebook, "SIGN_IN_WITH_FACEBOOK"},
    {PlatformType::KakaoGames, "SIGN_IN_WITH_KAKAO_GAMES"},
}};

}  // namespace

std::optional<std::string_view> PlatformTypeText(PlatformType platform) {
  for (const auto& [value, text] : kTexts) {
    if (value == platform) return text;
  }
  return std::nullopt;
}

std::optional<PlatformType> PlatformTypeFromText(std::string_view text) {
  for (const auto& [value, name] : kTexts) {
    if (name == text) return value;
  }
  return std::nullopt;
}

}  // namespace bc::backend
