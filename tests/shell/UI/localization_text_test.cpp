/*
 * Tests how labels and formatted strings get their text from the current language. The fixture
 * sets up a font asset and a small table for Korean and English, then selects English. Setting a
 * label by key changes both text and font, while SetFont changes the font and shows the given text
 * unchanged.
 */
#include "shell/UI/localization_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "platform/engine/ui/text_label.h"

namespace bc::shell {
namespace {

using engine::FontAsset;

class ShellLocalizationTextTest : public testing::Test {
 protected:
  void SetUp() override {
    auto asset = std::make_shared<data::LocalizationData>();
    // The lists run in parallel: index 1 is "en", "English" and "en-font", and Materials is sized
    // to match.
    asset->LanguagesIsoCode = {"ko", "en"};
    asset->Languages = {"Korean", "English"};
    asset->FontAsset = {FontAsset::Named("ko-font"), FontAsset::Named("en-font")};
    asset->Materials.resize(2);
    data::LocalizationData::SetInstance(asset);
    ASSERT_EQ(data::VLocalization::Initialize("Id,StringId,ko,en\r\n"
                                              "int,string,string,string\r\n"
                                              "1,System,시스템,System EN\r\n"
                                              "2,Count,{0}개,\"{0} left#ndone\"\r\n"),
              "");
    data::VLocalization::ChangeLanguage("en");
  }
};

TEST_F(ShellLocalizationTextTest, LabelsTakeTheLanguageFontAndTheKeysText) {
  engine::TextLabel label;
  LocalizationText::SetLocal(label, "System");
  EXPECT_EQ(label.text, "System EN");
  EXPECT_EQ(label.font, FontAsset::Named("en-font"));

  engine::TextLabel missing;
  LocalizationText::SetLocal(missing, "NoSuchKey");  // shows the key, still in the language's font
  EXPECT_EQ(missing.text, "NoSuchKey");
  EXPECT_EQ(missing.font, FontAsset::Named("en-font"));

  engine::TextLabel plain;
  // "System" is also a key in the table, so a lookup would have shown "System EN" instead.
  LocalizationText::SetFont(plain, "System");  // already localised: shown as it is
  EXPECT_EQ(plain.text, "System");
  EXPECT_EQ(plain.font, FontAsset::Named("en-font"));
}

TEST_F(ShellLocalizationTextTest, FormattedTexts) {
  const std::vector<core::FormatArg> args{3};
  // The argument 3 replaces {0} and #n turns into a line break, so "{0} left#ndone" becomes two
  // lines.
  EXPECT_EQ(LocalizationText::GetLocalText("Count", args), std::optional<std::string>("3 left\ndone"));
  // With no arguments the key itself comes back, not the English text with its bare {0}.
  EXPECT_EQ(LocalizationText::GetLocalText("Count", {}), std::optional<std::string>("Count"));
  EXPECT_EQ(LocalizationText::GetLocalText(""), "");
}

}  // namespace
}  // namespace bc::shell
