/*
 * Builds the sign-in page by filling three placeholders in a constant HTML text. Once loaded, the
 * page sets up Apple's script and clicks its own hidden sign-in element, so the user has nothing
 * to press; with usePopup false the flow goes on in the same view. A failure event is passed to
 * the game as a JSON message of type "close".
 */
#include "auth/apple/login_web_page.h"

namespace bc::auth::apple::LoginWebPage {

namespace {

// The web-view plug-in gives every page a `window.receiver` whose `call`
// hands one text to the game as a bridge message.
constexpr const char* kPage = R"PAGE(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Sign in</title>
<style>
  html, body { margin: 0; height: 100%; background: #f8f8f8; }
  body { display: flex; align-items: center; justify-content: center; }
  .spinner {
    width: 50px;
    height: 50px;
    box-sizing: border-box;
    border: 4px solid rgba(0, 0, 0, 0.1);
    border-top-color: #2196F3;
    border-radius: 50%;
    animation: spin 1s linear infinite;
  }
  @keyframes spin { to { transform: rotate(360deg); } }
</style>
<script type="text/javascript" src="https://appleid.cdn-apple.com/appleauth/static/jsapi/appleid/1/en_US/appleid.auth.js"></script>
</head>
<body>
<div class="spinner"></div>
<div id="appleid-signin" data-type="sign in" style="display: none;"></div>
<script type="text/javascript">
  function sendToApp(message) {
    if (window.receiver && window.receiver.call) window.receiver.call(JSON.stringify(message));
  }
  document.addEventListener('AppleIDSignInOnFailure', function (event) {
    sendToApp({ type: 'close', value: event.detail ? event.detail.error : '' });
  });
  AppleID.auth.init({
    clientId: '{{clientId}}',
    scope: '',
    redirectURI: '{{redirectUri}}',
    state: '{{state}}',
    nonce: '',
    usePopup: false
  });
  function startSignIn() { document.getElementById('appleid-signin').click(); }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', startSignIn);
  } else {
    startSignIn();
  }
</script>
</body>
</html>
)PAGE";

// Works in place. The placeholder must not be empty, since find would match it at each step and
// the loop would never end.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  // The search resumes behind the inserted value, so a value containing its own placeholder is not
  // expanded again. Replacing the 9 characters of "{{state}}" at 100 by a 32-digit state resumes
  // at 132.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

const std::string& Template() {
  static const std::string page = kPage;
  return page;
}

std::string HtmlContent(const std::string& clientId, const std::string& redirectUri, const std::string& state) {
  // A copy, since Template() hands out the shared text that later pages start from.
  std::string page = Template();
  ReplaceAll(page, "{{clientId}}", clientId);
  ReplaceAll(page, "{{redirectUri}}", redirectUri);
  ReplaceAll(page, "{{state}}", state);
  return page;
}

}  // namespace bc::auth::apple::LoginWebPage
