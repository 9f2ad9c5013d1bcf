/*
 * Decides whether the internet is reachable and reports changes through events. A check first asks
 * the reachability function and sends an echo only if a network is present; the result goes
 * through SetCachedConnectivity, which fires the events. The blocking check polls on the calling
 * thread, while the asynchronous one awaits short delays and lets overlapping calls share one
 * echo. The checking loop repeats the asynchronous check until its token is canceled. Nothing here
 * is locked, so an instance must not be used from several threads at once.
 */
#include "support/connectivity/velmora_internet.h"

#include <thread>

#include "platform/async/delay.h"
#include "platform/async/forget.h"
#include "platform/core/errors.h"
#include "platform/core/statics.h"
#include "platform/engine/url_opener.h"
#include "support/log/vlog.h"

namespace bc::support::connectivity {
namespace {

// Used both while waiting for an echo and between passes of the checking loop, so it bounds how
// finely time-outs and intervals are observed.
constexpr auto kPollStep = std::chrono::milliseconds(1);

// A function-local static is constructed on first call, so it can be used even during static
// initialization elsewhere.
std::shared_ptr<VelmoraInternet>& SharedSlot() {
  static std::shared_ptr<VelmoraInternet> shared;
  return shared;
}

core::StaticReset reset_shared{"VelmoraInternet.StaticShared", [] { SharedSlot().reset(); }};

constexpr const char* kLoopbackProbe = "127.0.0.1";

std::string& CheckingIpSlot() {
  static std::string ip = kLoopbackProbe;
  return ip;
}

core::StaticReset reset_checking_ip{"VelmoraInternet.DefaultCheckingIP", [] { CheckingIpSlot() = kLoopbackProbe; }};

// Lets go of the echo and the running mark whichever way the check ends.
struct CheckCleanup {
  std::unique_ptr<IPing>& ping;
  std::optional<async::TaskCompletionSource<bool>>& running;
  ~CheckCleanup() {
    ping.reset();
    running.reset();
  }
};

std::string ErrorText(const std::exception& e) { return std::string(core::ExceptionTypeName(e)) + ": " + e.what(); }

}  // namespace

VelmoraInternet::VelmoraInternet(std::shared_ptr<IPinger> pinger, Reachability reachability,
                                 async::TimerService* timers)
    : pinger_(std::move(pinger)), reachability_(std::move(reachability)), timers_(timers) {}

VelmoraInternet::~VelmoraInternet() = default;

std::string VelmoraInternet::DefaultCheckingIP() { return CheckingIpSlot(); }

void VelmoraInternet::SetDefaultCheckingIP(std::string ip) { CheckingIpSlot() = std::move(ip); }

// The reference carries no ownership: once the slot is reset it may dangle, and the next call
// builds a new instance with a fresh cache and no handlers.
VelmoraInternet& VelmoraInternet::StaticShared() {
  auto& shared = SharedSlot();
  if (!shared) shared = std::make_shared<VelmoraInternet>();
  return *shared;
}

// Events fire only on a change. The cache starts as true, so a first successful check is silent
// and a first failure raises the disconnected event. The value is stored before the handlers run,
// so they read the new state.
void VelmoraInternet::SetCachedConnectivity(bool value) {
  if (value == cached_) return;
  cached_ = value;
  ExecuteCallbacks(value);
}

// The changed event comes first, then the connected or disconnected one. Only exceptions derived
// from std::exception are contained.
void VelmoraInternet::ExecuteCallbacks(bool currentConnectivity) {
  // A throwing handler ends its own event only; the next event still fires.
  try {
    on_changed_(currentConnectivity);
  } catch (const std::exception& e) {
    VLog::Error(ErrorText(e));
  }
  try {
    if (currentConnectivity) {
      on_connected_();
    } else {
      on_disconnected_();
    }
  } catch (const std::exception& e) {
    VLog::Error(ErrorText(e));
  }
}

void VelmoraInternet::Lower() {
  if (cached_) SetCachedConnectivity(false);
}

void VelmoraInternet::Store(bool answer) { SetCachedConnectivity(answer); }

// Zero and negative limits mean the default: 0 becomes 4000, while 1 stays 1.
int VelmoraInternet::Limit(int timeoutMilliSeconds) {
  return timeoutMilliSeconds < 1 ? DefaultTimeoutMilliSeconds : timeoutMilliSeconds;
}

std::string VelmoraInternet::Target(const std::string& ip) { return ip.empty() ? DefaultCheckingIP() : ip; }

// More than a query: without a network it lowers the cache and may raise events. A false result
// only says that a network is present; the cache is left as it was.
bool VelmoraInternet::CheckIsDisconnected() {
  if (reachability_() != engine::NetworkReachability::NotReachable) return false;
  Lower();
  return true;
}

bool VelmoraInternet::CheckConnectivity(int timeoutMilliSeconds, const std::string& ip) {
  if (CheckIsDisconnected()) {
    Lower();
    return false;
  }
  auto& timers = timers_ ? *timers_ : async::TimerService::Default();
  try {
    std::unique_ptr<IPing> ping = pinger_->StartPing(Target(ip));
    const auto limit = std::chrono::milliseconds(Limit(timeoutMilliSeconds));
    const auto start = timers.Now();
    // An echo that is done but has no answer reports -1 and keeps the loop going, so one given up
    // early still waits out the limit.
    while (!ping->IsDone() || ping->Time() < 0) {
      // The blocking check gives up without touching the cached answer.
      if (timers.Now() - start >= limit) return false;
      std::this_thread::yield();
    }
    Store(ping->Time() > 0);
    return cached_;
  } catch (const std::exception&) {
    // An echo that cannot be started counts as disconnected, unlike a time-out in this method.
    Lower();
    return false;
  }
}

async::Task<bool> VelmoraInternet::CheckConnectivityAsync(int timeoutMilliSeconds, std::string ip,
                                                          async::CancellationToken cancellationToken) {
  // Holds the instance across suspensions when a shared_ptr owns it. Declared before the cleanup
  // object and so destroyed after it, which keeps running_ alive while it is being reset.
  auto keep_alive = weak_from_this().lock();
  cancellationToken.ThrowIfCancellationRequested();
  if (CheckIsDisconnected()) {
    Lower();
    co_return false;
  }
  if (running_) {
    // Joined: one echo per instance; this call's arguments are not used.
    auto joined = running_->GetTask();
    co_return co_await joined;
  }
  // Set before the first suspension, so a call arriving while this one waits finds the mark and
  // joins it.
  running_.emplace();
  const auto running = *running_;
  std::unique_ptr<IPing> ping;
  // Must be declared after ping: locals are destroyed in reverse order, so the reference is still
  // valid when the cleanup runs.
  CheckCleanup cleanup{ping, running_};
  bool canceled = false;
  try {
    auto& timers = timers_ ? *timers_ : async::TimerService::Default();
    ping = pinger_->StartPing(Target(ip));
    const auto limit = std::chrono::milliseconds(Limit(timeoutMilliSeconds));
    const auto start = timers.Now();
    while (!ping->IsDone() || ping->Time() < 0) {
      // Leaves the loop instead of returning, so a time-out here updates the cache and raises
      // events, unlike in the blocking check.
      if (timers.Now() - start >= limit) break;
      co_await async::Delay(timers, kPollStep, cancellationToken);
    }
    // Catches a cancellation when the loop ended without another delay, so a canceled check stores
    // no answer.
    cancellationToken.ThrowIfCancellationRequested();
    // A time-out leaves the reply time below 0: not connected.
    Store(ping->Time() > 0);
    // Comes after Store, so the event handlers have run before joined callers receive the result.
    running.TrySetResult(cached_);
    co_return cached_;
  } catch (const core::OperationCanceledException&) {
    canceled = true;
  } catch (const std::exception&) {
  }
  if (canceled) {
    // Callers that joined this check are canceled along with it; the cache is not changed.
    running.TrySetCanceled();
    throw core::OperationCanceledException("The operation was canceled.");
  }
  Lower();
  running.TrySetResult(false);
  co_return false;
}

// The instance must be owned by a shared_ptr, or the weak pointer is empty and starting throws. An
// omitted address is resolved now, so a later change of the default does not reach a running loop.
void VelmoraInternet::StartCheckingLoop(int checkingIntervalMilliSeconds, std::optional<std::string> ip) {
  if (!loop_) {
    loop_ = std::make_unique<VelmoraInternetCheckingLoop>(weak_from_this(),
                                                          timers_ ? *timers_ : async::TimerService::Default());
  }
  loop_->StartChecking(checkingIntervalMilliSeconds, ip.value_or(DefaultCheckingIP()));
}

void VelmoraInternet::StopCheckingLoop() {
  if (loop_) loop_->StopChecking();
}

void VelmoraInternetCheckingLoop::StartChecking(int checkingIntervalMilliSeconds, std::string ip) {
  interval_ = std::chrono::milliseconds(checkingIntervalMilliSeconds > 0 ? checkingIntervalMilliSeconds
                                                                          : VelmoraInternet::DefaultCheckingInterval);
  ip_ = std::move(ip);
  // Cancels a loop already running, so a restart with a new interval or address does not leave two
  // of them.
  StopChecking();
  source_.emplace();
  auto internet = internet_.lock();
  if (!internet) throw core::InvalidOperationException("The connectivity checker is gone.");
  async::Forget(Run(std::move(internet), timers_, interval_, ip_, source_->Token()));
}

// Does nothing when no loop runs. IsRunning turns false at once, although the coroutine ends only
// when it next observes its token.
void VelmoraInternetCheckingLoop::StopChecking() {
  if (!source_) return;
  source_->Cancel();
  source_.reset();
}

// Static, with its own copies of the address, interval and token, so it touches no field of the
// loop object after a suspension. The timer service is held by reference and must outlive it.
async::Task<void> VelmoraInternetCheckingLoop::Run(std::shared_ptr<IVelmoraInternet> internet,
                                                   async::TimerService& timers, async::Duration interval,
                                                   std::string ip, async::CancellationToken token) {
  try {
    co_await internet->CheckConnectivityAsync(VelmoraInternet::DefaultTimeoutMilliSeconds, ip, token);
    auto last_check = timers.Now();
    while (!token.IsCancellationRequested()) {
      // The network flag is tested on every pass, so a lost network is noticed within about one
      // step, while echoes wait for the interval. That interval runs from the start of the
      // previous repeat: at 4000 ms, a check that took 4000 ms is followed by another on the next
      // pass.
      if (!internet->CheckIsDisconnected() && timers.Now() - last_check >= interval) {
        last_check = timers.Now();
        co_await internet->CheckConnectivityAsync(VelmoraInternet::DefaultTimeoutMilliSeconds, ip, token);
      }
      co_await async::Delay(timers, kPollStep, token);
    }
  } catch (const core::OperationCanceledException&) {
    // A stopped loop ends quietly.
  }
}

void VelmoraNative::OpenURL(const std::string& url) { engine::OpenURL(url); }

}  // namespace bc::support::connectivity
