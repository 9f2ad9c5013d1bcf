#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"

namespace bc::engine {

// A bus of the mixer that sources send their output to. `path` places it in
// the mixer's tree ("Master/SoundEffect"); its name is the last part.
struct AudioMixerGroup {
  std::string name;
  std::string path;
};

// The mixer that audio sources play through. Headless it mixes nothing: it
// holds its groups and the values of its exposed parameters (decibels).
// Stored as {"groups": ["Master", "Master/SoundEffect"...],
// "exposedParameters": {"Name": dB...}}.
class AudioMixer final : public Asset {
 public:
  static constexpr std::string_view kAssetTypeName = "AudioMixer";

  // The groups at `sub_path` and below it, in authored order.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view sub_path) const;

  // False, changing nothing, for a name that is not exposed.
  bool SetFloat(std::string_view name, float value);
  // None for a name that is not exposed.
  std::optional<float> GetFloat(std::string_view name) const;

  void ReadJson(const core::Json& json) override;

 private:
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace bc::engine
