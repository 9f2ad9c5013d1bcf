/*
 * Holds a mixer's groups and exposed parameters, both filled by ReadJson. Loading decides which
 * parameter names exist; SetFloat can change their values but never adds one.
 */
#include "platform/engine/audio/audio_mixer.h"

#include "platform/core/errors.h"

namespace bc::engine {

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view sub_path) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  for (const auto& group : groups_) {
    const std::string_view path = group->path;
    // The slash check keeps matches to whole path parts: "Master" finds "Master/Music" but not
    // "MasterBus".
    const bool below = path.size() > sub_path.size() && path.starts_with(sub_path) && path[sub_path.size()] == '/';
    if (path == sub_path || below) found.push_back(group);
  }
  return found;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  it->second = value;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return std::nullopt;
  return it->second;
}

void AudioMixer::ReadJson(const core::Json& json) {
  // Both fields are read into locals before the old content is cleared, so an error raised while
  // reading them leaves the mixer unchanged.
  std::vector<std::string> paths;
  core::ReadField(json, "groups", paths);
  std::map<std::string, float> parameters;
  core::ReadField(json, "exposedParameters", parameters);
  groups_.clear();
  for (auto& path : paths) {
    if (path.empty()) {
      std::string message = "Audio mixer '";
      message.append(Name()).append("' has a group without a path.");
      throw core::FormatException(message);
    }
    const auto slash = path.rfind('/');
    // Gives "SoundEffect" for "Master/SoundEffect" and the whole path when it has no slash. It
    // must be taken before the path is moved into the group.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    groups_.push_back(std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::move(name), std::move(path)}));
  }
  parameters_.clear();
  // Copied by insertion because the member map uses a different comparator, which makes it another
  // type that cannot be assigned directly.
  parameters_.insert(parameters.begin(), parameters.end());
}

}  // namespace bc::engine
