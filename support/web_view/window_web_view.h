/*
 * Stands in for a native view where there is none, so callers can use the common interface without
 * asking for the platform. Actions are ignored and queries give fixed answers, which therefore
 * tell nothing about a page.
 */
#pragma once

#include "support/web_view/native_web_view.h"

namespace bc::support::web_view {

// The desktop layer: the desktop has no native view, so every call does nothing.
class WindowWebView : public NativeWebViewBase {
 public:
  // The one call that leaves a trace: the margins are kept in requested_, though no view is moved.
  void SetMargins(int left, int top, int right, int bottom, bool relative) override {
    requested_ = {left, top, right, bottom, relative};
  }
  void SetVisibility(bool) override {}
  void SetScrollbarsVisibility(bool) override {}
  void SetInteractionEnabled(bool) override {}
  void SetAlertDialogEnabled(bool) override {}
  void SetScrollBounceEnabled(bool) override {}
  // Reports success without storing the patterns.
  bool SetURLPattern(const std::string&, const std::string&, const std::string&) override { return true; }
  void LoadURL(const std::string&) override {}
  void LoadHTML(const std::string&, const std::string&) override {}
  void EvaluateJS(const std::string&) override {}
  // True regardless of any history; GoBack and GoForward then simply return.
  bool CanGoBack() override { return true; }
  bool CanGoForward() override { return true; }
  void GoBack() override {}
  void GoForward() override {}
  void Reload() override {}
  // Gives empty text, not the address passed in.
  std::string UnEscapeURL(const std::string&) override { return {}; }
  void AddCustomHeader(const std::string&, const std::string&) override {}
  std::string GetCustomHeaderValue(const std::string&) override { return {}; }
  void RemoveCustomHeader(const std::string&) override {}
  void ClearCustomHeader() override {}
  void ClearCookies() override {}
  void SaveCookies() override {}
  std::string GetCookies(const std::string&) override { return {}; }
  void SetBasicAuthInfo(const std::string&, const std::string&) override {}
  void ClearCache(bool) override {}
  void SetTextZoom(int) override {}
  void DisposeResources() override {}
};

}  // namespace bc::support::web_view
