#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "support/web_view/native_web_view.h"
#include "support/web_view/web_view_config.h"
#include "support/web_view/web_view_event_handler.h"
#include "support/web_view/web_view_message.h"

namespace bc::support::web_view {

// A native browser view laid over a rectangle of the screen. Pages load into
// it and send named commands with parameters back to the game. Main thread.
class VelmoraWebView : public engine::Component {
 public:
  using CommandHandler = std::function<void(const CommandParameters&)>;
  static constexpr int defaultExpiredMilliseconds = 5000;

  // Scene wiring.
  bool FullScreenMode = false;
  engine::ObjectRef<engine::Canvas> baseCanvas;
  engine::ObjectRef<engine::RectTransform> WebViewArea;
  engine::ObjectRef<engine::GameObject> background;

  void Awake() override;
  void OnDestroy() override;

  bool InitWebView(std::shared_ptr<IWebViewConfig> config, std::shared_ptr<IWebViewEventHandler> handler);

  // Runs for any page the view shows; false (with a warning) when the key is taken.
  bool SetCommandMethod(const std::string& key, CommandHandler handler);
  // Runs only while the page shown comes from one of `allowed_origins`
  // ("https://host[:port]"): for commands that carry secrets.
  bool SetCommandMethod(const std::string& key, CommandHandler handler, std::vector<std::string> allowed_origins);

  void LoadURL(const std::string& url);
  async::Task<bool> LoadUrlAsync(const std::string& url, int expired_milliseconds = defaultExpiredMilliseconds);
  void EvaluateJS(const std::string& script);
  void ClearCache(bool include_disk_files);
  void SetScrollBounceEnabled(bool enabled);

  void OpenWebView();
  void CloseWebView();
  void OnClickBackground();

  void SetPositionAndScale(int left, int top, int right, int bottom);
  // With a rectangle: it becomes the area; then the margins follow the area.
  void SetBaseTransform(engine::RectTransform* rect);
  void Repaint();

  void RunCommand(const std::string& message);
  static std::pair<std::string, CommandParameters> MakeMessage(const std::string& message) {
    return ParseCommandMessage(message);
  }

  // The plug-in's messages as the page sent them (page messages and hooks URL-escaped).
  void CallFromJS(const std::string& message);
  void CallOnError(const std::string& message);
  void CallOnHttpError(const std::string& message);
  void CallOnStarted(const std::string& url);
  void CallOnLoaded(const std::string& url);
  void CallOnHooked(const std::string& message);

  // The application's pause and focus, and the frame: forwarded to the layer.
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focus);
  void Update() override;

  NativeWebViewBase* NativeLayer() const { return layer_.get(); }
  const std::string& CurrentURL() const { return currentURL_; }
  // The origin of the page last reported started or loaded.
  const std::string& CurrentOrigin() const { return current_origin_; }

 private:
  struct Command {
    CommandHandler handler;
    std::optional<std::vector<std::string>> allowed_origins;
  };

  void RequireLayer(const char* method) const;
  void HandleFromJS(const std::string& message);
  void HandleOnError(const std::string& message);
  void HandleOnHttpError(const std::string& message);
  void HandleOnStarted(const std::string& url);
  void HandleOnLoaded(const std::string& url);
  void HandleOnHooked(const std::string& message);
  void RecordPage(const std::string& url);

  std::unique_ptr<NativeWebViewBase> layer_;
  std::map<std::string, Command> commands_;
  std::shared_ptr<IWebViewConfig> config_;
  std::shared_ptr<IWebViewEventHandler> handler_;
  core::Event<bool> load_result_;
  engine::ObjectRef<engine::RectTransform> area_rect_;
  std::string currentURL_;
  std::string current_origin_;
};

}  // namespace bc::support::web_view
