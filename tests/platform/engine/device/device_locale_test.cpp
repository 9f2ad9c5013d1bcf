/*
 * Checks which environment variable supplies the locale and how its text is taken apart into a
 * culture. EnvironmentLocaleSource returns the raw value; CultureInfo::FromName drops the
 * encoding, joins the parts with hyphens and falls back to the invariant culture. Since the
 * variables belong to the whole process, LocaleEnvironment restores them when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/engine/device/device_locale.h"

namespace bc::engine {
namespace {

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kNames[i]);
      // Copies the text, because later setenv calls may invalidate the pointer from getenv. An
      // empty optional marks a variable that was unset, which is not the same as one set to "".
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  ~LocaleEnvironment() {
    for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
    } else {
      setenv(name, value, 1);
    }
  }

 private:
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> saved_[3];
};

TEST(EnvironmentLocaleSource, ReadsLcAllThenLcMessagesThenLang) {
  LocaleEnvironment guard;
  EnvironmentLocaleSource source;
  // The two stronger variables are removed first, or a value from the machine would hide LANG.
  LocaleEnvironment::Set("LC_ALL", nullptr);
  LocaleEnvironment::Set("LC_MESSAGES", nullptr);
  LocaleEnvironment::Set("LANG", "de_DE.UTF-8");
  EXPECT_EQ(source.CultureName(), "de_DE.UTF-8");
  LocaleEnvironment::Set("LC_MESSAGES", "fr_FR.UTF-8");
  EXPECT_EQ(source.CultureName(), "fr_FR.UTF-8");
  LocaleEnvironment::Set("LC_ALL", "");  // empty counts as unset
  EXPECT_EQ(source.CultureName(), "fr_FR.UTF-8");
  LocaleEnvironment::Set("LC_ALL", "ko_KR.UTF-8");
  EXPECT_EQ(DeviceLocale::CurrentUICulture().Name, "ko-KR");
}

TEST(CultureInfo, NamesAndParts) {
  const auto hans = CultureInfo::FromName("zh-Hans-CN");
  EXPECT_EQ(hans.Name, "zh-Hans-CN");
  EXPECT_EQ(hans.TwoLetterISOLanguageName, "zh");
  // The region is "CN", not the script part "Hans" that stands before it.
  EXPECT_EQ(hans.RegionName, "CN");
  EXPECT_EQ(CultureInfo::FromName("zh_TW.Big5").Name, "zh-TW");
  EXPECT_EQ(CultureInfo::FromName("fil-PH").TwoLetterISOLanguageName, "fil");
  EXPECT_TRUE(CultureInfo::FromName("C").IsInvariant());
  // The invariant culture has no language of its own and reports "iv".
  EXPECT_EQ(CultureInfo::FromName("C").TwoLetterISOLanguageName, "iv");
  EXPECT_TRUE(CultureInfo::FromName("!!").IsInvariant());
}

}  // namespace
}  // namespace bc::engine
