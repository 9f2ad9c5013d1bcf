/*
 * Checks that the sign-in page is its template with three placeholders filled in and no other
 * change. Values go in without escaping, so a caller must pass text that can stand inside a quoted
 * script string.
 */
#include <gtest/gtest.h>

#include <string>

#include "auth/apple/login_web_page.h"

namespace bc::auth::apple {
namespace {

// Moves on by one character after each hit, so overlapping matches would count too.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(LoginWebPage, EveryPlaceholderIsReplacedAsGiven) {
  // Values are taken as they are: no escaping, nothing else of the text touched.
  const std::string page = LoginWebPage::HtmlContent("com.example.svc", "https://r.example.invalid/cb?a=1&b=2", "s7");
  EXPECT_EQ(page.find("{{"), std::string::npos);
  EXPECT_EQ(Count(page, "clientId: 'com.example.svc'"), 1u);
  EXPECT_EQ(Count(page, "redirectURI: 'https://r.example.invalid/cb?a=1&b=2'"), 1u);
  EXPECT_EQ(Count(page, "state: 's7'"), 1u);
  const std::string& text = LoginWebPage::Template();
  // The placeholders take 36 characters and the values 53, so the page must be 17 longer than the
  // template. Any other difference means that further text was changed.
  EXPECT_EQ(page.size(), text.size() - std::string("{{clientId}}{{redirectUri}}{{state}}").size() +
                             std::string("com.example.svchttps://r.example.invalid/cb?a=1&b=2s7").size());
  EXPECT_NE(page.find(R"(id="appleid-signin" data-type="sign in")"), std::string::npos);
}

}  // namespace
}  // namespace bc::auth::apple
