#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/timer_service.h"
#include "platform/core/event.h"
#include "platform/engine/network_reachability.h"
#include "support/connectivity/pinger.h"

namespace bc::support::connectivity {

// What the checking loop needs of a connectivity checker.
class IVelmoraInternet {
 public:
  virtual ~IVelmoraInternet() = default;
  virtual bool CheckIsDisconnected() = 0;
  virtual async::Task<bool> CheckConnectivityAsync(int timeoutMilliSeconds, std::string ip,
                                                   async::CancellationToken cancellationToken) = 0;
};

// Repeats the asynchronous check at an interval while running.
class VelmoraInternetCheckingLoop {
 public:
  VelmoraInternetCheckingLoop(std::weak_ptr<IVelmoraInternet> internet, async::TimerService& timers)
      : internet_(std::move(internet)), timers_(timers) {}
  ~VelmoraInternetCheckingLoop() { StopChecking(); }

  void StartChecking(int checkingIntervalMilliSeconds, std::string ip);
  void StopChecking();
  bool IsRunning() const { return source_.has_value(); }

 private:
  static async::Task<void> Run(std::shared_ptr<IVelmoraInternet> internet, async::TimerService& timers,
                               async::Duration interval, std::string ip, async::CancellationToken token);

  std::weak_ptr<IVelmoraInternet> internet_;
  async::TimerService& timers_;
  async::Duration interval_{};
  std::optional<async::CancellationTokenSource> source_;
  std::string ip_;
};

// Whether the internet is reachable: the engine's reachability flag and an
// ICMP echo, with the last answer cached and events raised on each change.
// Keeps no lock; asynchronous checks resume on the context that started them.
class VelmoraInternet : public IVelmoraInternet, public std::enable_shared_from_this<VelmoraInternet> {
 public:
  static constexpr int DefaultTimeoutMilliSeconds = 4000;
  static constexpr int DefaultCheckingInterval = 4000;
  // The echo target when a call names none: a setting, so that nothing leaves
  // this machine unless the client is configured with a public probe address.
  static std::string DefaultCheckingIP();
  static void SetDefaultCheckingIP(std::string ip);

  using Reachability = std::function<engine::NetworkReachability()>;

  explicit VelmoraInternet(std::shared_ptr<IPinger> pinger = std::make_shared<EnginePinger>(),
                           Reachability reachability = &engine::InternetReachability,
                           async::TimerService* timers = nullptr);
  ~VelmoraInternet() override;

  // The process-wide instance, made on first use.
  static VelmoraInternet& StaticShared();

  bool CachedConnectivity() const { return cached_; }
  void SetCachedConnectivity(bool value);

  bool CheckIsDisconnected() override;
  // Blocks the calling thread, yielding it, until the echo answers or the limit passes.
  bool CheckConnectivity(int timeoutMilliSeconds = DefaultTimeoutMilliSeconds, const std::string& ip = {});
  async::Task<bool> CheckConnectivityAsync(int timeoutMilliSeconds, std::string ip,
                                           async::CancellationToken cancellationToken) override;

  void StartCheckingLoop(int checkingIntervalMilliSeconds = DefaultCheckingInterval,
                         std::optional<std::string> ip = std::nullopt);
  void StopCheckingLoop();
  bool IsCheckingLoopRunning() const { return loop_ && loop_->IsRunning(); }

  core::HandlerId AddOnConnected(std::function<void()> handler) { return on_connected_.Add(std::move(handler)); }
  bool RemoveOnConnected(core::HandlerId id) { return on_connected_.Remove(id); }
  core::HandlerId AddOnDisconnected(std::function<void()> handler) { return on_disconnected_.Add(std::move(handler)); }
  bool RemoveOnDisconnected(core::HandlerId id) { return on_disconnected_.Remove(id); }
  core::HandlerId AddOnConnectivityChanged(std::function<void(bool)> handler) {
    return on_changed_.Add(std::move(handler));
  }
  bool RemoveOnConnectivityChanged(core::HandlerId id) { return on_changed_.Remove(id); }

 private:
  void ExecuteCallbacks(bool currentConnectivity);
  void Lower();
  void Store(bool answer);
  static int Limit(int timeoutMilliSeconds);
  static std::string Target(const std::string& ip);

  std::shared_ptr<IPinger> pinger_;
  Reachability reachability_;
  async::TimerService* timers_;
  std::optional<async::TaskCompletionSource<bool>> running_;
  std::unique_ptr<VelmoraInternetCheckingLoop> loop_;
  bool cached_ = true;
  core::Event<> on_connected_;
  core::Event<> on_disconnected_;
  core::Event<bool> on_changed_;
};

// Opens an address with the system's handler (the browser for web addresses).
struct VelmoraNative {
  static void OpenURL(const std::string& url);
};

}  // namespace bc::support::connectivity
