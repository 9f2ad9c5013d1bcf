#pragma once

#include <string>
#include <utility>
#include <vector>

#include "match/ports/game_service_ports.h"
#include "platform/core/date_time.h"

namespace bc::testsupport {

// A server-corrected clock that shows what the test sets.
class SettableTimeSource : public match::ITimeSource {
 public:
  explicit SettableTimeSource(core::DateTime now = core::DateTime::Create(2026, 1, 1, 0, 0, 0, 0, core::DateTimeKind::Utc))
      : now_(now) {}
  core::DateTime UtcNow() override { return now_; }
  void Set(core::DateTime now) { now_ = now; }

 private:
  core::DateTime now_;
};

// Player records holding only a nickname.
class FixedUserRecords : public match::IUserRecords {
 public:
  explicit FixedUserRecords(std::string nickname) : nickname_(std::move(nickname)) {}
  std::string Nickname() override { return nickname_; }

 private:
  std::string nickname_;
};

// The matching popup's cancel button, recorded: each call's visibility in order.
class RecordingMatchingPopup : public match::IMatchingPopup {
 public:
  void SetCancelButton(bool visible) override { setCancelButton.push_back(visible); }
  void SetCancelButtonIfOpen(bool visible) override { setCancelButtonIfOpen.push_back(visible); }
  std::vector<bool> setCancelButton;
  std::vector<bool> setCancelButtonIfOpen;
};

// A backend access token the test chooses.
class FixedTokenSource : public match::IRelayAuthTokenSource {
 public:
  explicit FixedTokenSource(std::string token) : token_(std::move(token)) {}
  std::string AccessToken() override { return token_; }

 private:
  std::string token_;
};

}  // namespace bc::testsupport
