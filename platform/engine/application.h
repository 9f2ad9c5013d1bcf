#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace bc::engine {

// The platform the engine reports it runs on.
enum class RuntimePlatform {
  LinuxPlayer,
  LinuxEditor,
  Android,
  IPhonePlayer,
  WindowsPlayer,
  OSXPlayer,
  WebGLPlayer,
  WindowsEditor,
  OSXEditor,
};

std::string_view RuntimePlatformName(RuntimePlatform platform);

struct ApplicationInfo {
  std::string version;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::filesystem::path persistent_data_path;
  bool is_editor = false;
  std::string identifier;  // the bundle id
};

// What the engine knows about the running application. Tests replace it
// (usually to point the persistent data path at a temporary folder).
class Application {
 public:
  static const std::string& Version();
  static RuntimePlatform Platform();
  static const std::filesystem::path& PersistentDataPath();
  // The editor flag, or an editor platform of Windows or macOS.
  static bool IsEditor();
  static const std::string& Identifier();

  static const ApplicationInfo& Info();
  static void SetInfo(ApplicationInfo info);
  // The headless player: $XDG_DATA_HOME (or ~/.local/share) + "/battle-client".
  static ApplicationInfo DefaultInfo();

  // Asks the application to end. The request is recorded and handed to the
  // run loop's handler (which ends the loop); the process itself is never
  // exited here, so a test that triggers a quit carries on.
  static void Quit();
  static int QuitRequests();
  // The run loop's reaction to a quit; none by default.
  static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace bc::engine
