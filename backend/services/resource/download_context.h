#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/resource/download_confirm_handler.h"
#include "backend/services/resource/download_progress.h"
#include "backend/services/resource/load_target.h"
#include "platform/async/cancellation_token.h"
#include "platform/async/task.h"
#include "platform/core/date_time.h"

namespace bc::backend {

class ResourceManager;

// Gives the directory into which a category is unpacked.
using GetExtractDirectoryDelegate = std::function<std::string(const std::string& category)>;

// What the confirm delegate sees of a running download. Fixed at creation.
class DownloadContext : public std::enable_shared_from_this<DownloadContext> {
 public:
  virtual ~DownloadContext() = default;

  const std::string& Name() const { return name_; }
  const std::any& CustomObject() const { return customObject_; }
  const core::DateTime& StartedAt() const { return startedAt_; }
  // Ascending by category.
  const std::vector<LoadTarget>& Targets() const { return targets_; }

  // The custom object is the caller's own and stays out.
  std::string ToString() const;

 protected:
  // Takes the start time from the device clock and puts the targets in order.
  DownloadContext(std::string name, std::any customObject, std::vector<LoadTarget> targets);

 private:
  std::string name_;
  std::any customObject_;
  core::DateTime startedAt_;
  std::vector<LoadTarget> targets_;
};

// The context as the run uses it: the owner, the hooks and the run's token too.
class DownloadContextInternal final : public DownloadContext {
 public:
  struct Settings {
    ResourceManager* Owner = nullptr;
    std::string Name;
    std::any CustomObject;
    std::vector<LoadTarget> Targets;
    // None asks nobody.
    std::shared_ptr<const DownloadConfirmHandler> ConfirmHandler;
    // Empty reports no progress.
    DownloadProgressDelegate ProgressDelegate;
    async::CancellationToken CancellationToken;
  };

  static std::shared_ptr<DownloadContextInternal> Create(Settings settings);

  ResourceManager* Owner() const { return owner_; }
  const std::shared_ptr<const DownloadConfirmHandler>& ConfirmHandler() const { return confirmHandler_; }
  const DownloadProgressDelegate& ProgressDelegate() const { return progressDelegate_; }
  const async::CancellationToken& CancellationToken() const { return cancellationToken_; }

  // Refuses a handler the run could not use; see the messages in the source.
  static void ValidateDownloadConfirmHandler(const DownloadConfirmHandler& handler);

  // Asks the confirm handler about `downloadTargets` (ascending by category).
  // Ends normally when the downloads may start; fails when the answer is
  // false ("denied by DownloadConfirmHandler", as a cancellation), when the
  // delegate fails, when the run's token is canceled or when the time-out
  // action fails. The first of answer, cancellation and time-out action to
  // end decides; a later answer is ignored. Without a handler there is
  // nothing to ask.
  async::Task<void> Confirm(std::vector<LoadTarget> downloadTargets) const;

 private:
  explicit DownloadContextInternal(Settings settings);

  ResourceManager* owner_;
  std::shared_ptr<const DownloadConfirmHandler> confirmHandler_;
  DownloadProgressDelegate progressDelegate_;
  async::CancellationToken cancellationToken_;
};

}  // namespace bc::backend
