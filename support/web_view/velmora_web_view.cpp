/*
 * Connects a scene component to a platform web view and lets pages call registered game commands.
 * InitWebView picks the layer and hands it callbacks; Update then pumps the layer, and its
 * messages come back through the Handle methods. Page events record the current address and
 * origin, settle a waiting LoadUrlAsync and reach the event handler, while script messages go to
 * RunCommand. That check relies on the recorded origin, so RecordPage has to run as pages change.
 * InitWebView must precede loading and command registration.
 */
#include "support/web_view/velmora_web_view.h"

#include <algorithm>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/frame_waits.h"
#include "platform/core/errors.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/ui/camera.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/screen.h"
#include "support/config/velmora_config.h"
#include "support/log/package_loggers.h"
#include "support/web_view/android_web_view.h"
#include "support/web_view/velmora_web_view_exception.h"
#include "support/web_view/window_web_view.h"

namespace bc::support::web_view {

namespace {

using Log = WebViewVLog;
constexpr const char* kCloseWindow = "closeWindow";

}  // namespace

void VelmoraWebView::Awake() {
  // Hidden until opened.
  if (auto* object = background.Get()) object->SetActive(false);
  if (auto* area = WebViewArea.Get()) area->gameObject().SetActive(false);
}

void VelmoraWebView::OnDestroy() {
  // Disposed explicitly because the base class destructor does not release native resources by
  // itself.
  if (layer_) layer_->Dispose();
  layer_.reset();
  handler_.reset();
}

// Guards the calls that make no sense without a layer; opening, closing and EvaluateJS tolerate
// its absence instead.
void VelmoraWebView::RequireLayer(const char* method) const {
  if (!layer_) throw Log::Fatal(VelmoraWebViewException(method, kNotInitializedMessage));
}

bool VelmoraWebView::InitWebView(std::shared_ptr<IWebViewConfig> config, std::shared_ptr<IWebViewEventHandler> handler) {
  if (!config) config = std::make_shared<AndroidWebViewConfig>();
  // The layer is created once and kept: a later call initializes the same layer with the new
  // config, even if that names another system.
  if (!layer_) {
    Log::Verbose("InitWebView::Start create requirements");
    area_rect_ = WebViewArea;
    if (auto* area = WebViewArea.Get()) {
      if (auto* placeholder = area->gameObject().GetComponent<engine::Image>()) {
        // The placeholder image is visible outside production and switched off in it.
        placeholder->set_enabled(!VelmoraConfig::Env::IsProduction());
      }
      if (FullScreenMode) area->Stretch();
    }
    if (config->os() == OS::Android) {
      layer_ = std::make_unique<AndroidWebView>();
    } else if (config->os() == OS::WindowOS) {
      layer_ = std::make_unique<WindowWebView>();
    }
  }
  // Overwrites whatever name the caller put in the config with this game object's name.
  config->objectName = gameObject().name();
  config_ = config;
  // Every earlier registration is lost here, so commands must be added after InitWebView, and
  // again after each further call.
  commands_.clear();
  handler_ = std::move(handler);
  if (layer_) {
    layer_->Initialize(
        WebViewCallbacks{
            [this](const std::string& m) { HandleFromJS(m); }, [this](const std::string& m) { HandleOnError(m); },
            [this](const std::string& m) { HandleOnHttpError(m); }, [this](const std::string& m) { HandleOnStarted(m); },
            [this](const std::string& m) { HandleOnLoaded(m); }, [this](const std::string& m) { HandleOnHooked(m); }},
        config_);
  }
  // Registered right after the clearing, so a caller that tries to add its own "closeWindow"
  // command gets false.
  SetCommandMethod(kCloseWindow, [this](const CommandParameters&) { CloseWebView(); });
  // The layer's focus flag starts false, and a focus event may not follow soon, so it is set here.
  if (layer_) layer_->EventApplicationFocus(true);
  return true;
}


bool VelmoraWebView::SetCommandMethod(const std::string& key, CommandHandler handler) {
  if (commands_.count(key) != 0) {
    Log::Warning("SetCommandMethod::command key " + key + " is exist already.");
    return false;
  }
  // No origin list means that the command runs for any page. That differs from an empty list,
  // which matches no page.
  commands_.emplace(key, Command{std::move(handler), std::nullopt});
  return true;
}

bool VelmoraWebView::SetCommandMethod(const std::string& key, CommandHandler handler,
                                      std::vector<std::string> allowed_origins) {
  if (commands_.count(key) != 0) {
    Log::Warning("SetCommandMethod::command key " + key + " is exist already.");
    return false;
  }
  for (auto& origin : allowed_origins) {
    // Entries are brought to the form RecordPage produces, since RunCommand compares whole
    // strings. An entry for which OriginOf yields nothing is kept as written.
    const std::string normal = OriginOf(origin);
    if (!normal.empty()) origin = normal;
  }
  commands_.emplace(key, Command{std::move(handler), std::move(allowed_origins)});
  return true;
}

void VelmoraWebView::RunCommand(const std::string& message) {
  std::pair<std::string, CommandParameters> parsed;
  try {
    parsed = MakeMessage(message);
  } catch (const core::Exception& e) {
    // A broken page message must not stop the per-frame pump of the others.
    Log::Warning(std::string("A page message that is not a command was dropped: ") + e.what());
    return;
  }
  const auto& [key, parameters] = parsed;
  auto it = commands_.find(key);
  if (it == commands_.end()) {
    Log::Warning("command key : " + key + " is not found.");
    return;
  }
  // A copy, because the handler may call InitWebView, which clears commands_ and would destroy the
  // function while it runs.
  const Command command = it->second;
  if (command.allowed_origins) {
    const auto& allowed = *command.allowed_origins;
    // An empty origin is refused before the lookup, so an empty entry in the list cannot match a
    // page whose origin is unknown.
    if (current_origin_.empty() || std::find(allowed.begin(), allowed.end(), current_origin_) == allowed.end()) {
      Log::Warning("command key : " + key + " is refused for the page origin '" + current_origin_ + "'.");
      return;
    }
  }
  // Runs outside the try block above: exceptions from the handler are not swallowed here but reach
  // the caller.
  command.handler(parameters);
}

void VelmoraWebView::RecordPage(const std::string& url) {
  currentURL_ = url;
  // Address and origin change together, so the origin used by RunCommand belongs to the address
  // CurrentURL returns.
  current_origin_ = OriginOf(url);
}

void VelmoraWebView::HandleFromJS(const std::string& message) {
  Log::Verbose("CallFromJS[" + MaskMessageForLog(message) + "]");
  RunCommand(message);
}

void VelmoraWebView::HandleOnError(const std::string& message) {
  Log::Error("CallOnError[" + MaskUrlForLog(message) + "]");
  // Settles a waiting LoadUrlAsync before the handler is told. The current address and origin stay
  // as they were.
  load_result_(false);
  if (handler_) handler_->LoadWebResourceErrorEvent(message);
}

void VelmoraWebView::HandleOnHttpError(const std::string& message) {
  Log::Error("CallOnHttpError[" + MaskUrlForLog(message) + "]");
  load_result_(false);
  if (handler_) handler_->HttpErrorEvent(message);
}

void VelmoraWebView::HandleOnStarted(const std::string& url) {
  Log::Verbose("CallOnStarted[" + MaskUrlForLog(url) + "]");
  // Recorded before the event, so the handler already sees the new address.
  RecordPage(url);
  if (handler_) handler_->LoadStartEvent();
}

void VelmoraWebView::HandleOnLoaded(const std::string& url) {
  Log::Verbose("CallOnLoaded[" + MaskUrlForLog(url) + "]");
  // Recorded again at the end of the load and before load_result_ fires, so listeners read the
  // address that was reported as loaded.
  RecordPage(url);
  load_result_(true);
  if (handler_) handler_->LoadedEvent();
}

void VelmoraWebView::HandleOnHooked(const std::string& message) {
  // Hooked addresses are logged and go no further; the event handler is not told.
  Log::Verbose("CallOnHooked[" + MaskUrlForLog(message) + "]");
}

// Takes raw, still escaped text. The layer's callbacks enter at HandleFromJS instead, as the layer
// has decoded them; a second decoding could change text that itself contains an escape sequence.
void VelmoraWebView::CallFromJS(const std::string& message) { HandleFromJS(UnEscape(message)); }
void VelmoraWebView::CallOnError(const std::string& message) { HandleOnError(message); }
void VelmoraWebView::CallOnHttpError(const std::string& message) { HandleOnHttpError(message); }
void VelmoraWebView::CallOnStarted(const std::string& url) { HandleOnStarted(url); }
void VelmoraWebView::CallOnLoaded(const std::string& url) { HandleOnLoaded(url); }
void VelmoraWebView::CallOnHooked(const std::string& message) { HandleOnHooked(UnEscape(message)); }

void VelmoraWebView::LoadURL(const std::string& url) {
  RequireLayer("LoadURL");
  // True for an empty string as well as for one made of white space.
  if (std::all_of(url.begin(), url.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
    throw Log::Fatal(VelmoraWebViewException("LoadURL", "URL is empty."));
  }
  layer_->LoadURL(NormalizeAbsoluteUrl(url));
  // Null keeps the present area and recomputes the margins from it, so the page fits even if the
  // rectangle moved since the last layout.
  SetBaseTransform(nullptr);
}

async::Task<bool> VelmoraWebView::LoadUrlAsync(const std::string& url, int expired_milliseconds) {
  RequireLayer("LoadUrlAsync");
  // The time limit starts before the load is requested, so the request counts towards it.
  async::CancellationTokenSource expiry{
      std::chrono::duration_cast<async::Duration>(std::chrono::milliseconds(expired_milliseconds))};
  LoadURL(url);
  std::optional<bool> result;
  const core::HandlerId id = load_result_.Add([&result](bool loaded) {
    // The first result wins: if an HTTP error is followed by a loaded event for the same page, the
    // answer stays false.
    if (!result) result = loaded;
  });
  // Removes the listener on every way out, including exceptions. It refers to the local result, so
  // leaving it in the event would make a later load write to a dead variable. Being declared after
  // result, it is also destroyed first.
  struct Removal {
    core::Event<bool>& event;
    core::HandlerId id;
    ~Removal() { event.Remove(id); }
  } removal{load_result_, id};
  try {
    co_await async::WaitUntil([&result] { return result.has_value(); }, expiry.Token());
  } catch (const core::OperationCanceledException& e) {
    Log::Verbose(std::string("The operation is canceled. ") + e.what());
    // A timeout reads as a failed load; the page itself is not stopped and may still finish.
    co_return false;
  }
  co_return *result;
}

void VelmoraWebView::EvaluateJS(const std::string& script) {
  if (script.empty() || !layer_) return;
  layer_->EvaluateJS(script);
}

void VelmoraWebView::ClearCache(bool include_disk_files) {
  if (layer_) layer_->ClearCache(include_disk_files);
}

void VelmoraWebView::SetScrollBounceEnabled(bool enabled) {
  RequireLayer("SetScrollBounceEnabled");
  layer_->SetScrollBounceEnabled(enabled);
}

void VelmoraWebView::OpenWebView() {
  if (auto* object = background.Get()) object->SetActive(true);
  if (layer_) layer_->SetVisibility(true);
  if (auto* area = WebViewArea.Get()) area->gameObject().SetActive(true);
  // Told after everything is visible, and also without a layer, in which case a warning follows.
  if (handler_) handler_->OpenWebViewEvent();
  if (!layer_) Log::Warning(kNotInitializedMessage);
}

void VelmoraWebView::CloseWebView() {
  if (layer_) {
    // Sent while the view is still visible: it takes the focus off a text field before the page is
    // hidden.
    layer_->EvaluateJS("if (document.activeElement) document.activeElement.blur();");
    layer_->SetVisibility(false);
  }
  if (auto* object = background.Get()) object->SetActive(false);
  if (auto* area = WebViewArea.Get()) area->gameObject().SetActive(false);
  if (handler_) handler_->CloseWebViewEvent();
  if (!layer_) Log::Warning(kNotInitializedMessage);
}

void VelmoraWebView::OnClickBackground() {
  // The page hears of the click before it is hidden. Without a layer the script is skipped, while
  // closing still runs.
  EvaluateJS("window.receiver.clickBackground()");
  CloseWebView();
}

void VelmoraWebView::SetPositionAndScale(int left, int top, int right, int bottom) {
  RequireLayer("SetPositionAndScale");
  // The area rectangle is not changed, so while one is set, the next LoadURL or Repaint replaces
  // these margins with the area's.
  layer_->SetMargins(left, top, right, bottom, false);
}

void VelmoraWebView::SetBaseTransform(engine::RectTransform* rect) {
  RequireLayer("SetBaseTransform");
  if (rect != nullptr) area_rect_ = engine::ObjectRef<engine::RectTransform>(rect);
  const engine::RectTransform* area = area_rect_.Get();
  // Without an area the layer keeps its current margins.
  if (area == nullptr) return;
  const auto corners = area->GetWorldCorners();
  const auto* canvas = baseCanvas.Get();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  const engine::Camera* camera = canvas != nullptr ? canvas->worldCamera.Get() : nullptr;
  if (canvas != nullptr && canvas->renderMode == engine::RenderMode::ScreenSpaceCamera && camera != nullptr) {
    // Corner 0 is the lower left and corner 2 the upper right; the camera turns both from world to
    // screen coordinates.
    const auto lower_left = camera->WorldToScreenPoint({corners[0].x, corners[0].y, 0});
    const auto upper_right = camera->WorldToScreenPoint({corners[2].x, corners[2].y, 0});
    // Screen y grows upwards while the top margin is measured from the upper edge, hence the
    // subtraction from height. On a 1000 by 2000 screen, corners (100, 300) and (900, 1800) give
    // left 100, top 200, right 100 and bottom 300.
    layer_->SetMargins(static_cast<int>(lower_left.x), static_cast<int>(height - upper_right.y),
                       static_cast<int>(width - upper_right.x), static_cast<int>(lower_left.y), false);
    return;
  }
  // Without a camera the corners are taken as screen pixels. The smallest and largest values over
  // all four give an upright box even when the rectangle is rotated.
  const float min_x = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float max_x = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const float min_y = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  const float max_y = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  // Centre and half size of the box: x from 100 to 900 gives cx 500 and ex 400, so the left margin
  // is 100, and on a screen 1000 wide the right one is 100 too.
  const float cx = (min_x + max_x) / 2, cy = (min_y + max_y) / 2;
  const float ex = (max_x - min_x) / 2, ey = (max_y - min_y) / 2;
  layer_->SetMargins(static_cast<int>(cx - ex), static_cast<int>(height - (cy + ey)),
                     static_cast<int>(width - (cx + ex)), static_cast<int>(cy - ey), false);
}

void VelmoraWebView::Repaint() {
  RequireLayer("Repaint");
  // With an area the margins are computed afresh; otherwise the last requested ones are sent
  // again, which lets the layer redo its own scaling and keyboard adjustment.
  if (area_rect_) {
    SetBaseTransform(nullptr);
    return;
  }
  const auto& m = layer_->GetMargins();
  layer_->SetMargins(m.left, m.top, m.right, m.bottom, m.relative);
}

void VelmoraWebView::OnApplicationPause(bool paused) {
  if (layer_) layer_->EventApplicationPause(paused);
}

void VelmoraWebView::OnApplicationFocus(bool focus) {
  if (layer_) layer_->EventApplicationFocus(focus);
}

void VelmoraWebView::Update() {
  // On Android this is where page messages arrive, so callbacks, commands and load results run
  // inside this call.
  if (layer_) layer_->EventUpdate();
}

}  // namespace bc::support::web_view
