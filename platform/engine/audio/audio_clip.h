#pragma once

#include <string_view>

#include "platform/engine/asset.h"

namespace bc::engine {

// A sound. Headless there are no samples: a clip is its name and its length
// in seconds, stored as {"length": seconds}.
class AudioClip final : public Asset {
 public:
  static constexpr std::string_view kAssetTypeName = "AudioClip";

  double length = 0;

  void ReadJson(const core::Json& json) override { core::ReadField(json, "length", length); }
};

}  // namespace bc::engine
