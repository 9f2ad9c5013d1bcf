#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/resource/load_target.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/time_span.h"

namespace bc::backend {

class DownloadContext;

// The records of DownloadConfirmHandler, which names them as its own.
namespace download_confirm {

struct ConfirmContext {
  // The targets that need a download, ascending by category.
  std::vector<LoadTarget> DownloadTargets;
  // The running download; compared by identity.
  std::shared_ptr<const backend::DownloadContext> DownloadContext;

  std::string ToString() const;
  friend bool operator==(const ConfirmContext&, const ConfirmContext&) = default;
};

struct TimeoutContext {
  download_confirm::ConfirmContext ConfirmContext;
  // Canceled as soon as the confirmation has ended.
  async::CancellationToken ConfirmToken;

  std::string ToString() const;
  friend bool operator==(const TimeoutContext&, const TimeoutContext&) = default;
};

// What runs, on the main thread, once the answer is later than the threshold.
// When it ends normally before the answer, the downloads start without it.
class ITimeoutThen {
 public:
  class PrintWarningLog;
  class ThrowTimeoutException;

  virtual ~ITimeoutThen() = default;
  virtual async::Task<void> Do(TimeoutContext context) = 0;

  // Identity unless a kind carries values.
  virtual bool Equals(const ITimeoutThen& other) const { return this == &other; }
  virtual std::string ToString() const { return "ITimeoutThen"; }
};

// Warns "DownloadConfirmHandler is blocked" every Interval until the answer;
// never ends the confirmation itself.
class ITimeoutThen::PrintWarningLog final : public ITimeoutThen {
 public:
  PrintWarningLog() = default;
  explicit PrintWarningLog(core::TimeSpan interval) : Interval(interval) {}

  core::TimeSpan Interval = core::TimeSpan::FromSeconds(10);

  async::Task<void> Do(TimeoutContext context) override;
  bool Equals(const ITimeoutThen& other) const override;
  std::string ToString() const override;
  friend bool operator==(const PrintWarningLog& a, const PrintWarningLog& b) { return a.Interval == b.Interval; }
};

// Fails the confirmation with "resource download confirm timeout" when the
// delegate has not answered by the threshold.
class ITimeoutThen::ThrowTimeoutException final : public ITimeoutThen {
 public:
  async::Task<void> Do(TimeoutContext context) override;
  std::string ToString() const override { return "ThrowTimeoutException"; }
};

struct ConfirmTimeoutPolicy {
  core::TimeSpan Threshold = core::TimeSpan::FromMinutes(1);
  std::shared_ptr<ITimeoutThen> Then = std::make_shared<ITimeoutThen::PrintWarningLog>();

  std::string ToString() const;
  friend bool operator==(const ConfirmTimeoutPolicy& a, const ConfirmTimeoutPolicy& b);
};

}  // namespace download_confirm

// Asks the caller, once per download run and before any archive is fetched,
// whether the stale categories may be downloaded. Holds no run state, so one
// handler may serve any number of runs.
class DownloadConfirmHandler {
 public:
  using ConfirmContext = download_confirm::ConfirmContext;
  using TimeoutContext = download_confirm::TimeoutContext;
  using ConfirmTimeoutPolicy = download_confirm::ConfirmTimeoutPolicy;
  using ITimeoutThen = download_confirm::ITimeoutThen;

  // Runs on the main thread; true = download, false = refuse.
  using ConfirmDelegate = std::function<async::Task<bool>(const ConfirmContext&)>;

  // Required.
  ConfirmDelegate Delegate;
  // What happens while the answer is late; none waits for it without limit.
  std::optional<ConfirmTimeoutPolicy> TimeoutPolicy = ConfirmTimeoutPolicy{};
};

}  // namespace bc::backend
