#pragma once

#include <string_view>

#include "platform/engine/asset.h"

namespace bc::engine {

// The mixer that audio sources play through. Headless it has nothing to mix;
// it exists so that code can load and keep it like any other asset.
class AudioMixer final : public Asset {
 public:
  static constexpr std::string_view kAssetTypeName = "AudioMixer";
};

}  // namespace bc::engine
