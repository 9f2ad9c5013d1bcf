/*
 * Keeps int, float and string values in one process-wide map and stores them as a JSON object
 * whose entries name their type, such as {"volume": {"float": 0.5}}. Reads, changes and Save take
 * the state's mutex and go through Loaded, which reads the file when the map is absent. Changes
 * stay in memory until Save writes the whole map to a side file and renames it over the real one.
 * A statics reset drops the map, so the next access reads the file again.
 */
#include "platform/engine/preferences.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/statics.h"
#include "platform/engine/application.h"
#include "platform/engine/log_console.h"

namespace bc::engine {
namespace {

using Value = std::variant<std::int32_t, float, std::string>;
using Store = std::map<std::string, Value, std::less<>>;

struct State {
  std::mutex mutex;
  std::optional<Store> values;  // none until the file was read
};

State& GetState() {
  static State state;
  // Drops the values without saving them, so anything set since the last Save is gone. The mutex
  // is not listed for MovesMembers, since a std::mutex can be neither moved nor copied.
  static core::StaticReset reset{"engine.Preferences", [] {
                                   std::lock_guard lock(GetState().mutex);
                                   GetState().values.reset();
                                 },
                                 core::MovesMembers(GetState, &State::values)};
  return state;
}

// Turns one stored entry back into a value. Gives none when the entry is not an object with
// exactly one member, names an unknown type or holds a value of the wrong kind; ReadFile leaves
// such entries out and keeps the rest.
std::optional<Value> ReadValue(const core::Json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const auto first = entry.begin();
  const std::string& type = first.key();
  const core::Json& value = first.value();
  if (type == "int" && value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    // Read as 64 bits first so the range can be tested before narrowing: 2147483648 is refused,
    // not wrapped to a negative number.
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return Value(static_cast<std::int32_t>(number));
  }
  // A whole number is accepted too, so {"float": 3} reads as 3.0f.
  if (type == "float" && value.is_number()) return Value(value.get<float>());
  if (type == "string" && value.is_string()) return Value(value.get<std::string>());
  return std::nullopt;
}

core::Json WriteValue(const Value& value) {
  core::Json entry = core::Json::object();
  if (auto* i = std::get_if<std::int32_t>(&value)) entry["int"] = *i;
  if (auto* f = std::get_if<float>(&value)) entry["float"] = *f;
  if (auto* s = std::get_if<std::string>(&value)) entry["string"] = *s;
  return entry;
}

// A file that cannot be read is moved aside, never overwritten, so nothing
// stored is lost.
void KeepAside(const std::filesystem::path& path, std::string_view reason) {
  auto aside = path;
  aside += ".unreadable";
  std::error_code ignored;
  std::filesystem::rename(path, aside, ignored);
  LogConsole::LogWarning("Preferences file " + path.string() + " could not be read (" + std::string(reason) +
                         "); kept as " + aside.string());
}

Store ReadFile(const std::filesystem::path& path) {
  Store store;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return store;
  const auto size = std::filesystem::file_size(path, error);
  // A failed size query takes this branch too. A file of exactly kMaxFileBytes, 16777216 bytes, is
  // still read.
  if (error || size > Preferences::kMaxFileBytes) {
    KeepAside(path, "too large");
    return store;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  core::Json root;
  try {
    root = core::ParseJson(text.str());
  } catch (const core::FormatException& e) {
    KeepAside(path, e.what());
    return store;
  }
  if (!root.is_object()) {
    KeepAside(path, "not an object");
    return store;
  }
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (auto value = ReadValue(it.value())) store.insert_or_assign(it.key(), std::move(*value));
  }
  return store;
}

// Callers must hold state.mutex and keep it while they use the returned reference. That mutex is
// not recursive, so nothing reached from ReadFile, logging included, may call back into
// Preferences.
Store& Loaded(State& state) {
  if (!state.values) state.values = ReadFile(Preferences::FilePath());
  return *state.values;
}

template <typename T>
void SetValue(std::string_view key, T value) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  Loaded(state).insert_or_assign(std::string(key), Value(std::move(value)));
}

template <typename T>
T GetValue(std::string_view key, T default_value) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  auto& store = Loaded(state);
  auto it = store.find(key);
  if (it == store.end()) return default_value;
  // The stored type must match T exactly, with no conversion: after SetInt("volume", 1),
  // GetFloat("volume", 0.5f) returns 0.5f.
  if (auto* value = std::get_if<T>(&it->second)) return *value;
  return default_value;
}

}  // namespace

std::filesystem::path Preferences::FilePath() { return Application::PersistentDataPath() / kFileName; }

void Preferences::SetInt(std::string_view key, std::int32_t value) { SetValue(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t default_value) {
  return GetValue(key, default_value);
}
float Preferences::GetFloat(std::string_view key, float default_value) { return GetValue(key, default_value); }
std::string Preferences::GetString(std::string_view key, std::string_view default_value) {
  return GetValue(key, std::string(default_value));
}

bool Preferences::HasKey(std::string_view key) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  auto& store = Loaded(state);
  return store.find(key) != store.end();
}

void Preferences::DeleteKey(std::string_view key) {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  auto& store = Loaded(state);
  if (auto it = store.find(key); it != store.end()) store.erase(it);
}

void Preferences::Save() {
  auto& state = GetState();
  std::lock_guard lock(state.mutex);
  core::Json root = core::Json::object();
  // Going through Loaded matters when Save is the first call: it reads the existing file, whose
  // values would otherwise be replaced by an empty object.
  for (const auto& [key, value] : Loaded(state)) root[key] = WriteValue(value);

  const auto path = FilePath();
  auto temporary = path;
  temporary += ".saving";
  std::error_code error;
  // The error is not tested here: without the directory, opening the temporary file fails and the
  // stream check below throws.
  std::filesystem::create_directories(path.parent_path(), error);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << root.dump(2);
    out.flush();
    // Tested after the flush, so a failed open, write or flush stops here, before the rename
    // touches path.
    if (!out) throw core::IOException("Could not write preferences to " + temporary.string());
  }
  std::filesystem::rename(temporary, path, error);
  if (error) throw core::IOException("Could not replace " + path.string() + ": " + error.message());
}

}  // namespace bc::engine
