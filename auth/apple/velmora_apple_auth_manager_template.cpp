/*
 * Assembles the tree top down, each parent before its children, and links components only once
 * their targets exist. The links all point inside this one tree. The manager is therefore added
 * first but gets its two references last.
 */
#include "auth/apple/velmora_apple_auth_manager_template.h"

#include <string>

#include "auth/apple/normal_loading_indicator.h"
#include "auth/apple/velmora_apple_auth.h"
#include "auth/apple/velmora_apple_auth_manager.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "support/web_view/velmora_web_view.h"

namespace bc::auth::apple {

std::shared_ptr<engine::GameObject> BuildVelmoraAppleAuthManagerTemplate() {
  auto root = engine::GameObject::Create(std::string(kVelmoraAppleAuthManagerObject));
  auto& manager = root->AddComponent<VelmoraAppleAuthManager>();

  auto& canvasObject = root->AddChild("Canvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvasObject.AddComponent<engine::CanvasScaler>();
  canvasObject.AddComponent<engine::RectTransform>().Stretch();

  auto& background = canvasObject.AddChild("Background");
  background.AddComponent<engine::RectTransform>().Stretch();
  auto& area = canvasObject.AddChild("WebViewArea");
  auto& areaRect = area.AddComponent<engine::RectTransform>();

  auto& webViewObject = canvasObject.AddChild("WebView");
  auto& webView = webViewObject.AddComponent<support::web_view::VelmoraWebView>();
  webView.baseCanvas = engine::ObjectRef<engine::Canvas>(&canvas);
  webView.WebViewArea = engine::ObjectRef<engine::RectTransform>(&areaRect);
  webView.background = engine::ObjectRef<engine::GameObject>(&background);

  // Hidden until a sign-in waits for its page.
  auto& indicatorObject = canvasObject.AddChild("LoadingIndicator");
  indicatorObject.AddComponent<engine::RectTransform>();
  // Sits on the object that is switched on and off, with the spinner as a child, so hiding it
  // hides both while Update turns just the spinner.
  auto& indicator = indicatorObject.AddComponent<NormalLoadingIndicator>();
  auto& spinner = indicatorObject.AddChild("Spinner");
  spinner.AddComponent<engine::RectTransform>();
  // A plain pointer, good only while the child exists; left null, the indicator's Update would do
  // nothing.
  indicator.spinner = &spinner;
  indicatorObject.SetActive(false);

  // Required: the manager's Start throws when the web view is not set.
  manager._velmoraWebView = engine::ObjectRef<support::web_view::VelmoraWebView>(&webView);
  manager._loadingIndicator = engine::ObjectRef<LoadingIndicator>(&indicator);
  return root;
}

}  // namespace bc::auth::apple
