#include <algorithm>
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "backend/services/resource/encryption.h"
#include "backend/services/resource/resource_archive_limits.h"
#include "backend/services/resource/resource_loader.h"
#include "platform/async/executor.h"
#include "platform/async/thread_pool.h"
#include "platform/compress/compress_error.h"
#include "platform/compress/zip_archive.h"
#include "platform/core/aggregate_exception.h"

namespace bc::backend {
namespace {

using LoadedFile = ResourceLoader::LoadedFile;

// Counts finished entries for the one consumer. The consumer is resumed on
// its own executor (or the pool), never inside the releasing worker: a
// consumer that stops there would otherwise wait for the worker it runs on.
class LoadedSignal {
 public:
  struct Awaiter {
    LoadedSignal& signal;
    bool await_ready() { return signal.TryTake(); }
    bool await_suspend(std::coroutine_handle<> handle) {
      std::lock_guard lock(signal.mutex_);
      if (signal.count_ > 0) {
        --signal.count_;
        return false;
      }
      signal.waiter_ = handle;
      signal.executor_ = async::CurrentExecutor();
      return true;
    }
    void await_resume() const noexcept {}
  };

  Awaiter Wait() { return Awaiter{*this}; }

  void Release() {
    std::coroutine_handle<> waiter;
    async::Executor* executor = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (!waiter_) {
        ++count_;
        return;
      }
      waiter = std::exchange(waiter_, {});
      executor = executor_;
    }
    async::Executor& target = executor != nullptr ? *executor : async::ThreadPool::Shared();
    target.Post([waiter] { waiter.resume(); });
  }

 private:
  bool TryTake() {
    std::lock_guard lock(mutex_);
    if (count_ == 0) return false;
    --count_;
    return true;
  }

  std::mutex mutex_;
  std::size_t count_ = 0;
  std::coroutine_handle<> waiter_;
  async::Executor* executor_ = nullptr;
};

// What the reader, the deciphering tickets and the consumer share. Shared
// ownership lets a ticket queued on the pool when the run stops look at
// `stopped` and leave; the archive itself is never reachable from here.
struct RunState {
  RunState(Encryption::FileDecrypter decrypter, std::size_t tickets)
      : decrypt(std::move(decrypter)), free_tickets(tickets) {}

  const Encryption::FileDecrypter decrypt;  // empty: the entries are plain
  std::mutex mutex;
  std::condition_variable idle;
  bool stopped = false;
  std::deque<LoadedFile> to_decipher;
  std::size_t free_tickets;
  std::size_t deciphering = 0;
  std::deque<LoadedFile> loaded;
  std::vector<std::exception_ptr> errors;
  LoadedSignal signal;
};

void Publish(RunState& run, LoadedFile file, std::exception_ptr error) {
  if (error) {
    run.errors.push_back(std::move(error));
  } else {
    run.loaded.push_back(std::move(file));
  }
  run.signal.Release();
}

// One ticket: deciphers waiting files until none is left, then returns.
void RunTicket(const std::shared_ptr<RunState>& run) {
  std::unique_lock lock(run->mutex);
  while (!run->stopped && !run->to_decipher.empty()) {
    LoadedFile file = std::move(run->to_decipher.front());
    run->to_decipher.pop_front();
    ++run->deciphering;
    lock.unlock();
    std::exception_ptr error;
    try {
      if (run->decrypt) file.Bytes = run->decrypt(file.Bytes);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    --run->deciphering;
    Publish(*run, std::move(file), std::move(error));
    run->idle.notify_all();
  }
  ++run->free_tickets;
}

void HandToDeciphering(const std::shared_ptr<RunState>& run, LoadedFile file) {
  std::lock_guard lock(run->mutex);
  if (run->stopped) return;
  run->to_decipher.push_back(std::move(file));
  if (run->free_tickets == 0) return;
  --run->free_tickets;
  async::ThreadPool::Shared().Post([run] { RunTicket(run); });
}

// Reads the entries in the archive's order on a thread of its own, until the
// first failure or a stop. Its destructor stops the run and returns only
// when neither the reader nor any deciphering is running.
class ExtractionWorker {
 public:
  ExtractionWorker(std::shared_ptr<RunState> run, const compress::ZipReader& archive, std::uint64_t max_entry_bytes)
      : run_(std::move(run)), thread_([this, &archive, max_entry_bytes] { Extract(archive, max_entry_bytes); }) {}
  ExtractionWorker(const ExtractionWorker&) = delete;
  ExtractionWorker& operator=(const ExtractionWorker&) = delete;

  ~ExtractionWorker() {
    {
      std::lock_guard lock(run_->mutex);
      run_->stopped = true;
      run_->to_decipher.clear();
    }
    thread_.join();
    std::unique_lock lock(run_->mutex);
    run_->idle.wait(lock, [this] { return run_->deciphering == 0; });
  }

 private:
  void Extract(const compress::ZipReader& archive, std::uint64_t max_entry_bytes) {
    const auto& entries = archive.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      {
        std::lock_guard lock(run_->mutex);
        if (run_->stopped) return;
      }
      LoadedFile file;
      try {
        file.RelativePath = entries[i].name;
        std::replace(file.RelativePath.begin(), file.RelativePath.end(), '\\', '/');
        // Read checks the stated length before allocating, and that the
        // entry holds exactly that many bytes.
        if (entries[i].size != 0) file.Bytes = archive.Read(i, max_entry_bytes);
      } catch (...) {
        std::lock_guard lock(run_->mutex);
        Publish(*run_, {}, std::current_exception());
        return;
      }
      if (file.Bytes.empty()) {
        std::lock_guard lock(run_->mutex);
        Publish(*run_, std::move(file), nullptr);
      } else {
        HandToDeciphering(run_, std::move(file));
      }
    }
  }

  std::shared_ptr<RunState> run_;
  std::thread thread_;
};

void CheckTotal(const compress::ZipReader& archive, std::uint64_t max_total_bytes, const std::string& path) {
  std::uint64_t total = 0;
  for (const auto& entry : archive.Entries()) {
    // Compared against what is left, so that lying sizes cannot overflow.
    if (entry.size > max_total_bytes - total) {
      throw compress::CompressionException("resource archive exceeds the allowed size of " +
                                           std::to_string(max_total_bytes) + " bytes: " + path);
    }
    total += entry.size;
  }
}

}  // namespace

std::size_t ResourceLoader::FromNimbrelResourceFile::DecryptTicketCount() {
  return std::max<std::size_t>(1, std::thread::hardware_concurrency() / 2);
}

namespace {

// The arguments are copied into the sequence, which may outlive its loader.
async::AsyncGenerator<LoadedFile> LoadArchive(std::string project_id, std::string file_path, std::int64_t version,
                                              bool encrypted, std::size_t tickets) {
  const auto limits = ResourceArchiveLimits::Current();
  Encryption::FileDecrypter decrypter;
  if (encrypted) decrypter = Encryption::GetFileDecrypter(project_id, version, file_path);
  // Declared in release order, last first: the workers, the archive and its
  // file, then the state with the signals.
  const auto run = std::make_shared<RunState>(std::move(decrypter), tickets);
  const compress::ZipReader archive = compress::ZipReader::FromFile(file_path);
  CheckTotal(archive, limits.MaxTotalBytes, file_path);
  std::size_t remain = archive.Entries().size();
  const ExtractionWorker worker(run, archive, limits.MaxEntryBytes);
  while (remain > 0) {
    auto loaded = run->signal.Wait();
    co_await loaded;
    LoadedFile file;
    {
      std::lock_guard lock(run->mutex);
      if (!run->errors.empty()) throw core::AggregateException(run->errors);
      if (run->loaded.empty()) throw core::Exception("unexpected error");
      file = std::move(run->loaded.front());
      run->loaded.pop_front();
    }
    co_yield std::move(file);
    --remain;
  }
}

}  // namespace

async::AsyncGenerator<LoadedFile> ResourceLoader::FromNimbrelResourceFile::LoadAsync() const {
  return LoadArchive(project_id_, file_path_, version_, encrypted_, decrypt_tickets_);
}

}  // namespace bc::backend
