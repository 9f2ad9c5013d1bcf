// A save plus a dequeue of the event cache with the directory full (8192
// files once the save lands) against one with 8 files. The dequeue takes the
// next listed file with one step of a listing kept open, never a full listing
// or a sort, so the two should cost nearly the same.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/cache/game_event_data_serializer.h"
#include "analytics/cache/local_storage.h"
#include "bench/ratio_report.h"

namespace {

using bc::analytics::GameEventDataSerializer;
using bc::analytics::LocalStorage;

// One encoded event is saved again and again under fresh names into a temporary directory that
// CacheDirectory first fills to a chosen count. Each timed iteration then pairs one save with one
// dequeue, which keeps the directory near its starting count however long the run lasts. Encoding
// and filling happen before the loop and are not timed, so the two benchmarks differ only in the
// number of files present.
std::vector<std::uint8_t> EventBytes() {
  bc::analytics::GameEventLogData event;
  event.EventName = "match_end";
  event.ParamList = {{"game_mode", bc::analytics::EventValue(1)},
                     {"wave_info", bc::analytics::EventValue(12)},
                     {"network_status", bc::analytics::EventValue(1)},
                     {"event_sequence", bc::analytics::EventValue(42)}};
  event.Config = {1, "dev", 2, "1.1.0"};
  event.UserProperty = {"account", "1.0.0", "EDITOR", "KR", 1'798'541'998'123'000, "uuid", "session", 4200, "model"};
  return GameEventDataSerializer("bench-key-of-thirty-two-chars-32", "bench-iv-16chars").Encode(event);
}

class CacheDirectory {
 public:
  explicit CacheDirectory(int files) {
    // The process id and the file count in the name keep parallel runs, and the two benchmarks of
    // one run, out of each other's directories.
    path_ = std::filesystem::temp_directory_path() /
            ("bc-event-cache-bench-" + std::to_string(::getpid()) + "-" + std::to_string(files));
    // Files left under the same name would raise the starting count, so they go before the storage
    // is created.
    std::filesystem::remove_all(path_);
    storage_.emplace(LocalStorage::kDefaultFileLimit, path_);
    for (int i = 0; i < files; ++i) Save();
  }
  ~CacheDirectory() {
    // The storage is destroyed before its directory is deleted. The error_code overload below
    // reports failure without throwing, which a destructor must not do.
    storage_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  void Save() {
    // next_ only grows, so setup and timed saves never share a name: after 7 setup files the first
    // timed save is event-7.
    auto save = storage_->SaveAsync("event-" + std::to_string(next_++), bytes_);
    // A save still pending here would mean that only its start had been timed, so the run stops
    // instead.
    if (!save.IsCompletedSuccessfully()) throw std::runtime_error("save did not complete");
  }
  std::size_t Dequeue() {
    auto taken = storage_->DequeueAsync();
    if (!taken.IsCompletedSuccessfully()) throw std::runtime_error("dequeue did not complete");
    return taken.Result().size();
  }

 private:
  std::filesystem::path path_;
  std::vector<std::uint8_t> bytes_ = EventBytes();
  // Optional, so that construction can wait until path_ is set and destruction can come before the
  // directory is removed.
  std::optional<LocalStorage> storage_;
  std::uint64_t next_ = 0;
};

void Run(benchmark::State& state, int filesBeforeSave) {
  CacheDirectory directory(filesBeforeSave);
  for (auto _ : state) {
    directory.Save();
    benchmark::DoNotOptimize(directory.Dequeue());
  }
}

// One below the limit, so the timed save brings the directory exactly to the limit and not past
// it.
void SaveAndDequeue_Subject(benchmark::State& state) { Run(state, LocalStorage::kDefaultFileLimit - 1); }
void SaveAndDequeue_Reference(benchmark::State& state) { Run(state, 7); }

BENCHMARK(SaveAndDequeue_Subject)->Name("SaveAndDequeue/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveAndDequeue_Reference)->Name("SaveAndDequeue/Reference")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"SaveAndDequeue", 3.0}}); }
