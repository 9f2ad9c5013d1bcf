/*
 * Tests the web view component against a fake plugin that records margins, addresses, scripts and
 * visibility. The driver plays the page: it queues messages on the native object, and the view
 * handles them when frames run, so most checks follow RunFrames or RunUntil. The fixture wires
 * canvas, area, view and event recorder together once for each test. The last test covers the free
 * functions that parse, mask and reduce text to an origin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/screen.h"
#include "platform/sdk/web_view/fake_web_view_plugin.h"
#include "support/web_view/velmora_web_view.h"
#include "support/web_view/velmora_web_view_exception.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::support::web_view {
namespace {

using sdk::web_view::FakeWebViewPluginBridge;
using sdk::web_view::WebViewPluginDriver;

// Keeps the events in one list as short tags, so a test can compare their order as well as their
// presence.
struct Events : IWebViewEventHandler {
  std::vector<std::string> seen;
  void LoadStartEvent() override { seen.push_back("start"); }
  void LoadedEvent() override { seen.push_back("loaded"); }
  void OpenWebViewEvent() override { seen.push_back("open"); }
  void CloseWebViewEvent() override { seen.push_back("close"); }
  void LoadWebResourceErrorEvent(const std::string& m) override { seen.push_back("error:" + m); }
  void HttpErrorEvent(const std::string& m) override { seen.push_back("http:" + m); }
};

class WebViewTest : public testing_support::EngineFixture {
 protected:
  WebViewTest() {
    // The bridge has to be in place before InitWebView, which creates the native object through
    // it. Canvas and area are likewise assigned first, and Last is read only afterwards.
    sdk::web_view::WebViewPlugin::Set(bridge_);
    auto& root = engine::SceneManager::GetActiveScene()->CreateGameObject("Canvas");
    canvas_ = &root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::RectTransform>();
    auto& area = root.AddChild("Area");
    area_ = &area.AddComponent<engine::RectTransform>();
    auto& holder = root.AddChild("WebView");
    view_ = &holder.AddComponent<VelmoraWebView>();
    view_->baseCanvas = engine::ObjectRef<engine::Canvas>(canvas_);
    view_->WebViewArea = engine::ObjectRef<engine::RectTransform>(area_);
    view_->InitWebView(std::make_shared<AndroidWebViewConfig>(), events_);
    native_ = bridge_->Last();
  }
  // Wraps the fixture's own native object, which must exist. Tests that create a second view build
  // a driver for that one themselves.
  WebViewPluginDriver Driver() { return WebViewPluginDriver(*native_); }

  std::shared_ptr<FakeWebViewPluginBridge> bridge_ = std::make_shared<FakeWebViewPluginBridge>();
  std::shared_ptr<Events> events_ = std::make_shared<Events>();
  engine::Canvas* canvas_ = nullptr;
  engine::RectTransform* area_ = nullptr;
  VelmoraWebView* view_ = nullptr;
  std::shared_ptr<sdk::web_view::FakeWebViewPluginObject> native_;
};

TEST_F(WebViewTest, PageCommandsReachTheirHandlers) {
  ASSERT_TRUE(native_);
  EXPECT_EQ(native_->object_name, "WebView");
  EXPECT_TRUE(bridge_->force_bring_to_front);
  std::vector<CommandParameters> got;
  EXPECT_TRUE(view_->SetCommandMethod("x", [&](const CommandParameters& p) { got.push_back(p); }));
  // A key keeps its first handler. The second registration returns false, and its lambda fails the
  // test if it is ever run.
  EXPECT_FALSE(view_->SetCommandMethod("x", [](const CommandParameters&) { FAIL() << "the first one stays"; }));
  EXPECT_TRUE(Logged("SetCommandMethod::command key x is exist already."));

  view_->OpenWebView();
  EXPECT_TRUE(native_->visible);
  // The four messages wait in the queue until the frame below. Values arrive as text, so the
  // number 2 becomes "2", and neither the broken nor the unknown message keeps closeWindow from
  // being handled.
  Driver().PageMessage(R"({"type":"x","value":{"a":"1","b":2}})");
  Driver().PageMessage("not json at all");
  Driver().PageMessage(R"({"type":"nobody","value":{}})");
  Driver().PageMessage(R"({"type":"closeWindow","value":{}})");
  RunFrames(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], (CommandParameters{{"a", "1"}, {"b", "2"}}));
  EXPECT_TRUE(Logged("command key : nobody is not found."));
  EXPECT_TRUE(Logged("was dropped")) << "a broken message does not stop the pump";
  EXPECT_FALSE(native_->visible);
  EXPECT_EQ(events_->seen, (std::vector<std::string>{"open", "close"}));
  // Closing also takes the focus from the page's active element, and that is the last script run.
  EXPECT_EQ(native_->evaluated_scripts.back(), "if (document.activeElement) document.activeElement.blur();");
}

TEST_F(WebViewTest, AnOriginBoundCommandRunsOnlyForItsPages) {
  int runs = 0;
  // The list in the last argument ties the command to page origins. Without it, as with "x" in the
  // test before, no origin is asked for.
  view_->SetCommandMethod("signin", [&](const CommandParameters&) { ++runs; }, {"https://auth.example.invalid"});
  const std::string message = R"({"type":"signin","value":{"code":"secret-code"}})";
  // Called directly, before any page has started or loaded: with no origin to compare, the command
  // is refused.
  view_->CallFromJS(message);
  EXPECT_EQ(runs, 0) << "no page yet";
  Driver().PageLoaded("https://evil.example.invalid/page");
  Driver().PageMessage(message);
  RunFrames(1);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(Logged("is refused for the page origin 'https://evil.example.invalid'"));
  // The start of a page is enough to change the origin. Case, path and query do not count in the
  // comparison, so this address matches the registered one.
  Driver().PageStarted("HTTPS://Auth.Example.invalid/callback?code=abc");
  Driver().PageMessage(message);
  RunFrames(1);
  EXPECT_EQ(runs, 1);
  // Neither the value in the message nor the query of the address may reach the log, whether the
  // command was refused or run.
  for (const auto& line : capture_.Messages()) {
    EXPECT_EQ(line.find("secret-code"), std::string::npos) << line;
    EXPECT_EQ(line.find("code=abc"), std::string::npos) << line;
  }
}

TEST_F(WebViewTest, LoadingReportsSuccessFailureOrExpiry) {
  // The address is trimmed and normalised before it is handed over, which adds the closing slash.
  auto loaded = view_->LoadUrlAsync("  https://page.example.invalid  ");
  ASSERT_EQ(native_->loaded_urls.size(), 1u);
  EXPECT_EQ(native_->loaded_urls[0], "https://page.example.invalid/");
  // Plugin messages have the form name:payload and are split at the first colon, so the colons
  // inside the address survive.
  Driver().Post("CallOnLoaded:https://page.example.invalid/a:b");
  RunUntil([&] { return loaded.IsCompleted(); });
  EXPECT_TRUE(loaded.Result());
  EXPECT_EQ(view_->CurrentURL(), "https://page.example.invalid/a:b") << "the whole text after the first colon";

  auto failed = view_->LoadUrlAsync("https://page.example.invalid/x");
  Driver().PageError("net::ERR");
  RunUntil([&] { return failed.IsCompleted(); }, 3);
  EXPECT_FALSE(failed.Result());

  auto never = view_->LoadUrlAsync("https://page.example.invalid/slow");
  // 299 frames of 1/60 s make about 4.98 s, and the load is still pending. It then expires with
  // false instead of waiting for ever.
  RunFrames(299, 1.0 / 60);
  EXPECT_FALSE(never.IsCompleted());
  RunUntil([&] { return never.IsCompleted(); }, 5);
  EXPECT_FALSE(never.Result());

  // Nothing is left after trimming, and an empty address is an error for the caller, not a failed
  // load.
  EXPECT_THROW(view_->LoadURL("   "), VelmoraWebViewException);
}

TEST_F(WebViewTest, WithoutALayerOperationsFailOrWarn) {
  auto& other = engine::SceneManager::GetActiveScene()->CreateGameObject("Desk");
  auto& view = other.AddComponent<VelmoraWebView>();
  // This configuration yields no native layer here. Loading and positioning then throw, while
  // running a script and opening pass without an exception and the log carries the message.
  view.InitWebView(std::make_shared<iOSWebViewConfig>(), nullptr);
  EXPECT_EQ(view.NativeLayer(), nullptr);
  EXPECT_THROW(view.LoadURL("https://page.example.invalid"), VelmoraWebViewException);
  EXPECT_THROW(view.SetPositionAndScale(1, 2, 3, 4), VelmoraWebViewException);
  view.EvaluateJS("x");
  view.OpenWebView();
  EXPECT_TRUE(Logged("Native WebView Instance was not initialized yet. Maybe current os not supported."));
}

TEST_F(WebViewTest, MarginsFollowTheAreaOnTheScreen) {
  engine::Screen::SetResolution(1000, 2000);
  area_->anchorMin = {0, 0};
  area_->anchorMax = {1, 1};
  area_->offsetMin = {100, 200};
  area_->offsetMax = {-50, -300};
  view_->SetBaseTransform(area_);
  // Margins are left, top, right, bottom. The area stretches over the whole screen, so the offsets
  // map directly: 100 from the left, 300 from the top, 50 from the right and 200 from the bottom.
  EXPECT_EQ(native_->margins, (sdk::web_view::FakeWebViewPluginObject::Margins{100, 300, 50, 200}));

  auto& eye = engine::SceneManager::GetActiveScene()->CreateGameObject("Camera");
  eye.transform().localPosition = {10, 20, 0};
  canvas_->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas_->worldCamera = engine::ObjectRef<engine::Camera>(&eye.AddComponent<engine::Camera>());
  // The camera at (10, 20) shifts the area the other way: left 100 - 10 = 90, top 300 + 20 = 320,
  // right 50 + 10 = 60, bottom 200 - 20 = 180. Repaint applies the new numbers.
  view_->Repaint();
  EXPECT_EQ(native_->margins, (sdk::web_view::FakeWebViewPluginObject::Margins{90, 320, 60, 180}));
}

TEST_F(WebViewTest, AKeyboardRaisesTheBottomMarginWhenItMayNotOverlay) {
  engine::Screen::SetResolution(1000, 2000);
  auto& holder = engine::SceneManager::GetActiveScene()->CreateGameObject("Form");
  auto& view = holder.AddComponent<VelmoraWebView>();
  auto config = std::make_shared<AndroidWebViewConfig>();
  config->keyboardOverlay = false;
  bridge_->visible_display_frame_height = 2000;
  view.InitWebView(config, nullptr);
  // Last now gives the object of this second view, not the fixture's native_.
  auto native = bridge_->Last();
  view.SetPositionAndScale(10, 20, 30, 40);
  EXPECT_EQ(native->margins, (sdk::web_view::FakeWebViewPluginObject::Margins{10, 20, 30, 40}));
  // The keyboard covers 2000 - 1200 = 800 of the screen height. That takes the place of the bottom
  // margin of 40 and is not added to it.
  bridge_->visible_display_frame_height = 1200;
  WebViewPluginDriver(*native).KeyboardVisible(true);
  RunFrames(1);
  EXPECT_EQ(native->margins, (sdk::web_view::FakeWebViewPluginObject::Margins{10, 20, 30, 800}));
  // The requested 40 comes back once the keyboard is reported hidden, although the visible height
  // is still 1200.
  WebViewPluginDriver(*native).KeyboardVisible(false);
  RunFrames(1);
  EXPECT_EQ(native->margins, (sdk::web_view::FakeWebViewPluginObject::Margins{10, 20, 30, 40}));

  view.OnApplicationPause(true);
  WebViewPluginDriver(*native).PageMessage(R"({"type":"closeWindow","value":{}})");
  RunFrames(1);
  EXPECT_EQ(WebViewPluginDriver(*native).QueuedCount(), 1u) << "nothing is pulled while paused";
  // Destruction is checked after a frame. The local pointer keeps the native object readable after
  // its view is gone.
  engine::SceneManager::Destroy(holder);
  RunFrames(1);
  EXPECT_TRUE(native->destroyed);
}

TEST(WebViewMessage, ParsesEscapesAndMasks) {
  EXPECT_EQ(UnEscape("a%20b%3Ac"), "a b:c");
  // A percent sign with no two hex digits after it stays as it is.
  EXPECT_EQ(UnEscape("100%"), "100%");
  // The message must be a JSON object. A value that is no object is tolerated and gives an empty
  // parameter list.
  EXPECT_THROW(ParseCommandMessage("[]"), core::FormatException);
  EXPECT_TRUE(ParseCommandMessage(R"({"type":"k","value":3})").second.empty());
  EXPECT_EQ(MaskMessageForLog(R"({"type":"t","value":{"id_token":"abc","name":"n"}})"),
            R"({"type":"t","value":{"id_token":"***","name":"n"}})");
  // Scheme and host are lowered, the port is kept, and path and query are cut off.
  EXPECT_EQ(OriginOf("https://A.b.invalid:8443/x?y"), "https://a.b.invalid:8443");
}

}  // namespace
}  // namespace bc::support::web_view
