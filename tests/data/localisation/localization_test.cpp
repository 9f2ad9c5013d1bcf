/*
 * Exercises the localisation path from sheet text to labels: importing a table, looking up and
 * formatting texts, choosing and storing a language, and refreshing labels with their fonts and
 * materials. The fixture installs a Korean and English LocalizationData and a replaceable device
 * locale before each of its tests. VLocalization then works on that shared asset, with the current
 * language kept outside it, so a test imports or sets a table and picks a language before checking
 * texts. Problems surface as log entries, which Warnings gathers for exact comparison; the last
 * two tests do without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/localisation/locale_provider.h"
#include "data/localisation/localization_data.h"
#include "data/localisation/localization_startup.h"
#include "data/localisation/localization_text.h"
#include "data/localisation/v_localization.h"
#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "platform/engine/capture_sink.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/text_label.h"

namespace bc::data {
namespace {

using engine::FontAsset;
using engine::FontMaterial;
using engine::Preferences;

// The first row names the columns, the second gives their types, and data starts at the third. The
// "~" column is skipped, the second Title loses to the first, and the last row is dropped because
// its Id is not a number. In the Lines row the source's "\\n" puts a backslash and an "n" into the
// cell, not a line break.
constexpr const char* kSheet =
    "Id,StringId,~memo,ko,en\r\n"
    "int,string,string,string,string\r\n"
    "1,Title,designer note,타이틀,Title EN\r\n"
    "2,Lines,,\"줄1\\n줄2\",\"one\\ntwo#nthree\"\r\n"
    "3,Count,,\"{0}개\",\"[{0,-5:N2}] {1}\"\r\n"
    "4,Title,,중복,duplicate\r\n"
    "x,NotARow,,a,b\r\n";

class StubLocale : public ILocaleProvider {
 public:
  explicit StubLocale(std::string language) : language(std::move(language)) {}
  std::string GetCountryCode() override { return "KR"; }
  std::string GetLanguageCode() override { return language; }
  // Public so that a test can change the device language after the stub has been installed.
  std::string language;
};

class LocalizationTest : public testing::Test {
 protected:
  void SetUp() override {
    asset_ = std::make_shared<LocalizationData>();
    // The codes, names, fonts and materials are parallel lists: index 0 is Korean and index 1
    // English in each. Adding a language means extending all four.
    asset_->LanguagesIsoCode = {"ko", "en"};
    asset_->Languages = {"Korean", "English"};
    asset_->FontAsset = {FontAsset::Named("ko-font"), FontAsset::Named("en-font")};
    for (const char* code : {"ko", "en"}) {
      FontMaterialDto dto;
      // Both languages list their materials in the same order, because a material is carried over
      // to another language by its position: Outline is 0 and Shadow is 1.
      dto.MaterialNames = {std::string(code) + " Outline", std::string(code) + " Shadow"};
      for (const auto& name : dto.MaterialNames) dto.Materials.push_back(FontMaterial::Named(name));
      asset_->Materials.push_back(dto);
    }
    // Must precede any import, since the sheet's language columns are checked against this asset's
    // codes.
    LocalizationData::SetInstance(asset_);
    device_ = std::make_shared<StubLocale>("ko");
    LocaleProvider::SetSharedInstance(device_);
  }

  // An empty report means success. A failed ASSERT leaves only this helper, and the calling test
  // runs on.
  void Import() { ASSERT_EQ(VLocalization::Initialize(kSheet), ""); }

  std::vector<std::string> Warnings() const {
    std::vector<std::string> lines;
    for (const auto& e : log_.Entries()) {
      // Keeps errors as well as warnings; only plain log lines are left out.
      if (e.severity != engine::LogSeverity::Log) lines.push_back(e.message);
    }
    return lines;
  }

  // Being a member, it captures from before SetUp, so messages logged during setup count too.
  engine::LogCapture log_;
  std::shared_ptr<LocalizationData> asset_;
  std::shared_ptr<StubLocale> device_;
};

TEST_F(LocalizationTest, SheetImportAndLookups) {
  Import();
  asset_->InitLanguage();
  EXPECT_EQ(VLocalization::CurrentLanguage(), "ko");
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "타이틀");  // the first of two rows wins
  EXPECT_EQ(VLocalization::GetLanguageString("Title", "en"), "Title EN");
  // An unknown key comes back as the text itself, while an empty key gives an empty text.
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Missing"), "Missing");
  EXPECT_EQ(VLocalization::GetCurrentLanguageString(""), "");
  EXPECT_EQ(VLocalization::GetLanguageData("NotARow"), nullptr);

  // The skipped memo column belongs to no entry.
  const LocalizationDto* title = VLocalization::GetLanguageData("Title");
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->Locales.size(), 2u);
  EXPECT_EQ(title->Locales[0].Key, "ko");
  EXPECT_EQ(title->Locales[1], (SerializablePair<std::string, std::string>{"en", "Title EN"}));
  EXPECT_EQ(VLocalization::GetLanguageDataToDictionary("Title")->at("en"), "Title EN");
  EXPECT_FALSE(VLocalization::GetLanguageDataToDictionary("Missing").has_value());
  // Neither the duplicate row, the dropped row nor the missing keys above may log anything.
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(LocalizationTest, FormatsAndEscapes) {
  Import();
  asset_->ChangeLanguage("en");
  // The plain lookup keeps escapes; the formatted ones turn "\n" and "#n" into breaks.
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Lines"), "one\\ntwo#nthree");
  const std::vector<core::FormatArg> args{2.5, "x"};
  EXPECT_EQ(VLocalization::GetCurrentLanguageStringFormat("Lines", args), "one\ntwo\nthree");
  // "{0,-5:N2}" prints 2.5 as "2.50" and pads it on the right to five characters, hence the space
  // before the bracket.
  EXPECT_EQ(VLocalization::GetCurrentLanguageStringFormat("Count", args), "[2.50 ] x");
  // The Korean text has only {0}, so the second argument goes unused.
  EXPECT_EQ(VLocalization::GetLanguageStringFormat("Count", "ko", args), "2.5개");
  // For an empty key the formatted lookup returns no value at all, unlike the plain one, which
  // returns an empty string.
  EXPECT_EQ(VLocalization::GetCurrentLanguageStringFormat("", args), std::nullopt);
  EXPECT_TRUE(Warnings().empty());

  EXPECT_EQ(VLocalization::GetLanguageStringFormat("Count", "ja", args), "Count");  // no warning
  EXPECT_TRUE(Warnings().empty());
  // An empty argument list is not formatted: the key is returned and a warning logged.
  EXPECT_EQ(VLocalization::GetCurrentLanguageStringFormat("Count", {}), "Count");
  // The plain lookup warns about an unknown language, where the formatted one above stays silent.
  // Both return the key.
  EXPECT_EQ(VLocalization::GetLanguageString("Title", "ja"), "Title");
  EXPECT_EQ(VLocalization::GetLanguageString("", "en"), "");
  // In call order: no arguments, unknown language, empty key.
  const std::vector<std::string> expected{
      "VLog|WARNING|Velmora.Localization|string.Format으로 전달받을 인자가 없습니다. stringId를 반환합니다.",
      "VLog|WARNING|Velmora.Localization|[ja] 국가 코드는 Localization 칼럼에 존재하지 않습니다.",
      "VLog|WARNING|Velmora.Localization|stringId의 값이 null인 컴포넌트가 존재합니다. 빈 값을 반환합니다."};
  EXPECT_EQ(Warnings(), expected);

  EXPECT_EQ(LocalizationExtensions::ToLocalize("Title"), "Title EN");
  // A first element that is a language code picks the language and is not a format argument.
  EXPECT_EQ(LocalizationExtensions::ToLocalize("Title", std::vector<std::string>{"ko"}), "타이틀");
  EXPECT_EQ(LocalizationExtensions::ToLocalize("Count", std::vector<std::string>{"ko", "7"}), "7개");
  // "7" is no language code, so both elements are arguments. As a string it ignores N2 but is
  // still padded to five characters.
  EXPECT_EQ(LocalizationExtensions::ToLocalize("Count", std::vector<std::string>{"7", "y"}), "[7    ] y");
  // The list form needs at least one element; an empty list does not fall back to the form without
  // a list.
  EXPECT_THROW(LocalizationExtensions::ToLocalize("Count", std::vector<std::string>{}), core::IndexOutOfRangeException);
}

TEST_F(LocalizationTest, BadSheetsKeepThePreviousTable) {
  Import();
  asset_->ChangeLanguage("ko");
  // Of the columns ko, XX and en only XX is outside the asset's codes. The report shows it in
  // lower case, and the whole sheet is refused, including its valid columns.
  const std::string report = VLocalization::Initialize("Id,StringId,ko,XX,en\nint\n1,Title,a,b,c\n");
  EXPECT_EQ(report, "존재하지 않는 국가코드가 있습니다.\n[xx]\nGoogle sheet를 확인해주세요.");
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "타이틀");

  // Leaves just the two header errors below to compare.
  log_.Clear();
  // The first header has to be Id and the second StringId; each of these sheets breaks one of the
  // two.
  EXPECT_NE(VLocalization::Initialize("Key,StringId,ko\nint\n1,Title,a\n"), "");
  EXPECT_NE(VLocalization::Initialize("Id,Name,ko\nint\n1,Title,a\n"), "");
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "타이틀");
  const std::vector<std::string> expected{
      "VLog|ERROR|Velmora.Localization|[int ID] 값이 존재하지 않습니다. 테이블을 확인해주세요.",
      "VLog|ERROR|Velmora.Localization|[StringId] 값이 존재하지 않습니다. 테이블을 확인해주세요."};
  EXPECT_EQ(Warnings(), expected);
}

TEST_F(LocalizationTest, RowWithMoreCellsThanTheHeaderIsCutAndReported) {
  // Five cells under four headers still import: the surplus cell is cut and the report stays
  // empty, so only the log tells of it.
  EXPECT_EQ(VLocalization::Initialize("Id,StringId,ko,en\nint\n1,Title,a,b,extra\n"), "");
  const LocalizationDto* title = VLocalization::GetLanguageData("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Locales.size(), 2u);
  ASSERT_EQ(Warnings().size(), 1u);
  // The message quotes the raw row, which lets the reader find it in the sheet.
  EXPECT_NE(Warnings()[0].find("1,Title,a,b,extra"), std::string::npos);
}

TEST_F(LocalizationTest, FirstStartChoosesOnceFromTheDevice) {
  // The asset has no Japanese, so the first start falls back to English at index 1.
  device_->language = "ja";
  asset_->InitLanguage();
  EXPECT_EQ(LocalizationData::CurrentLanguage(), "en");
  EXPECT_EQ(LocalizationData::CurrentIndex(), 1);
  device_->language = "ko";
  // The first choice is stored, so a later start ignores the device even though it now reports a
  // supported language.
  asset_->InitLanguage();
  EXPECT_EQ(LocalizationData::CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, FirstStartInTheEditorIsKorean) {
  auto info = engine::Application::DefaultInfo();
  // In the editor the device language is not consulted: Korean wins although the device says
  // English.
  info.is_editor = true;
  engine::Application::SetInfo(info);
  device_->language = "en";
  asset_->InitLanguage();
  EXPECT_EQ(LocalizationData::CurrentLanguage(), "ko");
  EXPECT_EQ(LocalizationData::CurrentIndex(), 0);
}

TEST_F(LocalizationTest, StoredIndexFollowsTheStoredCode) {
  Import();
  // Stored by an older table that listed "en" first.
  Preferences::SetString(LocalizationData::CurrentLanguageKey, "en");
  Preferences::SetInt(LocalizationData::CurrentLanguageIndexKey, 0);
  asset_->InitLanguage();
  // The stored code decides and the index is worked out again: "en" now sits at 1, not at the
  // stored 0.
  EXPECT_EQ(LocalizationData::CurrentIndex(), 1);
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "Title EN");

  // A code the table no longer holds falls back to "en".
  Preferences::SetString(LocalizationData::CurrentLanguageKey, "fr");
  asset_->InitLanguage();
  EXPECT_EQ(LocalizationData::CurrentLanguage(), "en");

  // An index out of range, negative included, resets the language to "en".
  for (const int bad : {-3, 2}) {
    Preferences::SetString(LocalizationData::CurrentLanguageKey, "ko");
    Preferences::SetInt(LocalizationData::CurrentLanguageIndexKey, bad);
    // The lookup itself makes the repair; InitLanguage is not called in this loop.
    EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "Title EN") << bad;
    EXPECT_EQ(LocalizationData::CurrentLanguage(), "en");
  }

  // An entry shorter than the table's languages yields the key.
  LocalizationData::DataMap map;
  // English is current with index 1, but this entry has only position 0.
  map["Short"].Locales.emplace_back("ko", "짧음");
  asset_->SetDataMap(map);
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Short"), "Short");
}

TEST_F(LocalizationTest, ChangeLanguageRefusesUnknownCodes) {
  asset_->ChangeLanguage("ko");
  asset_->ChangeLanguage("fr");
  EXPECT_EQ(LocalizationData::CurrentLanguage(), "ko");
  auto empty = std::make_shared<LocalizationData>();
  // An asset without any codes refuses every change with an error of its own. The current language
  // survives the swap because it does not live in the asset.
  LocalizationData::SetInstance(empty);
  VLocalization::ChangeLanguage("en");
  EXPECT_EQ(LocalizationData::CurrentLanguage(), "ko");
  const std::vector<std::string> expected{
      "VLog|ERROR|Velmora.Localization|[fr] 코드는 현재 테이블에 존재하지 않습니다.",
      "VLog|ERROR|Velmora.Localization|Language 표준 언어코드가 정의되지 않았습니다. Table Setting의 Code Generate를 "
      "다시 실행해주세요."};
  EXPECT_EQ(Warnings(), expected);
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageWithTheirFonts) {
  Import();
  StartLocalization();
  auto& scene = engine::SceneManager::CreateScene("S");
  auto& a = scene.CreateGameObject("a");
  auto& label_a = a.AddComponent<engine::TextLabel>();
  auto& text_a = a.AddComponent<LocalizationText>();
  text_a.StringId = "Lines";
  text_a.IsCustomMaterial = true;
  // One name per language, by language index: Korean uses Shadow and English uses Outline.
  text_a.selectMaterialNames = {"Shadow", "Outline"};
  auto& b = scene.CreateGameObject("b");
  auto& label_b = b.AddComponent<engine::TextLabel>();
  auto& text_b = b.AddComponent<LocalizationText>();
  // Naming a language pins the label to it, which sets IsOtherLanguage and keeps later changes
  // away from it.
  text_b.SetText("Title", "ko");
  auto& c = scene.CreateGameObject("c");
  c.SetActive(false);  // inactive labels are refreshed too
  auto& label_c = c.AddComponent<engine::TextLabel>();
  c.AddComponent<LocalizationText>().StringId = "Title";
  // Starts the components, which gives the labels their first text and font.
  engine::SceneManager::RunPendingStarts();

  EXPECT_EQ(label_a.text, "줄1\n줄2");
  EXPECT_EQ(label_a.font, FontAsset::Named("ko-font"));
  EXPECT_EQ(label_a.fontSharedMaterial, FontMaterial::Named("ko Shadow"));
  EXPECT_EQ(label_b.text, "타이틀");

  // Refreshes the labels before it returns, so no further start or frame is needed for the checks
  // below.
  VLocalization::ChangeLanguage("en");
  // Labels turn the "\n" escape into a break but leave "#n" alone, unlike the formatted lookup.
  EXPECT_EQ(label_a.text, "one\ntwo#nthree");
  EXPECT_EQ(label_a.font, FontAsset::Named("en-font"));
  EXPECT_EQ(label_a.fontSharedMaterial, FontMaterial::Named("en Outline"));
  EXPECT_EQ(label_c.text, "Title EN");
  EXPECT_EQ(label_c.font, FontAsset::Named("en-font"));
  EXPECT_TRUE(text_b.IsOtherLanguage);
  EXPECT_EQ(label_b.text, "타이틀");
  EXPECT_EQ(label_b.font, FontAsset::Named("ko-font"));  // it keeps its language's font too

  // A key the table lacks shows the key; a language outside the table gets the default font.
  text_a.SetText("Nope");
  EXPECT_EQ(label_a.text, "Nope");
  EXPECT_EQ(VLocalization::GetFontAsset("ja"), engine::TextSettings::DefaultFontAsset());
  // The Korean Outline is the first of its list, so the first material of the current language,
  // English, comes back.
  EXPECT_EQ(VLocalization::GetFontSharedMaterial("ko Outline"), FontMaterial::Named("en Outline"));
  // Holds one material index per language. English is language 1, whose entry 1 selects its second
  // material, Shadow.
  const std::vector<std::int32_t> indices{0, 1};
  EXPECT_EQ(VLocalization::GetFontMaterial(indices), FontMaterial::Named("en Shadow"));
}

TEST_F(LocalizationTest, LabelsOfALoadedSceneShowTheCurrentLanguageAtOnce) {
  Import();
  StartLocalization();
  // Static so that the builder, which captures nothing, can pass the label out.
  static engine::TextLabel* label = nullptr;
  engine::SceneManager::RegisterSceneBuilder("Loaded", [](engine::Scene& scene) {
    auto& o = scene.CreateGameObject("o");
    label = &o.AddComponent<engine::TextLabel>();
    o.AddComponent<LocalizationText>().StringId = "Title";
  });
  engine::SceneManager::LoadScene("Loaded");
  // Before the scene's first frame starts the label, the load itself refreshed it.
  ASSERT_NE(label, nullptr);
  // Pending starts are not run here, so the text can only come from the load.
  EXPECT_EQ(label->text, "타이틀");
  EXPECT_EQ(label->font, FontAsset::Named("ko-font"));
}

TEST_F(LocalizationTest, PreservedLabelsKeepTheirFont) {
  Import();
  asset_->ChangeLanguage("ko");
  auto& scene = engine::SceneManager::CreateScene("S");
  auto& o = scene.CreateGameObject("o");
  auto& label = o.AddComponent<engine::TextLabel>();
  label.font = FontAsset::Named("art-font");
  auto& text = o.AddComponent<LocalizationText>();
  // Preserving concerns the font only; the text still follows the language.
  text.IsPreserve = true;
  text.StringId = "Title";
  // Refreshing the object directly needs neither StartLocalization nor a started component.
  VLocalization::RefreshComponent(o);
  EXPECT_EQ(label.font, FontAsset::Named("art-font"));
  EXPECT_EQ(label.text, "타이틀");
}

TEST_F(LocalizationTest, TableFromTheAssetJson) {
  asset_->DataListJson = R"({"Title": {"Locales": [{"Key": "ko", "Value": "가"}, {"Key": "en", "Value": "A"}]}})";
  asset_->ChangeLanguage("en");
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "A");
  // An imported sheet takes the place of the table in memory and leaves the JSON as it was.
  Import();
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "Title EN");
  asset_->ClearDataMap();  // the next use rebuilds from the JSON
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "A");

  asset_->DataListJson = "[1, 2";
  // The built table is cached, so new JSON has no effect until the table is cleared.
  asset_->ClearDataMap();
  // Unreadable JSON gives an empty text instead of the key, and a single message is logged.
  EXPECT_EQ(VLocalization::GetCurrentLanguageString("Title"), "");
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST(LocalizationDataAsset, LoadsFromTheResourcesAndReloadsWhenDestroyed) {
  // No instance was set, so this call loads the asset from the resources.
  auto asset = LocalizationData::Instance();
  EXPECT_EQ(asset->LanguagesIsoCode, (std::vector<std::string>{"ko", "en"}));
  ASSERT_EQ(asset->FontAsset.size(), 2u);
  EXPECT_EQ(asset->FontAsset[1], FontAsset::Named("Font_en SDF"));
  ASSERT_EQ(asset->Materials.size(), 2u);
  EXPECT_EQ(asset->Materials[0].Materials[1], FontMaterial::Named("Font_ko SDF Shadow"));
  EXPECT_EQ(LocalizationData::Instance(), asset);
  asset->Destroy();
  // The test still holds the destroyed asset, so its address cannot be reused and a different
  // pointer proves a new load.
  EXPECT_NE(LocalizationData::Instance(), asset);
}

TEST(LocalizationSheet, RowCells) {
  struct Case {
    const char* line;
    std::vector<std::string> cells;
  };
  // Leading spaces are trimmed and a quoted cell may contain commas. Escaped quotes keep their
  // backslashes. A trailing comma yields an empty last cell, and an empty line still gives one
  // empty cell.
  const Case cases[] = {
      {"1,a,b", {"1", "a", "b"}},
      {"1,  a,b", {"1", "a", "b"}},
      {"1,\"x, y\",z", {"1", "x, y", "z"}},
      {"1,\"say \\\"hi\\\"\",z", {"1", "say \\\"hi\\\"", "z"}},
      {"1,a,", {"1", "a", ""}},
      {"1,a,\"last\"", {"1", "a", "\"last\""}},  // the last cell stays as it is
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(VLocalization::GetRowData(c.line), c.cells) << c.line;
  EXPECT_EQ(VLocalization::ReplaceSpecialCharacter("a\\nb#nc"), "a\nb\nc");
  EXPECT_TRUE(VLocalization::IsLocalizationCsv("Localization.csv"));
  // The file name match is case-sensitive.
  EXPECT_FALSE(VLocalization::IsLocalizationCsv("localization.csv"));
}

}  // namespace
}  // namespace bc::data
