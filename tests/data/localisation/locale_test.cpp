/*
 * Checks the language catalogue, the parsing of culture names into language and country codes, and
 * the shared provider that other classes forward to. FixedLocale replaces the device's culture
 * name, while FixedProvider replaces the whole provider. Both are installed in process-wide state,
 * and the last two tests expect the system provider at their start, so the shared instance must be
 * at its default when each begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/localisation/languages.h"
#include "data/localisation/locale_country_code_source.h"
#include "data/localisation/locale_provider.h"
#include "platform/engine/device/device_locale.h"

namespace bc::data {
namespace {

class FixedLocale : public engine::ILocaleSource {
 public:
  explicit FixedLocale(std::string name) : name_(std::move(name)) {}
  std::string CultureName() const override { return name_; }
  std::string name_;
};

class FixedProvider : public ILocaleProvider {
 public:
  FixedProvider(std::string country, std::string language)
      : country_(std::move(country)), language_(std::move(language)) {}
  std::string GetCountryCode() override { return country_; }
  std::string GetLanguageCode() override { return language_; }

 private:
  std::string country_;
  std::string language_;
};

TEST(Languages, CatalogueHoldsEveryCodeOnce) {
  ASSERT_EQ(Languages::All().size(), 173u);
  // The map is keyed by code, so a repeated code would make it smaller than the list.
  ASSERT_EQ(Languages::GetCodeToNameMap().size(), 173u);
  EXPECT_EQ(Languages::All().front().first, "aa");
  // The list is not sorted by code: "fil" comes last, although "zh-cn" would sort after it.
  EXPECT_EQ(Languages::All().back().first, "fil");
  EXPECT_EQ(Languages::GetCodeToNameMap().begin()->first, "aa");  // ordered by code
  EXPECT_EQ(Languages::GetCodeToNameMap().at("fy"), "WesternFrisian");
  EXPECT_EQ(Languages::GetCodeToNameMap().at("zh-cn"), "ChineseSimplified");
  EXPECT_EQ(Languages::Norwegian, "nb");
  EXPECT_TRUE(Languages::ContainsCode("en"));
  EXPECT_FALSE(Languages::ContainsCode("EN"));
  // Chinese exists only in forms such as "zh-cn", so a bare "zh" has to be mapped by the provider.
  EXPECT_FALSE(Languages::ContainsCode("zh"));
  auto copy = Languages::GetLanguageCodeIDMap();
  copy.erase("en");
  EXPECT_TRUE(Languages::ContainsCode("en"));
}

TEST(SystemLocaleProvider, CultureToLanguageAndCountry) {
  struct Case {
    const char* culture;
    const char* language;
    const char* country;
  };
  // Encoding and modifier suffixes are dropped and "_" counts as "-". Chinese without script or
  // region is simplified; Hant, TW, HK and MO give "zh-tw". An unknown language becomes "en" but
  // keeps its country, so "xx-YY" gives "en" and "YY".
  const Case cases[] = {
      {"zh-Hans-CN", "zh-cn", "CN"}, {"zh-CN", "zh-cn", "CN"},      {"zh-SG", "zh-cn", "SG"},
      {"zh", "zh-cn", "UNKNOWN"},    {"zh_CN.UTF-8", "zh-cn", "CN"}, {"zh-TW", "zh-tw", "TW"},
      {"zh-HK", "zh-tw", "HK"},      {"zh-Hant", "zh-tw", "UNKNOWN"}, {"zh-MO", "zh-tw", "MO"},
      {"pt-BR", "pt", "BR"},         {"ko-KR", "ko", "KR"},          {"ko_KR.UTF-8", "ko", "KR"},
      {"fil-PH", "fil", "PH"},       {"C", "en", "UNKNOWN"},         {"POSIX", "en", "UNKNOWN"},
      {"C.UTF-8", "en", "UNKNOWN"},  {"", "en", "UNKNOWN"},          {"de", "de", "UNKNOWN"},
      {"xx-YY", "en", "YY"},         {"en_GB.UTF-8@euro", "en", "GB"},
  };
  SystemLocaleProvider provider;
  for (const auto& c : cases) {
    // The provider outlives each source, so it must read the culture name anew on every call.
    engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>(c.culture));
    EXPECT_EQ(provider.GetLanguageCode(), c.language) << c.culture;
    EXPECT_EQ(provider.GetCountryCode(), c.country) << c.culture;
  }
}

TEST(LocaleProvider, ForwardsToTheReplaceableSharedInstance) {
  engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>("ja_JP.UTF-8"));
  LocaleProvider provider;
  EXPECT_EQ(provider.GetLanguageCode(), "ja");
  EXPECT_NE(dynamic_cast<SystemLocaleProvider*>(LocaleProvider::SharedInstance().get()), nullptr);
  // The provider object was built before this swap and must still see it, so it may not keep the
  // old instance.
  LocaleProvider::SetSharedInstance(std::make_shared<FixedProvider>("KR", "ko"));
  EXPECT_EQ(provider.GetLanguageCode(), "ko");
  EXPECT_EQ(provider.GetCountryCode(), "KR");
}

TEST(LocaleCountryCodeSource, FollowsTheSharedLocaleProvider) {
  engine::DeviceLocale::SetSource(std::make_shared<FixedLocale>("de_AT.UTF-8"));
  LocaleCountryCodeSource source;
  EXPECT_EQ(source.GetCountryCode(), "AT");
  LocaleProvider::SetSharedInstance(std::make_shared<FixedProvider>("JP", "ja"));
  EXPECT_EQ(source.GetCountryCode(), "JP");
}

}  // namespace
}  // namespace bc::data
