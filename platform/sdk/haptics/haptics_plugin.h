#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace bc::sdk::haptics {

// The device's haptics plug-in: started once, then asked for vibrations.
class IHapticsPlugin {
 public:
  virtual ~IHapticsPlugin() = default;
  virtual void Init() = 0;
  virtual void Vibrate(int milliseconds) = 0;
};

// One request the plug-in received.
struct HapticsRequest {
  enum class Kind { Init, Vibrate };
  Kind kind = Kind::Init;
  int milliseconds = 0;  // Vibrate only

  bool operator==(const HapticsRequest&) const = default;
};

// The headless stand-in: nothing vibrates; every request is journaled.
class JournalingHapticsPlugin : public IHapticsPlugin {
 public:
  void Init() override;
  void Vibrate(int milliseconds) override;

  std::vector<HapticsRequest> Journal() const;
  void ClearJournal();

 private:
  mutable std::mutex mutex_;
  std::vector<HapticsRequest> journal_;
};

// The plug-in in use: a JournalingHapticsPlugin unless replaced.
class HapticsPlugin {
 public:
  static std::shared_ptr<IHapticsPlugin> Get();
  // None restores a fresh stand-in.
  static void Set(std::shared_ptr<IHapticsPlugin> plugin);
  // The journal of the stand-in in use; empty when another plug-in is set.
  static std::vector<HapticsRequest> Journal();
};

}  // namespace bc::sdk::haptics
