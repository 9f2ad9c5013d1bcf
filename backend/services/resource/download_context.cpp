/*
 * Builds the context of one download run from its settings and checks a confirm handler's values.
 * The base part holds the name, start time and sorted targets; the internal part adds the owner,
 * handler, progress delegate and cancellation token.
 */
#include "backend/services/resource/download_context.h"

#include <algorithm>
#include <utility>

#include "platform/core/device_clock.h"
#include "platform/core/errors.h"
#include "platform/core/record_text.h"

namespace bc::backend {

DownloadContext::DownloadContext(std::string name, std::any customObject, std::vector<LoadTarget> targets)
    : name_(std::move(name)),
      customObject_(std::move(customObject)),
      startedAt_(core::DeviceClock::UtcNow()),
      targets_(std::move(targets)) {
  // The stable sort keeps targets of equal category in the order they were given.
  std::stable_sort(targets_.begin(), targets_.end(),
                   [](const LoadTarget& a, const LoadTarget& b) { return a.Category < b.Category; });
}

std::string DownloadContext::ToString() const {
  return core::RecordText("DownloadContext").Member("Name", name_).Member("StartedAt", startedAt_).Member("Targets", backend::ToString(targets_)).Finish();
}

DownloadContextInternal::DownloadContextInternal(Settings settings)
    : DownloadContext(std::move(settings.Name), std::move(settings.CustomObject), std::move(settings.Targets)),
      owner_(settings.Owner),
      confirmHandler_(std::move(settings.ConfirmHandler)),
      progressDelegate_(std::move(settings.ProgressDelegate)),
      cancellationToken_(std::move(settings.CancellationToken)) {}

// Confirm calls shared_from_this, which works only while a shared_ptr owns the object, so
// instances are handed out in one from the start.
std::shared_ptr<DownloadContextInternal> DownloadContextInternal::Create(Settings settings) {
  return std::shared_ptr<DownloadContextInternal>(new DownloadContextInternal(std::move(settings)));
}

void DownloadContextInternal::ValidateDownloadConfirmHandler(const DownloadConfirmHandler& handler) {
  if (!handler.Delegate) {
    throw core::ArgumentNullException("invalid DownloadConfirmHandler.  (Parameter 'Delegate')");
  }
  if (!handler.TimeoutPolicy) return;
  // Zero passes: RunTimeoutPolicy then skips the delay and goes straight to the action unless the
  // answer has already come.
  if (handler.TimeoutPolicy->Threshold < core::TimeSpan::Zero()) {
    throw core::ArgumentOutOfRangeException(
        "invalid DownloadConfirmHandler. not allowed negative value (Parameter 'TimeoutPolicy.Threshold')");
  }
  // A policy without an action is refused, because RunTimeoutThen calls through Then unchecked.
  if (!handler.TimeoutPolicy->Then) {
    throw core::ArgumentNullException("invalid DownloadConfirmHandler.  (Parameter 'TimeoutPolicy.Then')");
  }
}

}  // namespace bc::backend
