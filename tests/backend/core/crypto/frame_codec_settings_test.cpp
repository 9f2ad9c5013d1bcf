/*
 * Checks the key and marker that the frame codec works with: the built-in values, replacing them
 * through Set, and how loading them from a JSON file fails. Current() serves whatever was set or
 * loaded last, and core::ResetAllStatics brings the defaults back.
 */
#include "backend/core/crypto/frame_codec_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backend/core/crypto/str_convert.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/resources.h"

namespace bc::backend {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) { return StrConvert::ByteArrayToHex(bytes); }

TEST(FrameCodecSettings, ContentDefaultsUntilADeploymentSetsItsOwn) {
  const auto defaults = FrameCodecSettings::Current();
  EXPECT_EQ(Hex(defaults.key), "5a7d03b6e19f48c2d70e3b95a64f2c18");
  // Each word takes four key bytes, lowest first, so byte 0 of the key ends up in the low eight
  // bits of word 0.
  EXPECT_EQ(defaults.KeyWords(), (TeaKey{0xb6037d5au, 0xc2489fe1u, 0x953b0ed7u, 0x182c4fa6u}));
  EXPECT_EQ(Hex(defaults.marker), "e79b04c1");

  FrameCodecSettings deployed;
  deployed.key.fill(0x11);
  deployed.marker = {1, 2, 3, 4};
  FrameCodecSettings::Set(deployed);
  // Compared without EXPECT_EQ, whose failure message would print the key.
  EXPECT_TRUE(FrameCodecSettings::Current() == deployed);
  core::ResetAllStatics();
  EXPECT_TRUE(FrameCodecSettings::Current() == defaults);
}

TEST(FrameCodecSettings, AMissingOrMalformedFileNamesTheMemberButNoValue) {
  std::string folder = "bc-frame-codec-settings-";
  folder += std::to_string(::getpid());
  const auto root = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Backend");
  engine::Resources::SetRoot(root);
  // The folder exists but holds no settings file yet, so there is nothing to load.
  EXPECT_THROW(FrameCodecSettings::Current(), core::InvalidOperationException);

  // In order: a key one digit short, a marker with non-digits, no marker, a key that is a number,
  // and text cut off mid-string. StrConvert would read "zz" as 0, so the loader has to be stricter
  // than that.
  const struct {
    const char* json;
    const char* member;
  } rows[] = {
      {R"({"key":"5a7d03b6e19f48c2d70e3b95a64f2c1","marker":"e79b04c1"})", "\"key\""},
      {R"({"key":"5a7d03b6e19f48c2d70e3b95a64f2c18","marker":"e79b04zz"})", "\"marker\""},
      {R"({"key":"5a7d03b6e19f48c2d70e3b95a64f2c18"})", "\"marker\""},
      {R"({"key":17,"marker":"e79b04c1"})", "\"key\""},
      {R"({"key":"5a7d03b6e19f48c2d70e3b95a64f2c18)", "not valid JSON"},  // the parser quotes what it read
  };
  for (const auto& row : rows) {
    // The temporary stream closes at the end of this statement, so the row is on disk before
    // LoadDefaults reads it.
    std::ofstream(root / "Backend" / "FrameCodecSettings.json") << row.json;
    try {
      FrameCodecSettings::LoadDefaults();
      ADD_FAILURE() << row.json;
    } catch (const core::InvalidOperationException& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(row.member), std::string::npos) << message;
      EXPECT_EQ(message.find("5a7d"), std::string::npos) << message;
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace bc::backend
