/*
 * Holds the process-wide description of the application and its quit requests, both behind one
 * mutex. The description is filled with defaults on first reading unless SetInfo came earlier, and
 * the single-value getters all read through Info. Quit counts the request and then calls the
 * installed handler, if there is one. A static reset returns everything to the untouched
 * condition.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/core/statics.h"

namespace bc::engine {
namespace {

// The version and bundle id of this build of the headless client.
constexpr std::string_view kVersion = "1.0.0";
constexpr std::string_view kIdentifier = "local.battleclient";

struct State {
  std::mutex mutex;
  std::optional<ApplicationInfo> info;
  int quit_requests = 0;
  std::function<void()> quit_handler;
};

State& GetState() {
  static State state;
  // Set up together with the state on first use. The members are listed one by one because State
  // holds a mutex, which cannot be moved as a whole.
  static core::StaticReset reset{"engine.Application", [] {
                                   std::lock_guard lock(GetState().mutex);
                                   GetState().info.reset();
                                   GetState().quit_requests = 0;
                                   GetState().quit_handler = nullptr;
                                 },
                                 core::MovesMembers(GetState, &State::info, &State::quit_requests,
                                                    &State::quit_handler)};
  return state;
}

std::filesystem::path DefaultDataRoot() {
  // Only absolute paths count: an unset, empty or relative value falls through to the next choice.
  // With just HOME=/home/a the root is /home/a/.local/share; with neither variable usable it is
  // the temporary directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return std::filesystem::temp_directory_path();
}

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::WebGLPlayer: return "WebGLPlayer";
    case RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case RuntimePlatform::OSXEditor: return "OSXEditor";
  }
  // Reached only by a value outside the enum, since the switch names each enumerator; it answers
  // with the default platform's name.
  return "LinuxPlayer";
}

ApplicationInfo Application::DefaultInfo() {
  ApplicationInfo info;
  info.version = std::string(kVersion);
  info.platform = RuntimePlatform::LinuxPlayer;
  info.persistent_data_path = DefaultDataRoot() / "battle-client";
  info.is_editor = false;
  info.identifier = std::string(kIdentifier);
  return info;
}

// The info is made once and then only replaced whole, so references stay
// valid until the next SetInfo (main-thread use).
const ApplicationInfo& Application::Info() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  // Made on demand, so a SetInfo that comes first means the defaults are never worked out.
  if (!state.info) state.info = DefaultInfo();
  return *state.info;
}

void Application::SetInfo(ApplicationInfo info) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.info = std::move(info);
}

const std::string& Application::Version() { return Info().version; }
RuntimePlatform Application::Platform() { return Info().platform; }
const std::filesystem::path& Application::PersistentDataPath() { return Info().persistent_data_path; }
bool Application::IsEditor() {
  const auto& info = Info();
  // LinuxEditor is not among the platforms that count by themselves; there the flag decides.
  return info.is_editor || info.platform == RuntimePlatform::WindowsEditor ||
         info.platform == RuntimePlatform::OSXEditor;
}
const std::string& Application::Identifier() { return Info().identifier; }

void Application::Quit() {
  // The handler is copied under the lock and called after its release. Called inside, a handler
  // that used QuitRequests or SetQuitHandler would lock the same non-recursive mutex again on its
  // own thread.
  std::function<void()> handler;
  {
    std::lock_guard lock(GetState().mutex);
    ++GetState().quit_requests;
    handler = GetState().quit_handler;
  }
  // Calling an empty std::function throws, so without a handler the request is only counted.
  if (handler) handler();
}

int Application::QuitRequests() {
  std::lock_guard lock(GetState().mutex);
  return GetState().quit_requests;
}

// An empty function removes the current handler; a Quit that has already copied the old one still
// calls it.
void Application::SetQuitHandler(std::function<void()> handler) {
  std::lock_guard lock(GetState().mutex);
  GetState().quit_handler = std::move(handler);
}

}  // namespace bc::engine
