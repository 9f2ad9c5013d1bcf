/*
 * Covers the life of the one VelmoraAppleAuthManager: how the first scene load makes it, how it
 * survives later loads, how a second copy removes itself and what its destruction ends. The
 * fixture registers a setting and the start-up hook, and a test then either loads a scene or calls
 * AutoInstantiator directly. With the native plug-in supported the manager signs in through the
 * scripted driver; without it, through the web view wired in its stored object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "auth/apple/apple_signin_setting.h"
#include "auth/apple/auto_instantiator.h"
#include "auth/apple/normal_loading_indicator.h"
#include "auth/apple/start_up.h"
#include "auth/apple/velmora_apple_auth_manager.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/sdk/signin/apple/fake_apple_signin_sdk.h"
#include "platform/sdk/web_view/fake_web_view_plugin.h"
#include "support/web_view/velmora_web_view.h"
#include "tests/auth/apple/apple_token_fixtures.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::auth::apple {
namespace {

using sdk::apple_signin::AppleSigninDriver;

constexpr const char* kInstanceError =
    "VelmoraAppleAuthManager.Instance::Access the Instance after finish Awake method.";

// Turns the exception of Instance() into text, so one comparison covers both outcomes. "no error"
// means that an instance was there.
std::string InstanceError() {
  try {
    VelmoraAppleAuthManager::Instance();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "no error";
}

int LiveManagers() { return static_cast<int>(engine::FindObjectsOfType<VelmoraAppleAuthManager>().size()); }

class AppleAuthManagerTest : public support::testing_support::EngineFixture {
 protected:
  AppleAuthManagerTest() {
    // The scenes are empty, so a manager found after a load can only come from the start-up hook.
    engine::SceneManager::RegisterSceneBuilder("Title", [](engine::Scene&) {});
    engine::SceneManager::RegisterSceneBuilder("Lobby", [](engine::Scene&) {});
    UseSetting(true);
    // Installed after the setting is registered, since the hook acts on what the setting says.
    InstallAppleSignInStartUp();
  }

  void UseSetting(bool autoInstantiate) {
    engine::Resources::Register("AppleSigninSetting", [autoInstantiate] {
      auto setting = std::make_shared<AppleSigninSetting>();
      setting->_autoInstantiatePrefab = autoInstantiate;
      return setting;
    });
    // A setting loaded earlier would otherwise still be used, and the newly registered one would
    // have no effect.
    AppleSigninSetting::ClearCache();
  }

  AppleSigninDriver driver_{true};
};

TEST_F(AppleAuthManagerTest, TheFirstSceneLoadMakesTheManagerOnlyWhenTheSettingAsks) {
  // The order matters: the manager made in the second round stays alive, so with true first the
  // next check before the first scene would fail.
  for (const bool autoInstantiate : {false, true}) {
    UseSetting(autoInstantiate);
    EXPECT_EQ(InstanceError(), kInstanceError) << "before the first scene";
    AutoInstantiator::InstantiatePrefab();
    EXPECT_EQ(LiveManagers(), autoInstantiate ? 1 : 0);
    EXPECT_EQ(InstanceError(), autoInstantiate ? "no error" : kInstanceError);
  }
}

TEST_F(AppleAuthManagerTest, TheManagerOutlivesSceneLoadsAndSignsInOnItsFrames) {
  engine::SceneManager::LoadScene("Title");
  ASSERT_EQ(InstanceError(), "no error") << "made as the first scene began";
  auto* manager = &VelmoraAppleAuthManager::Instance();
  // Objects in this scene are not removed when another scene is loaded, which keeps the manager
  // alive below.
  EXPECT_EQ(manager->gameObject().scene(), &engine::SceneManager::DontDestroyOnLoadScene());
  RunFrames(1);
  engine::SceneManager::LoadScene("Lobby");
  RunFrames(1);
  EXPECT_EQ(&VelmoraAppleAuthManager::Instance(), manager);
  EXPECT_FALSE(manager->IsDestroyed());

  const std::string token = testing_support::TokenWithPayload(R"({"aud":"svc"})");
  // The quick login is scripted to fail, so the sign-in has to go on to the full Apple ID login,
  // whose credential is the one expected in the result.
  driver_.ScriptQuickLogin(AppleSigninDriver::Error(1));
  driver_.ScriptLoginWithAppleId(AppleSigninDriver::AppleIdCredential("u1", token, "c"));
  auto task = manager->AuthenticateAsync({});
  EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
  EXPECT_EQ(task.Result(), AppleAuthResult("u1", token, "c"));
  EXPECT_EQ(driver_.Sdk().managersCreated, 1);
}

TEST_F(AppleAuthManagerTest, ASecondCopyDestroysItselfAndLeavesTheInstance) {
  AutoInstantiator::InstantiatePrefab();
  auto* first = &VelmoraAppleAuthManager::Instance();
  AutoInstantiator::InstantiatePrefab();
  // Destruction takes effect as frames run, so the copy is counted only afterwards.
  RunFrames(2);
  EXPECT_EQ(LiveManagers(), 1);
  EXPECT_EQ(&VelmoraAppleAuthManager::Instance(), first);
  EXPECT_EQ(driver_.Sdk().managersCreated, 1) << "the copy built no sign-in";

  engine::SceneManager::Destroy(first->gameObject());
  RunFrames(1);
  // Once the instance is gone, Instance() has to refuse again instead of handing out a destroyed
  // object.
  EXPECT_EQ(InstanceError(), kInstanceError);
}

TEST_F(AppleAuthManagerTest, WithoutThePlugInTheStoredObjectWiresTheWebView) {
  // Set before the prefab is made, because the manager picks its way of signing in while it starts
  // up.
  driver_.Sdk().supported = false;
  auto bridge = std::make_shared<sdk::web_view::FakeWebViewPluginBridge>();
  sdk::web_view::WebViewPlugin::Set(bridge);
  AutoInstantiator::InstantiatePrefab();
  RunFrames(1);
  auto& manager = VelmoraAppleAuthManager::Instance();
  ASSERT_NE(manager._velmoraWebView.Get(), nullptr);
  EXPECT_NE(bridge->Last(), nullptr) << "the web sign-in initialised the view";
  // The stored reference is typed as the general indicator, so the cast also checks which kind the
  // stored object holds.
  auto* indicator = dynamic_cast<NormalLoadingIndicator*>(manager._loadingIndicator.Get());
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->gameObject().activeSelf()) << "hidden until a sign-in waits";
  EXPECT_NE(indicator->spinner, nullptr);
}

TEST_F(AppleAuthManagerTest, DestroyingTheManagerEndsAWebSignInInFlight) {
  driver_.Sdk().supported = false;
  auto bridge = std::make_shared<sdk::web_view::FakeWebViewPluginBridge>();
  sdk::web_view::WebViewPlugin::Set(bridge);
  AutoInstantiator::InstantiatePrefab();
  RunFrames(1);
  auto& manager = VelmoraAppleAuthManager::Instance();
  auto task = manager.AuthenticateAsync({});
  ASSERT_TRUE(RunUntil([&] { return bridge->Last()->visible || task.IsCompleted(); }));
  // The wait above also ends if the sign-in fails early; this makes sure it is still open when the
  // manager is destroyed.
  ASSERT_FALSE(task.IsCompleted());

  engine::SceneManager::Destroy(manager.gameObject());
  ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
  // A waiting caller gets the same message as when the player closes the page, and the task does
  // not stay open for good.
  EXPECT_EQ(task.Result().ErrorMessage, "webview closed before logged-in");
}

}  // namespace
}  // namespace bc::auth::apple
