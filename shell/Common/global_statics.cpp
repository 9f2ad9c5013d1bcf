/*
 * Holds the shared callback object and version strings, and registers for each a reset that
 * returns it to its empty state.
 */
#include "shell/Common/global_statics.h"

#include "platform/core/statics.h"

namespace bc::shell {

backend::NimbrelCallback& GlobalStatics::NimbrelCallback() {
  static backend::NimbrelCallback callback;
  // Registered on the first call, once the callback exists. The reset assigns into the same
  // object, so references handed out earlier stay valid.
  static const core::StaticReset reset{"shell::GlobalStatics::NimbrelCallback",
                                       [] { GlobalStatics::NimbrelCallback() = backend::NimbrelCallback{}; }};
  return callback;
}

std::string GlobalStatics::AppVersion;
std::string GlobalStatics::TableVersion;
std::string GlobalStatics::VersionDisplay;

namespace {

// Defined after the strings because initialisation within a file follows definition order.
const core::StaticReset kResetVersions{"shell::GlobalStatics", [] {
                                         GlobalStatics::AppVersion.clear();
                                         GlobalStatics::TableVersion.clear();
                                         GlobalStatics::VersionDisplay.clear();
                                       }};

}  // namespace

}  // namespace bc::shell
