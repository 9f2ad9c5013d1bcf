/*
 * Checks the synchronous loading of settings assets and the helper that works out where they are
 * stored. A type describes its folder and name in a GloamTypeInfo, the helper turns that into a
 * path below a Resources folder, and GetOrLoad tries the user copy, the asset and then the
 * fallbacks before it caches the result. Cache, fallbacks, global setting and application info are
 * shared static state, so the tests count on starting with none of it set.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "support/settings_asset/gloam_object.h"

namespace bc::support {
namespace {

class Settings : public GloamObject<Settings> {
 public:
  void OnLoad() override { ++on_load_calls; }
  // Called when the asset comes from a JSON file; the factories in Counter set the value
  // themselves.
  void ReadJson(const core::Json& json) override { core::ReadField(json, "value", value); }
  int on_load_calls = 0;
  std::string value;
};

// Counts how often the resources are asked for a path, and answers with a
// Settings whose value names the path.
class Counter {
 public:
  void Serve(const std::string& path) {
    // The factory keeps a plain pointer to this Counter, so no load may go through it once the
    // Counter is gone.
    engine::Resources::Register(path, [this, path] {
      ++loads[path];
      auto settings = std::make_shared<Settings>();
      settings->value = path;
      return settings;
    });
  }
  std::map<std::string, int> loads;
};

TEST(GloamObject, UserCopyWinsAndOnLoadRunsOnce) {
  Counter counter;
  counter.Serve("Settings");
  counter.Serve("Settings.user");
  const auto first = Settings::GetOrLoad();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, "Settings.user");
  EXPECT_EQ(first->Name(), "Settings.user");
  EXPECT_EQ(Settings::GetOrLoad(), first);
  EXPECT_EQ(first->on_load_calls, 1);
  // Comparing the whole map also shows that "Settings" was never asked for once the user copy had
  // been found.
  EXPECT_EQ(counter.loads, (std::map<std::string, int>{{"Settings.user", 1}}));

  EXPECT_NE(Settings::Load(), first) << "Load bypasses the cache";
  Settings::ClearCache();
  EXPECT_NE(Settings::GetOrLoad(), first);
  // Three loads: the first GetOrLoad, the Load that bypasses the cache, and the GetOrLoad after
  // ClearCache. The repeated GetOrLoad in between added none.
  EXPECT_EQ(counter.loads["Settings.user"], 3);
}

TEST(GloamObject, WithoutUserCopyTheAssetItselfIsLoaded) {
  Counter counter;
  counter.Serve("Settings");
  EXPECT_EQ(Settings::GetOrLoad()->value, "Settings");
}

// A miss under an explicit name is stored like a result and hides an asset that turns up later,
// until ClearCache. A miss under the default name isn't stored.
TEST(GloamObject, NamedMissIsCachedUnnamedMissIsRetried) {
  EXPECT_EQ(Settings::GetOrLoad("Named"), nullptr);
  EXPECT_EQ(Settings::GetOrLoad(), nullptr);
  Counter counter;
  counter.Serve("Named");
  counter.Serve("Settings");
  EXPECT_EQ(Settings::GetOrLoad("Named"), nullptr) << "the miss is remembered";
  EXPECT_EQ(Settings::GetOrLoad()->value, "Settings") << "an unnamed miss is tried again";
  Settings::ClearCache();
  EXPECT_EQ(Settings::GetOrLoad("Named")->value, "Named");
  EXPECT_EQ(Settings::GetOrLoad("Named"), Settings::GetOrLoad("Named"));
  // The request answered by the remembered miss isn't counted, and those after the first real load
  // come from the cache.
  EXPECT_EQ(counter.loads["Named"], 1);
}

TEST(GloamObject, ADestroyedCachedAssetIsLoadedAgain) {
  Counter counter;
  counter.Serve("Settings");
  auto first = Settings::GetOrLoad();
  // The cache still holds a pointer that isn't null, so the loader has to test for destruction
  // too. Keeping first alive also rules out a new object at the same address.
  first->Destroy();
  EXPECT_NE(Settings::GetOrLoad(), first);
}

TEST(GloamObject, JsonFilesServeAsAssets) {
  const auto root = std::filesystem::temp_directory_path() / ("bc-gloam-json-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  std::ofstream(root / "Settings.json") << R"({"value": "from file"})";
  engine::Resources::SetRoot(root);
  const auto loaded = Settings::GetOrLoad();
  // Cleaned up ahead of ASSERT_NE, which would otherwise leave the directory behind when it fails.
  std::filesystem::remove_all(root);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->value, "from file");
  EXPECT_EQ(loaded->on_load_calls, 1);
}

class Other : public GloamObject<Other> {};

// Each fallback is asked in order of subscription until one returns something other than null, so
// the third is not reached. They get the plain path, without ".user".
TEST(GloamObject, FallbacksAreTriedInOrderAndOnlyTheImplementationTypeCounts) {
  std::vector<std::string> asked;
  Settings::SubscribeFallbackLoad([&](std::string_view path) -> std::shared_ptr<Settings> {
    asked.emplace_back(path);
    return nullptr;
  });
  const auto id = Settings::SubscribeFallbackLoad([&](std::string_view path) {
    asked.push_back("second " + std::string(path));
    auto settings = std::make_shared<Settings>();
    settings->value = "fallback";
    return settings;
  });
  Settings::SubscribeFallbackLoad([&](std::string_view) -> std::shared_ptr<Settings> {
    asked.emplace_back("never");
    return nullptr;
  });
  const auto loaded = Settings::GetOrLoad();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->value, "fallback");
  EXPECT_EQ(loaded->on_load_calls, 1);
  EXPECT_EQ(asked, (std::vector<std::string>{"Settings", "second Settings"}));
  EXPECT_TRUE(Settings::UnsubscribeFallbackLoad(id));
  // Load is used because GetOrLoad would return the cached fallback object. With the second
  // fallback gone, the other two answer null.
  EXPECT_EQ(Settings::Load(), nullptr);
}

// A base that declares folder A, and a type below it that declares B.
const GloamTypeInfo& FolderBase() {
  // Static, because type infos such as Nested's keep a pointer to it as their base.
  static const GloamTypeInfo base =
      GloamTypeInfo::Declared("FolderBase", GloamAssetSetting{.AssetFolder = "Assets/X/Resources/A"});
  return base;
}

class Nested : public GloamObject<Nested> {
 public:
  static void DescribeGloamType(GloamTypeInfo& type) {
    type.base = &FolderBase();
    // The blanks are trimmed when folders are joined, so this adds "/B" below the base's folder.
    type.declared = GloamAssetSetting{.AssetFolder = " B "};
  }
};

class Renamed : public GloamObject<Renamed> {
 public:
  static void DescribeGloamType(GloamTypeInfo& type) {
    // Backslashes become slashes and the name is trimmed to "Nice", while the slash at the end of
    // the folder is kept.
    type.declared = GloamAssetSetting{.AssetFolder = "Assets\\Game\\Resources\\", .CustomAssetName = "  Nice  "};
  }
};

class BlankName : public GloamObject<BlankName> {
 public:
  // A name of blanks counts as not set, and the type's own name is used.
  static void DescribeGloamType(GloamTypeInfo& type) { type.declared = GloamAssetSetting{.CustomAssetName = "   "}; }
};

class Outside : public GloamObject<Outside> {
 public:
  // Has no Resources part in its path, so it can't be resolved without a fallback.
  static void DescribeGloamType(GloamTypeInfo& type) { type.declared = GloamAssetSetting{.AssetFolder = "Assets/Plain"}; }
};

class EditorOnly : public GloamObject<EditorOnly> {
 public:
  static void DescribeGloamType(GloamTypeInfo& type) { type.declared = GloamAssetSetting{.UseOnEditorOnly = true}; }
};

TEST(GloamAssetHelper, FoldersJoinFromTheBaseDownAndResolveBelowResources) {
  EXPECT_EQ(GloamAssetHelper::GetAssetFolder(Nested::GloamType()), "Assets/X/Resources/A/B");
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(Nested::GloamType()), "A/B/Nested");
  // A name given by the caller takes the place of the type's name; the folder stays.
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(Nested::GloamType(), "Special"), "A/B/Special");
  EXPECT_EQ(GloamAssetHelper::GetAssetFolder(Renamed::GloamType()), "Assets/Game/Resources/");
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(Renamed::GloamType()), "Nice");
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(BlankName::GloamType()), "BlankName");
  EXPECT_EQ(GloamAssetHelper::GetAssetFolder(Settings::GloamType()), "Assets/Velmora/Resources");
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(Settings::GloamType()), "Settings");

  // The result is what follows the first "Resources", ending in exactly one slash, or an empty
  // text if nothing follows. The asset name can then simply be appended, as in "BuildSettings/" +
  // "Settings". A second Resources further down stays part of the path.
  const std::vector<std::pair<std::string, std::string>> folders = {
      {"Assets/Velmora/Resources/BuildSettings", "BuildSettings/"},
      {"Assets/Velmora/Resources/BuildSettings//", "BuildSettings/"},
      {"Assets/X/Resources/", ""},
      {"Assets/X/Resources", ""},
      {"Assets/R1/Resources/Deep/Resources/Z", "Deep/Resources/Z/"},
  };
  for (const auto& [folder, resolved] : folders) EXPECT_EQ(GloamAssetHelper::ResolveResourcesFolder(folder), resolved);
}

TEST(GloamAssetHelper, AFolderOutsideResourcesFailsUnlessAFallbackResolvesIt) {
  try {
    Outside::GetOrLoad();
    FAIL() << "no error";
  } catch (const core::Exception& e) {
    EXPECT_STREQ(e.what(), "Failed to resolve resources folder from assetFolder. (\"Assets/Plain\")");
  }
  GloamAssetHelper::SetFallbackResolveResourcesFolder([](std::string_view folder) {
    // Cuts the seven characters of "Assets/" and adds the slash that the caller expects before the
    // asset name.
    return std::string(folder.substr(7)) + "/";
  });
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(Outside::GloamType()), "Plain/Outside");
}

TEST(GloamAssetHelper, EditorOnlyTypesLoadOnlyInTheEditor) {
  try {
    EditorOnly::GetOrLoad();
    FAIL() << "no error";
  } catch (const core::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "EditorOnly type asset is an editor asset. It can't load not in Editor.");
  }
  auto info = engine::Application::DefaultInfo();
  info.is_editor = true;
  engine::Application::SetInfo(info);
  // No asset is served, so null is the normal answer; what matters is that the editor check no
  // longer throws.
  EXPECT_EQ(EditorOnly::GetOrLoad(), nullptr);
  EXPECT_TRUE(GloamAssetHelper::IsUsedOnEditorOnly(EditorOnly::GloamType()));
}

// GetSetting returns the declaration as written, with blanks untouched. With the flag false a type
// that declares nothing gets an empty setting even if its base has one; with true the base's
// setting is used.
TEST(GloamAssetHelper, SettingsAreTheTypesOwnUnlessInherited) {
  EXPECT_EQ(GloamAssetHelper::GetSetting(Nested::GloamType(), false).AssetFolder, " B ");
  EXPECT_EQ(GloamAssetHelper::GetSetting(Settings::GloamType(), true).AssetFolder, "");
  const auto child = GloamTypeInfo::Declared("Child", {}, &FolderBase());
  GloamTypeInfo bare;
  bare.base = &FolderBase();
  EXPECT_EQ(GloamAssetHelper::GetSetting(bare, false).AssetFolder, "");
  EXPECT_EQ(GloamAssetHelper::GetSetting(bare, true).AssetFolder, "Assets/X/Resources/A");
  // The flag false leaves the type itself out, so just the base remains.
  EXPECT_EQ(EnumerateWithBaseTypes(child, false), std::vector<const GloamTypeInfo*>{&FolderBase()});
}

TEST(GloamAssetHelper, ProjectPathsForTooling) {
  // An empty extension means ".json" and an empty name means the type's name.
  EXPECT_EQ(GloamAssetHelper::GetAssetPath(Nested::GloamType(), "", "", false), "Assets/X/Resources/A/B/Nested.json");
  EXPECT_EQ(GloamAssetHelper::GetAssetPath(Nested::GloamType(), ".asset", "N", true),
            "Assets/X/Resources/A/B/N.user.asset");
  EXPECT_THROW(GloamAssetHelper::GetAssetPath(FolderBase(), "", "", false), core::ArgumentException);
  EXPECT_EQ(GloamAssetHelper::GetUserAssetPath("Assets/R/name.ext"), "Assets/R/name.user.ext");
  // The dot in the folder name isn't taken for the start of an extension; the search is limited to
  // the last part of the path.
  EXPECT_EQ(GloamAssetHelper::GetUserAssetPath("Assets/R.d/name"), "Assets/R.d/name.user");
}

// The checks cover, in table order, a null type, a type that isn't a settings asset, one that
// isn't the requested type, and one without a GetOrLoad function. The Korean messages say the last
// three in words.
TEST(GloamAssetHelper, GetOrLoadByRunTimeTypeChecksTheTypeFirst) {
  const auto plain = GloamTypeInfo::Declared("Plain", {});
  GloamTypeInfo no_loader;
  no_loader.name = "NoLoader";
  no_loader.is_gloam_asset = true;
  // Together with the flag above, this gets the info past the asset and type checks, so that the
  // lack of a load function is what fails.
  no_loader.types = {typeid(Settings)};
  struct Case {
    const GloamTypeInfo* type;
    std::string message;
  };
  const std::vector<Case> cases = {
      {nullptr, "Value cannot be null. (Parameter 'gloamAssetType')"},
      {&plain, "Plain 타입은 IGloamAsset을 구현하지 않았습니다."},
      {&Other::GloamType(), "Other 타입은 Settings이 아니거나 상속하거나 구현하지 않았습니다."},
      {&no_loader, "NoLoader 타입에 GetOrLoad 메서드가 구현되어 있지 않습니다."},
  };
  for (const auto& c : cases) {
    try {
      GloamAssetHelper::GetOrLoad<Settings>(c.type);
      ADD_FAILURE() << c.message;
    } catch (const core::ArgumentException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  Counter counter;
  counter.Serve("Settings");
  // Loading through the type info and loading through the class give the same object, so both use
  // one cache.
  EXPECT_EQ(GloamAssetHelper::GetOrLoad<Settings>(&Settings::GloamType()), Settings::GetOrLoad());
  EXPECT_NE(GloamAssetHelper::GetOrLoad<IGloamAsset>(&Settings::GloamType()), nullptr);
}

// The two parts of a declaration behave differently: the folder of the first one stays in force,
// while the flag is written by each one, so the second, with its default of false, replaces the
// true from the first.
TEST(GloamAssetGlobalSetting, FirstDeclarationGivesTheDefaultFolderAndTheFlagIsAPreference) {
  auto info = engine::Application::DefaultInfo();
  // A data path of its own per process keeps this test's preferences apart from those of other
  // runs.
  info.persistent_data_path = std::filesystem::temp_directory_path() / ("bc-gloam-prefs-" + std::to_string(::getpid()));
  engine::Application::SetInfo(info);
  GloamAssetHelper::DeclareGlobalSetting(GloamAssetGlobalSetting("Assets/Mine/Resources/Cfg", true));
  GloamAssetHelper::DeclareGlobalSetting(GloamAssetGlobalSetting("Assets/Late/Resources"));
  EXPECT_EQ(GloamAssetHelper::GetResourcesPath(Settings::GloamType()), "Cfg/Settings");
  EXPECT_FALSE(GloamAssetGlobalSetting::DisableAutoGeneration()) << "the later declaration wrote 0";
  GloamAssetGlobalSetting::SetDisableAutoGeneration(true);
  EXPECT_EQ(engine::Preferences::GetInt("GloamAsset_DisableAutoGeneration"), 1);
  // Any value other than zero reads as true, not just the 1 that the setter writes.
  engine::Preferences::SetInt("GloamAsset_DisableAutoGeneration", 3);
  EXPECT_TRUE(GloamAssetGlobalSetting::DisableAutoGeneration());
}

}  // namespace
}  // namespace bc::support
