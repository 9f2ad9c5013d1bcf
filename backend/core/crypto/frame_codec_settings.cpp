#include "backend/core/crypto/frame_codec_settings.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/core/crypto/str_convert.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"

namespace bc::backend {
namespace {

constexpr std::string_view kResourcePath = "Backend/FrameCodecSettings";

struct SettingsSlot {
  std::mutex mutex;
  std::optional<FrameCodecSettings> settings;
};

SettingsSlot& Slot() {
  static SettingsSlot slot;
  static const core::StaticReset reset{"backend.FrameCodecSettings", [] {
                                         std::lock_guard lock(slot.mutex);
                                         slot.settings.reset();
                                       }};
  return slot;
}

// The message names the member, never its value: the value is the secret.
template <std::size_t N>
std::array<std::uint8_t, N> ReadHex(const core::Json& json, const char* member) {
  const auto it = json.is_object() ? json.find(member) : json.end();
  const bool valid = it != json.end() && it->is_string() && it->get_ref<const std::string&>().size() == 2 * N &&
                     std::ranges::all_of(it->get_ref<const std::string&>(),
                                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
  if (!valid) {
    std::string message(kResourcePath);
    message += ": \"";
    message += member;
    message += "\" must be ";
    message += std::to_string(2 * N);
    message += " hex digits.";
    throw core::InvalidOperationException(message);
  }
  const auto bytes = StrConvert::HexToByteArray(it->get_ref<const std::string&>());
  std::array<std::uint8_t, N> out{};
  std::copy(bytes.begin(), bytes.end(), out.begin());
  return out;
}

// The parser's message quotes the text it last read, which may be the key:
// only the resource is named.
std::optional<core::Json> LoadSettingsJson() {
  try {
    return engine::Resources::LoadJson(kResourcePath);
  } catch (const core::FormatException&) {
    std::string message("The frame codec settings resource ");
    message += kResourcePath;
    message += " is not valid JSON.";
    throw core::InvalidOperationException(message);
  }
}

}  // namespace

TeaKey TeaKeyFromBytes(std::span<const std::uint8_t, 16> bytes) {
  // Every frame asks for the key: no heap on the way.
  TeaKey key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
             static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
  }
  return key;
}

FrameCodecSettings FrameCodecSettings::LoadDefaults() {
  const auto json = LoadSettingsJson();
  if (!json) {
    std::string message("The frame codec settings resource ");
    message += kResourcePath;
    message += " is missing.";
    throw core::InvalidOperationException(message);
  }
  FrameCodecSettings settings;
  settings.key = ReadHex<16>(*json, "key");
  settings.marker = ReadHex<4>(*json, "marker");
  return settings;
}

FrameCodecSettings FrameCodecSettings::Current() {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  if (!slot.settings) slot.settings = LoadDefaults();
  return *slot.settings;
}

void FrameCodecSettings::Set(const FrameCodecSettings& settings) {
  auto& slot = Slot();
  std::lock_guard lock(slot.mutex);
  slot.settings = settings;
}

}  // namespace bc::backend
