#pragma once

#include "platform/core/json.h"
#include "support/settings_asset/gloam_object.h"

namespace bc::analytics {

// Which session events the client sends by itself.
class IAutoTrackOptions {
 public:
  virtual ~IAutoTrackOptions() = default;
  virtual bool TrackSessionStart() const = 0;
  virtual bool TrackSessionPause() const = 0;
  virtual bool TrackSessionResume() const = 0;
  virtual bool TrackSessionEnd() const = 0;
};

// The settings asset of the session events; a new asset tracks all four.
class EventLoggingAutoTrackOptions : public support::GloamObject<IAutoTrackOptions, EventLoggingAutoTrackOptions>,
                                     public IAutoTrackOptions {
 public:
  bool TrackSessionStart() const override { return trackSessionStart; }
  bool TrackSessionPause() const override { return trackSessionPause; }
  bool TrackSessionResume() const override { return trackSessionResume; }
  bool TrackSessionEnd() const override { return trackSessionEnd; }

  // Fields "trackSessionStart", "trackSessionPause", "trackSessionResume",
  // "trackSessionEnd"; a missing or non-boolean field keeps its default.
  void ReadJson(const core::Json& json) override;

  bool trackSessionStart = true;
  bool trackSessionPause = true;
  bool trackSessionResume = true;
  bool trackSessionEnd = true;
};

}  // namespace bc::analytics
