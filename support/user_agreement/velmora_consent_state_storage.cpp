/*
 * Keeps the list of consent states as JSON text in the engine's preferences. FindAll parses that
 * text and returns the full list or an empty one, Save overwrites the list, and ClearAll deletes
 * the key. No copy is cached here, so each call reads or writes the preferences again.
 */
#include "support/user_agreement/velmora_consent_state_storage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/engine/preferences.h"
#include "support/log/package_loggers.h"

namespace bc::support::user_agreement {

namespace {

using Log = UserAgreementVLog;

bool IsBlank(const std::string& text) {
  // Taking unsigned char matters: std::isspace is undefined for negative char values. Empty text
  // counts as blank.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::vector<VelmoraConsentState> VelmoraConsentStateStorage::FindAll() {
  const std::string text = engine::Preferences::GetString(kKey, "");
  if (IsBlank(text)) return {};
  Log::Verbose("Found. " + text);
  core::Json json;
  try {
    json = core::ParseJson(text);
  } catch (const std::exception& e) {
    Log::Warning(std::string("The stored agreement is not JSON; it counts as none: ") + e.what());
    return {};
  }
  if (json.is_null()) return {};
  if (!json.is_array()) {
    Log::Warning("The stored agreement is not a JSON array; it counts as none.");
    return {};
  }
  std::vector<VelmoraConsentState> states;
  for (const auto& element : json) {
    auto state = VelmoraConsentState::FromJson(element);
    // One bad element discards the list: with three elements and a broken second, the caller gets
    // none, not two.
    if (!state) {
      Log::Warning("The stored agreement holds an element that is not a state; it counts as none.");
      return {};
    }
    states.push_back(*state);
  }
  return states;
}

void VelmoraConsentStateStorage::Save(const std::vector<VelmoraConsentState>& states) {
  // Starting from an array makes an empty list store as [], so the key exists afterwards.
  core::Json json = core::Json::array();
  for (const auto& state : states) json.push_back(state.ToJson());
  const std::string text = json.dump();
  engine::Preferences::SetString(kKey, text);
  engine::Preferences::Save();
  Log::Verbose("Saved. " + text);
}

void VelmoraConsentStateStorage::ClearAll() {
  if (!engine::Preferences::HasKey(kKey)) {
    Log::Verbose("No state to clear.");
    return;
  }
  engine::Preferences::DeleteKey(kKey);
  engine::Preferences::Save();
  Log::Verbose("Cleared all.");
}

// Tests the key alone: a stored [] gives true while FindAll returns none.
bool VelmoraConsentStateStorage::Exists() { return engine::Preferences::HasKey(kKey); }

}  // namespace bc::support::user_agreement
