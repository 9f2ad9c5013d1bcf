/*
 * Drives AppleSigninWebView through whole sign-ins with a fake web view plug-in that really
 * fetches its page over HTTP. Start() builds the scene and the flow and has to run before the
 * other helpers, which use the pointers it sets. SignInUntilShown() then runs frames until the
 * page is visible, SendResult() posts what the page's script would post, and Finish() runs frames
 * until the task ends. Because the fake keeps the fetched bodies, a test can read the state drawn
 * for a load and answer with the right or a wrong one.
 */
#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <memory>
#include <string>
#include <vector>

#include "auth/apple/apple_signin_web_view.h"
#include "auth/apple/loading_indicator.h"
#include "auth/apple/login_web_page.h"
#include "auth/apple/uri_const.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/core/json.h"
#include "platform/crypto/base64.h"
#include "platform/engine/application.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/net/http_client.h"
#include "platform/sdk/web_view/fake_web_view_plugin.h"
#include "support/log/package_loggers.h"
#include "support/web_view/velmora_web_view.h"
#include "testsupport/http_test_server.h"
#include "tests/support/user_agreement/engine_fixture.h"

namespace bc::auth::apple {
namespace {

using sdk::web_view::FakeWebViewPluginBridge;
using sdk::web_view::FakeWebViewPluginObject;
using sdk::web_view::WebViewPluginDriver;

constexpr const char* kClientId = "com.example.signin.service";
constexpr const char* kRedirectUri = "https://signin.example.invalid/apple/redirect";

// An unsigned token whose payload names `audience`.
std::string TokenFor(const std::string& audience) {
  // The payload is encoded as standard Base64 first and then turned into the form tokens use:
  // other letters for + and /, and no padding.
  std::string payload = crypto::Base64Encode(crypto::AsBytes(core::Json{{"aud", audience}}.dump()));
  for (char& c : payload) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!payload.empty() && payload.back() == '=') payload.pop_back();
  // Header and signature are constants, so the same audience gives the same token each time and
  // tests can call this again to compare.
  return "eyJhbGciOiJub25lIn0." + payload + ".c2ln";
}

// Whether the page server answers now.
bool PageServerAnswers() {
  // A private io_context makes the request synchronous: run() returns once the request has ended,
  // without any engine frame being needed.
  boost::asio::io_context io;
  net::HttpRequest request;
  request.url = UriConst::LocalServerUri();
  request.timeout = std::chrono::seconds(5);
  int status = 0;
  const auto call = net::SendHttpRequest(io, request, [&status](net::HttpResponse r) { status = r.status; });
  io.run();
  // Status 0 is left when no response came. Any other status counts as an answer, an error status
  // included.
  return status != 0;
}

// Records when the indicator is shown and hidden relative to the load. An entry such as
// "show:0,hidden" means that Show() came before any page was fetched and while the view was still
// hidden, so the journal proves order as well as the calls.
class RecordingIndicator : public LoadingIndicator {
 public:
  void Show() override { journal.push_back("show:" + Snapshot()); }
  void Hide() override { journal.push_back("hide:" + Snapshot()); }

  std::vector<std::string> journal;
  // Snapshot() reads through this pointer, so it has to be set before the flow can call Show() or
  // Hide().
  std::shared_ptr<FakeWebViewPluginBridge> bridge;

 private:
  // What the player could see at that moment: pages fetched, view shown.
  std::string Snapshot() const {
    const auto view = bridge->Last();
    if (!view) return "none";
    return std::to_string(view->fetched_pages.size()) + (view->visible ? ",shown" : ",hidden");
  }
};

// Sends every loopback load of its views to `target` instead, so that a
// test decides the answer the page server would have given.
class RedirectingBridge : public FakeWebViewPluginBridge {
 public:
  std::shared_ptr<sdk::web_view::IWebViewPluginObject> CreateWebViewObject() override {
    struct View : FakeWebViewPluginObject {
      std::string target;
      // The requested address is dropped on purpose; the base class still does a real fetch, so
      // status and body come from the target.
      void LoadURL(const std::string&) override { FakeWebViewPluginObject::LoadURL(target); }
    };
    auto view = std::make_shared<View>();
    // The target is copied when the view is made. Set it on the bridge before Start(), as a later
    // change does not reach an existing view.
    view->target = target;
    // This override replaces the one that makes the plain fake, so it has to enter the view in the
    // bridge's list itself.
    created.push_back(view);
    return view;
  }
  std::string target;
};

// Holds one scene, one flow and one fake view at a time. The setting is shared by all flows a test
// starts, while Start() replaces the rest.
class AppleSigninWebViewTest : public support::testing_support::EngineFixture {
 protected:
  AppleSigninWebViewTest() {
    auto info = engine::Application::Info();
    info.platform = engine::RuntimePlatform::Android;
    engine::Application::SetInfo(info);
    // With all levels on, the log checks see every message of this logger, including the verbose
    // ones a secret might slip into.
    support::AppleSignInVLog::EnableFlags(support::LogLevel::All);
    setting_->_clientId = kClientId;
    setting_->_redirectUri = kRedirectUri;
  }

  // May be called again within a test: it adds a new canvas, view and indicator and points the
  // members to them. Without a bridge argument the plain fake is used, which loads the address it
  // is given.
  void Start(WebViewPreloadStrategy strategy, std::shared_ptr<FakeWebViewPluginBridge> bridge = nullptr) {
    bridge_ = bridge ? std::move(bridge) : std::make_shared<FakeWebViewPluginBridge>();
    // The plug-in has to be in place before the flow is created, because the flow's native view
    // comes from it.
    sdk::web_view::WebViewPlugin::Set(bridge_);
    auto& root = engine::SceneManager::GetActiveScene()->CreateGameObject("Canvas");
    root.AddComponent<engine::Canvas>();
    scaler_ = &root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::RectTransform>();
    area_ = &root.AddChild("Area").AddComponent<engine::RectTransform>();
    view_ = &root.AddChild("AppleWebView").AddComponent<support::web_view::VelmoraWebView>();
    // The view finds its canvas and its area through these references, so both are set before the
    // flow uses the view.
    view_->baseCanvas = engine::ObjectRef<engine::Canvas>(root.GetComponent<engine::Canvas>());
    view_->WebViewArea = engine::ObjectRef<engine::RectTransform>(area_);
    indicator_ = &root.AddChild("Indicator").AddComponent<RecordingIndicator>();
    indicator_->bridge = bridge_;
    // Set before Create(), since a preloading strategy starts its load there.
    setting_->_webViewPreloadStrategy = strategy;
    flow_ = AppleSigninWebView::Create(*view_, setting_, indicator_);
    // Read only now, because the native view comes into being during Create().
    native_ = bridge_->Last();
    ASSERT_TRUE(native_);
  }

  WebViewPluginDriver Driver() { return WebViewPluginDriver(*native_); }

  // The state the last fetched page hands to Apple's library.
  std::string StateOfLastPage() const {
    // Needs at least one fetched page. For a body with "state: 's7'" the search lands on the
    // marker, the text after it starts at s, and the next quote ends it, which gives "s7".
    const std::string& page = native_->fetched_pages.back().body;
    const std::string marker = "state: '";
    const auto at = page.find(marker);
    // A page without the marker gives an empty state, which the length and equality checks then
    // report.
    if (at == std::string::npos) return {};
    return page.substr(at + marker.size(), page.find('\'', at + marker.size()) - at - marker.size());
  }

  void SendResult(const std::string& type, const core::Json& value) {
    // The message travels as JSON text with a type and a nested value, the way the page hands it
    // over.
    Driver().PageMessage(core::Json{{"type", type}, {"value", value}}.dump());
  }

  // A full, valid answer when given the state of the current load. Failure cases start from it and
  // spoil one field, so that field alone can explain the failure.
  core::Json CompleteValue(const std::string& state) const {
    return {{"user", "apple-user-7"}, {"id_token", TokenFor(kClientId)}, {"code", "auth-code-9"}, {"state", state}};
  }

  async::Task<AppleAuthResult> SignInUntilShown(async::CancellationToken ct = {}) {
    auto task = flow_->AuthenticateAsync(ct);
    // Also stops when the task has ended, so a sign-in that fails early is reported at once by the
    // next check instead of after a long wait.
    EXPECT_TRUE(RunUntil([&] { return native_->visible || task.IsCompleted(); }));
    EXPECT_TRUE(native_->visible);
    return task;
  }

  AppleAuthResult Finish(const async::Task<AppleAuthResult>& task) {
    EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  std::shared_ptr<AppleSigninSetting> setting_ = std::make_shared<AppleSigninSetting>();
  std::shared_ptr<FakeWebViewPluginBridge> bridge_;
  // The scene owns these components; the pointers hold only while their objects exist.
  engine::CanvasScaler* scaler_ = nullptr;
  engine::RectTransform* area_ = nullptr;
  support::web_view::VelmoraWebView* view_ = nullptr;
  RecordingIndicator* indicator_ = nullptr;
  std::shared_ptr<AppleSigninWebView> flow_;
  std::shared_ptr<FakeWebViewPluginObject> native_;
};

TEST_F(AppleSigninWebViewTest, LoadsThePageFromTheLoopbackServerAndSignsInWithItsState) {
  Start(WebViewPreloadStrategy::DisablePreload);
  EXPECT_TRUE(native_->fetched_pages.empty()) << "nothing loads before the first sign-in";
  // The fixture leaves the four sizes of the setting alone, so these are its defaults: the base
  // resolution reaches the canvas scaler and the scale size reaches the area.
  EXPECT_EQ(scaler_->referenceResolution.x, 1188);
  EXPECT_EQ(scaler_->referenceResolution.y, 2112);
  EXPECT_EQ(area_->sizeDelta().x, 1080);
  EXPECT_EQ(area_->sizeDelta().y, 1920);

  auto task = SignInUntilShown();
  ASSERT_EQ(native_->fetched_pages.size(), 1u);
  const auto& fetched = native_->fetched_pages[0];
  EXPECT_EQ(fetched.url, UriConst::LocalServerUri());
  EXPECT_EQ(fetched.status, 200);
  const std::string state = StateOfLastPage();
  // Thirty-two characters of four bits each make 128 bits.
  EXPECT_GE(state.size(), 32u) << "at least 128 bits";
  // Rendering the page again with the state just read and comparing the whole body shows that
  // client id, redirect address and state were all filled in, and nothing else was changed.
  EXPECT_EQ(fetched.body, LoginWebPage::HtmlContent(kClientId, kRedirectUri, state));
  EXPECT_EQ(indicator_->journal, (std::vector<std::string>{"show:0,hidden", "hide:1,hidden"}))
      << "the indicator covers the load; the view shows after it";
  EXPECT_FALSE(PageServerAnswers()) << "the server runs only during the load";

  SendResult("complete", CompleteValue(state));
  const AppleAuthResult result = Finish(task);
  EXPECT_TRUE(result.Ok()) << result.ErrorMessage;
  EXPECT_EQ(result.UserId, "apple-user-7");
  EXPECT_EQ(result.IdToken, TokenFor(kClientId));
  EXPECT_EQ(result.AuthorizationCode, "auth-code-9");
  EXPECT_EQ(result.Audience, kClientId);
  EXPECT_FALSE(native_->visible) << "every sign-in ends with the view closed";
  // The page is used up with its sign-in. A later one has to load again, and that is what gives it
  // a new state.
  EXPECT_FALSE(flow_->IsLoaded());
  // Neither the token nor the code may appear in a log line, even with all levels switched on.
  for (const auto& line : capture_.Messages()) {
    EXPECT_EQ(line.find(TokenFor(kClientId)), std::string::npos) << line;
    EXPECT_EQ(line.find("auth-code-9"), std::string::npos) << line;
  }

  // The next load draws a new state.
  auto next = SignInUntilShown();
  EXPECT_NE(StateOfLastPage(), state);
  // The value is complete and carries the current state; only the type differs from the first
  // round.
  SendResult("error", CompleteValue(StateOfLastPage()));
  EXPECT_TRUE(Finish(next).Ok()) << "\"error\" messages are read the same way";
}

TEST_F(AppleSigninWebViewTest, AResultWithoutItsFieldsOrTheLoadsStateFails) {
  Start(WebViewPreloadStrategy::DisablePreload);
  // Each round stores its state here for the next. The row that replays the previous state must
  // therefore not come first, or it would send this placeholder instead of a state that was really
  // drawn.
  std::string previousState = "never-drawn";
  struct Case {
    const char* name;
    std::function<core::Json(const std::string& state, const std::string& previous)> value;
  };
  // Makes a case that sends a valid answer with one key removed. The key is kept as a pointer,
  // which is fine for the string literals passed here.
  const auto without = [this](const char* key) {
    return [this, key](const std::string& state, const std::string&) {
      auto value = CompleteValue(state);
      value.erase(key);
      return value;
    };
  };
  const std::vector<Case> cases = {
      {"another state", [this](const std::string&, const std::string&) { return CompleteValue("guessed"); }},
      {"the state of the previous load",
       [this](const std::string&, const std::string& previous) { return CompleteValue(previous); }},
      {"no code", without("code")},
      {"no user", without("user")},
      {"no id_token", without("id_token")},
      {"no state", without("state")},
      {"an empty code",
       [this](const std::string& state, const std::string&) {
         auto value = CompleteValue(state);
         // An empty field has to fail just as a missing one does.
         value["code"] = "";
         return value;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = SignInUntilShown();
    const std::string state = StateOfLastPage();
    // The state is read from the page only after it is shown, so the answer is built here and not
    // in the table.
    SendResult("complete", c.value(state, previousState));
    const auto result = Finish(task);
    EXPECT_FALSE(result.Ok());
    // All rows give the same message, so the caller does not learn which field was wrong.
    EXPECT_EQ(result.ErrorMessage, "failed authentication");
    EXPECT_FALSE(native_->visible);
    previousState = state;
  }
}

TEST_F(AppleSigninWebViewTest, ClosingEndsTheSignInAndOnlyAlwaysPreloadLoadsAgain) {
  struct Case {
    WebViewPreloadStrategy strategy;
    bool background_tap;
    // Counts all fetches since Start(): the preload is the first, and AlwaysPreload adds a second
    // after the close.
    std::size_t loads_after_close;
  };
  for (const Case& c : {Case{WebViewPreloadStrategy::AlwaysPreload, false, 2},
                        Case{WebViewPreloadStrategy::AlwaysPreload, true, 2},
                        Case{WebViewPreloadStrategy::PreloadOnce, false, 1}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.strategy)) + (c.background_tap ? " tap" : " closeWindow"));
    Start(c.strategy);
    ASSERT_EQ(native_->fetched_pages.size(), 1u) << "preloaded at construction";
    // The fetch is already counted at this point, but the flow regards the page as loaded only
    // some frames later.
    ASSERT_TRUE(RunUntil([&] { return flow_->IsLoaded(); }));

    auto first = SignInUntilShown();
    // There is no "show" entry: with the page ready, the indicator is only hidden.
    EXPECT_TRUE(indicator_->journal == std::vector<std::string>{"hide:1,hidden"})
        << "a preloaded page shows at once";
    const auto second = flow_->AuthenticateAsync({});
    // The refusal is complete without a single frame, so a caller never waits for it.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().ErrorMessage, "AppleSigninWebView.AuthenticateAsync:: Already on process");
    // Gives a wrongly disturbed first sign-in time to end before the next check.
    RunFrames(3);
    EXPECT_FALSE(first.IsCompleted()) << "the running sign-in is untouched";
    EXPECT_TRUE(native_->visible);

    // A tap beside the page and a close asked for by the plug-in take different ways in and must
    // end alike.
    if (c.background_tap) {
      view_->OnClickBackground();
    } else {
      Driver().CloseWindow();
    }
    const auto result = Finish(first);
    EXPECT_EQ(result.ErrorMessage, "webview closed before logged-in");
    EXPECT_TRUE(Logged("AppleSigninWebView.CloseWebViewEvent"));
    // The reload, if there is one, needs frames to run before its fetch and its loaded state can
    // be checked.
    RunFrames(3);
    EXPECT_EQ(native_->fetched_pages.size(), c.loads_after_close);
    // After PreloadOnce nothing is loaded again, so the next sign-in would have to fetch the page
    // itself.
    EXPECT_EQ(flow_->IsLoaded(), c.loads_after_close == 2);
    EXPECT_FALSE(native_->visible);
  }
}

TEST_F(AppleSigninWebViewTest, ASignInDuringThePreloadWaitsForItWithoutASecondLoad) {
  Start(WebViewPreloadStrategy::PreloadOnce);
  // No frame has run since Start(), so the preload is still under way when the sign-in begins.
  ASSERT_TRUE(flow_->IsLoading());
  auto task = SignInUntilShown();
  EXPECT_EQ(native_->fetched_pages.size(), 1u);
  // The entry reads "show:1" and not "show:0" because the preload had fetched the page before the
  // sign-in asked for the indicator.
  EXPECT_EQ(indicator_->journal, (std::vector<std::string>{"show:1,hidden", "hide:1,hidden"}))
      << "the indicator covers the rest of the preload";
  SendResult("complete", CompleteValue(StateOfLastPage()));
  const auto result = Finish(task);
  EXPECT_TRUE(result.Ok()) << result.ErrorMessage;
}

TEST_F(AppleSigninWebViewTest, LosingTheWebViewEndsTheLoadAndTheSignIn) {
  struct Case {
    const char* name;
    bool released;  // the owner lets go of the view, else the view's object is destroyed
    bool during_preload;
  };
  for (const Case& c : {Case{"view destroyed during the preload", false, true},
                        Case{"view destroyed while shown", false, false},
                        Case{"released during the preload", true, true},
                        Case{"released while shown", true, false}}) {
    SCOPED_TRACE(c.name);
    Start(c.during_preload ? WebViewPreloadStrategy::PreloadOnce : WebViewPreloadStrategy::DisablePreload);
    async::Task<AppleAuthResult> task;
    // No frames are run in this branch, so the view is lost while the sign-in is still waiting for
    // the load. The other branch loses it after the page is visible.
    if (c.during_preload) {
      ASSERT_TRUE(flow_->IsLoading());
      task = flow_->AuthenticateAsync({});
    } else {
      task = SignInUntilShown();
    }
    ASSERT_FALSE(task.IsCompleted());
    if (c.released) {
      flow_->Release();
    } else {
      // Destroyed at once rather than at the end of a frame, so the loss comes before any further
      // step of the flow.
      engine::SceneManager::DestroyImmediate(view_->gameObject());
    }
    EXPECT_EQ(Finish(task).ErrorMessage, "webview closed before logged-in");
    // The sign-in may end before the load has wound down, so the end of the load is awaited
    // separately before the server is probed.
    EXPECT_TRUE(RunUntil([&] { return !flow_->IsLoading(); }));
    EXPECT_FALSE(PageServerAnswers()) << "the load's end stops the page server";
  }
}

TEST_F(AppleSigninWebViewTest, APageThatDoesNotLoadEndsTheSignIn) {
  testsupport::HttpTestServer peer;  // answers 404 to the unrouted page
  auto bridge = std::make_shared<RedirectingBridge>();
  // Has to be set before Start(), which makes the view that copies it.
  bridge->target = peer.Url("/missing");
  Start(WebViewPreloadStrategy::DisablePreload, bridge);

  auto task = flow_->AuthenticateAsync({});
  const auto result = Finish(task);
  EXPECT_EQ(result.ErrorMessage, "AppleSigninWebView.AuthenticateAsync:: could not be loaded");
  // A 404 is still a fetched page, so the flow has to judge the status and not merely that
  // something arrived.
  ASSERT_EQ(native_->fetched_pages.size(), 1u);
  EXPECT_EQ(native_->fetched_pages[0].status, 404);
  EXPECT_FALSE(native_->visible);
  EXPECT_FALSE(flow_->IsLoading());
  ASSERT_FALSE(indicator_->journal.empty());
  // Only the last entry matters here: however the load failed, the indicator must not stay on the
  // screen.
  EXPECT_EQ(indicator_->journal.back(), "hide:1,hidden");
}

TEST_F(AppleSigninWebViewTest, CancellingEndsTheSignInWithTheCancelMessage) {
  Start(WebViewPreloadStrategy::DisablePreload);
  async::CancellationTokenSource shown;
  auto task = SignInUntilShown(shown.Token());
  shown.Cancel();
  const auto result = Finish(task);
  // The message joins the method's own prefix with the text of the cancellation error.
  EXPECT_EQ(result.ErrorMessage,
            "AppleSigninWebView.AuthenticateAsync:: The operation is canceled. The operation was canceled.");
  EXPECT_FALSE(native_->visible);

  // Cancelled while the page loads: the load gives up and stops the server.
  async::CancellationTokenSource loading;
  // The token is cancelled before the call, so the load meets the cancellation from its very
  // start.
  loading.Cancel();
  const auto prepared = flow_->PrepareAuthenticateAsync(loading.Token());
  EXPECT_TRUE(RunUntil([&] { return prepared.IsCompleted(); }));
  // Preparing reports a cancelled load as false instead of throwing.
  EXPECT_FALSE(prepared.Result());
  EXPECT_FALSE(flow_->IsLoading());
  EXPECT_FALSE(PageServerAnswers());
  EXPECT_TRUE(Logged("AppleSigninWebView.PrepareAuthenticateAsync:: The operation is canceled. "));
}

}  // namespace
}  // namespace bc::auth::apple
