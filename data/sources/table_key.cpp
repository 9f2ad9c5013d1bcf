/*
 * Builds the text of the table key from a project id, a version text and two process-wide pieces,
 * the base text and the separator. Both pieces share one mutex-guarded state that starts at the
 * build-time defaults, changes through the setters and returns to the defaults on a static reset.
 */
#include "data/sources/table_key.h"

#include <mutex>

#include "data/sources/aes_crypto_service.h"
#include "data/sources/data_loader_factory.h"
#include "platform/core/statics.h"

namespace bc::data {
namespace {

struct KeyState {
  std::mutex mutex;
  std::string base_key{TableKeySettings::kDefaultBaseKey};
  char separator = TableKeySettings::kDefaultSeparator;
};

KeyState& State() {
  static KeyState state;
  return state;
}

const core::StaticReset kReset{"data.TableKeySettings", [] {
                                 auto& state = State();
                                 std::lock_guard lock(state.mutex);
                                 state.base_key = std::string(TableKeySettings::kDefaultBaseKey);
                                 state.separator = TableKeySettings::kDefaultSeparator;
                               }};

}  // namespace

std::string TableKeySettings::BaseKey() {
  std::lock_guard lock(State().mutex);
  return State().base_key;
}

char TableKeySettings::Separator() {
  std::lock_guard lock(State().mutex);
  return State().separator;
}

void TableKeySettings::SetBaseKey(std::string base_key) {
  std::lock_guard lock(State().mutex);
  State().base_key = std::move(base_key);
}

void TableKeySettings::SetSeparator(char separator) {
  std::lock_guard lock(State().mutex);
  State().separator = separator;
}

std::string GetKey(std::string_view project_id, std::string_view version_text) {
  // Read once, so both joints use the same character even if another thread changes the setting
  // meanwhile.
  const char separator = TableKeySettings::Separator();
  std::string key(project_id);
  key += separator;
  key += version_text;
  key += separator;
  key += TableKeySettings::BaseKey();
  // The cut comes last, so a longer id or version leaves less of the base text: an ASCII id of 8
  // and a version of 5 characters take 15 with the separators, leaving room for 17 of the default
  // 22.
  if (DataLoaderFactory::EncryptVersion() == 0) key = std::string(Utf16Prefix(key, 32));
  return key;
}

}  // namespace bc::data
