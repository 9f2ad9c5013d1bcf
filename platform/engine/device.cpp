/*
 * Answers questions about the device from overrides, a stored identifier and the platform. All
 * shared state sits in one State behind one mutex, and each public method takes that lock before
 * touching it. An override wins when set; otherwise the identifier comes from a file and is then
 * cached, while model and region are worked out again at each call.
 */
#include "platform/engine/device.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <mutex>
#include <random>
#include <system_error>

#include <sys/utsname.h>

#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/device/device_locale.h"
#include "platform/engine/log_console.h"

namespace bc::engine {
namespace {

constexpr std::size_t kIdLength = 32;

// The optionals tell "no override" from an override that is an empty string, which is reported as
// it is.
struct State {
  std::mutex mutex;
  std::function<std::string()> source;
  std::string stored;  // empty until read or made
  std::optional<std::string> model;
  std::optional<std::string> region;
};

State& GetState() {
  static State state;
  static core::StaticReset reset{"engine.Device", [] {
                                   std::lock_guard lock(GetState().mutex);
                                   GetState().source = nullptr;
                                   // With the cache empty, the next request goes back to the file
                                   // instead of making a new identifier straight away.
                                   GetState().stored.clear();
                                   GetState().model.reset();
                                   GetState().region.reset();
                                 },
                                 core::MovesMembers(GetState, &State::source, &State::stored, &State::model,
                                                    &State::region)};
  return state;
}

bool IsValidId(const std::string& id) {
  return id.size() == kIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string MakeId() {
  std::random_device entropy;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string id;
  id.reserve(kIdLength);
  while (id.size() < kIdLength) {
    auto bits = entropy();
    // Each draw is used four bits at a time, low bits first, for up to 8 digits, so four draws
    // fill the 32.
    for (int i = 0; i < 8 && id.size() < kIdLength; ++i, bits >>= 4) id.push_back(kDigits[bits & 0xF]);
  }
  return id;
}

std::string ReadStored(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // One byte more than an identifier has, so that a longer file fails the size check instead of
  // passing on its first 32 characters. 32 digits and a newline read as 33 bytes and are rejected.
  std::array<char, kIdLength + 1> buffer{};
  in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  std::string id(buffer.data(), static_cast<std::size_t>(in.gcount()));
  return IsValidId(id) ? id : std::string();
}

std::string LoadOrMake() {
  const auto path = Application::PersistentDataPath() / Device::kIdFileName;
  if (auto id = ReadStored(path); !id.empty()) return id;
  auto id = MakeId();
  std::error_code error;
  // The error is not looked at here: without the directory the stream below cannot open, and that
  // is what gets reported. The identifier is returned all the same, and the caller caches it for
  // this process.
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << id;
  if (!out) LogConsole::LogWarning("Could not store the device identifier at " + path.string());
  return id;
}

std::string PlatformModel() {
  utsname names{};
  if (uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.machine;
}

}  // namespace

std::string Device::UniqueIdentifier() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  // The source runs with the mutex held, so it must not call back into Device: std::mutex is not
  // recursive.
  if (state.source) return state.source();
  if (state.stored.empty()) state.stored = LoadOrMake();
  return state.stored;
}

void Device::SetUniqueIdentifierSource(std::function<std::string()> source) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.source = std::move(source);
}

std::string Device::Model() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.model ? *state.model : PlatformModel();
}

void Device::SetModel(std::optional<std::string> model) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.model = std::move(model);
}

std::string Device::CurrentRegionCode() {
  auto& state = GetState();
  {
    // The lock covers the override alone and is released before the culture lookup, so a locale
    // source may itself call Device.
    std::lock_guard lock(state.mutex);
    if (state.region) return *state.region;
  }
  return DeviceLocale::CurrentUICulture().RegionName;
}

void Device::SetCurrentRegionCode(std::optional<std::string> region) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  state.region = std::move(region);
}

}  // namespace bc::engine
