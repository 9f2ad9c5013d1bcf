/*
 * Appends log lines to a file that changes with the rolling interval. Write starts a RunWrite task
 * and lets go of it; the task takes the single permit of the state's semaphore, lets WriteLine
 * roll, open and write the file, and hands a failure to Report. RunDispose takes its turn at the
 * same semaphore, then marks the state disposed and closes the file. Each task holds its own share
 * of State, which keeps the stream and the locks alive for it.
 */
#include "backend/core/log/file_log_writer.h"

#include <cerrno>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "backend/core/common/semaphore_scope.h"
#include "backend/core/log/exception_text.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/switch_to.h"
#include "platform/async/thread_pool.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

// Reads errno, so it must run before another call can overwrite the value.
std::string LastSystemError() { return std::generic_category().message(errno); }

[[noreturn]] void ThrowIo(std::string_view what, const std::filesystem::path& path, const std::string& reason) {
  std::string message(what);
  message.append(" '").append(path.string()).append("': ").append(reason);
  throw core::IOException(message);
}

}  // namespace

// Shared with the writes still running, which may outlive the writer.
struct FileLogWriter::State {
  State(RollingInterval rollingInterval, std::filesystem::path directory, std::string prefix, std::string suffix,
        std::ostream& errors)
      : interval(std::move(rollingInterval)),
        directory(std::move(directory)),
        prefix(std::move(prefix)),
        suffix(std::move(suffix)),
        errors(errors) {}

  // Everything below the lock is touched only while holding its permit.
  RollingInterval interval;
  async::AsyncSemaphore lock{1, 1};
  std::filesystem::path directory;
  std::string prefix;
  std::string suffix;
  // Has a meaning only while `stream` holds a file.
  core::DateTime fileTime;  // the interval of the open file
  std::optional<std::ofstream> stream;
  // Kept after the stream is dropped, because the error texts for a failed close or write still
  // name the file.
  std::filesystem::path streamPath;
  bool disposed = false;

  // Separate from the semaphore: RunWrite reports after its permit is released, so two failing
  // writes can report at the same time.
  std::mutex errorsMutex;
  std::ostream& errors;

  std::mutex disposalMutex;
  std::optional<async::Task<void>> disposal;

  void Report(const std::exception_ptr& error) {
    const std::string text = ExceptionFullText(error);
    std::lock_guard guard(errorsMutex);
    errors << text << '\n';
    errors.flush();
  }

  // Needs an open stream. The member is emptied before the close is checked, so a failed close
  // still leaves the state ready to open the next file.
  void CloseStream() {
    std::ofstream closing = std::move(*stream);
    stream.reset();
    closing.close();
    if (closing.fail()) ThrowIo("Could not close the log file", streamPath, LastSystemError());
  }

  void OpenStream(const core::DateTime& timestamp, const core::DateTime& startOfFile) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) ThrowIo("Could not create the log directory", directory, error.message());
    std::filesystem::path path = std::filesystem::absolute(directory / interval.MakeFileName(timestamp, prefix, suffix));
    // Append mode keeps the lines already there when a file is opened again, after a restart or a
    // dropped stream.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file.is_open()) ThrowIo("Could not open the log file", path, LastSystemError());
    // The members change only once the file is open; a failure above leaves `stream` empty, and
    // the next record tries again.
    stream.emplace(std::move(file));
    streamPath = std::move(path);
    fileTime = startOfFile;
  }

  // Must run under the permit. If the open file's interval starts at 10:00 and a record falls in
  // the one starting at 11:00, the starts differ, so the old file is closed and a new one opened
  // before the line is written.
  void WriteLine(const std::string& text, const core::DateTime& timestamp) {
    if (disposed) throw core::ObjectDisposedException("The file log writer is disposed.");
    const core::DateTime startOfFile = interval.GetFileTime(timestamp);
    if (stream && startOfFile != fileTime) CloseStream();
    if (!stream) OpenStream(timestamp, startOfFile);
    stream->write(text.data(), static_cast<std::streamsize>(text.size()));
    stream->put('\n');
    // Flushing per record brings a write error to light here, with the record that met it, and not
    // at some later line.
    stream->flush();
    if (stream->fail()) {
      // A broken stream is dropped, so the next record opens the file again.
      const std::string reason = LastSystemError();
      stream.reset();
      ThrowIo("Could not write to the log file", streamPath, reason);
    }
  }
};

FileLogWriter::FileLogWriter(std::shared_ptr<const ILogFormatter> formatter, RollingInterval rollingInterval,
                             std::filesystem::path directory, std::string prefix, std::string suffix,
                             std::ostream& errors)
    : formatter_(std::move(formatter)) {
  if (!formatter_) throw core::ArgumentNullException::ForParameter("formatter");
  state_ = std::make_shared<State>(std::move(rollingInterval), std::move(directory), std::move(prefix),
                                   std::move(suffix), errors);
}

// Does not wait for running writes; the file closes when the last share of the state goes.
FileLogWriter::~FileLogWriter() = default;

void FileLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
  static_cast<void>(RunWrite(state_, formattedResult, source.timestamp));
}

// Takes its arguments by value because the coroutine can go on after Write has returned and the
// caller's text is gone.
async::Task<void> FileLogWriter::RunWrite(std::shared_ptr<State> state, std::string text, core::DateTime timestamp) {
  try {
    async::Task<std::unique_ptr<SemaphoreScope>> acquiring = SemaphoreScope::GetAsync(state->lock);
    // Behind a busy lock the caller goes on; the file work then runs on the
    // worker pool rather than queueing on the caller's executor (the main
    // thread's frame, say).
    if (!acquiring.IsCompleted()) co_await async::SwitchTo(async::ThreadPool::Shared());
    std::unique_ptr<SemaphoreScope> scope = co_await acquiring;
    if (!scope) throw core::InvalidOperationException("The file log writer's lock was not taken.");
    state->WriteLine(text, timestamp);
  } catch (...) {
    state->Report(std::current_exception());
  }
}

async::Task<void> FileLogWriter::RunDispose(std::shared_ptr<State> state) {
  // Carries a failed close out of the block, so that the permit is given back and the lock
  // disposed before the error is raised.
  std::exception_ptr failure;
  {
    async::Task<std::unique_ptr<SemaphoreScope>> acquiring = SemaphoreScope::GetAsync(state->lock);
    std::unique_ptr<SemaphoreScope> scope = co_await acquiring;
    try {
      // Writes queued behind the disposal find the writer ended.
      state->disposed = true;
      if (state->stream) state->CloseStream();
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // Comes after the block, since the scope must return its permit to a lock that still exists.
  state->lock.Dispose();
  if (failure) std::rethrow_exception(failure);
}

async::Task<void> FileLogWriter::DisposeAsync() {
  std::lock_guard guard(state_->disposalMutex);
  // The mutex lets only the first caller start the disposal; later ones get the stored task.
  if (!state_->disposal) state_->disposal = RunDispose(state_);
  return *state_->disposal;
}

}  // namespace bc::backend
