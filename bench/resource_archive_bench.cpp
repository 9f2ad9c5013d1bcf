// Enumerating a downloaded resource archive (40 enciphered entries, about
// 2 MB) through its loader, against the least the same work needs in the same
// run: the same unzip with one key derivation and a plain AES decipher of each
// entry, one after another. A second pair sets the loader's parallel
// deciphering (its default ticket count) against one ticket.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/services/resource/encryption.h"
#include "backend/services/resource/resource_loader.h"
#include "bench/ratio_report.h"
#include "platform/async/task.h"
#include "platform/compress/zip_archive.h"
#include "platform/crypto/key_text_aes.h"
#include "testsupport/resource_archive_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace bc;
using backend::ResourceLoader;

constexpr std::string_view kProject = "bc-bench-project";
constexpr std::string_view kConstant = "bench-key-constant-022";
constexpr std::int64_t kVersion = 7;
constexpr int kEntries = 40;
constexpr std::size_t kEntryBytes = 2 * 1024 * 1024 / kEntries;

std::string KeyText() { return testsupport::ResourceArchiveFixture::KeyText(kProject, kVersion, kConstant); }

// Rows of a table, different in every entry, so that no two entries inflate
// or decipher alike.
crypto::Bytes EntryPlain(int entry) {
  crypto::Bytes plain;
  plain.reserve(kEntryBytes);
  for (std::uint32_t row = 0; plain.size() < kEntryBytes; ++row) {
    const std::string line = std::to_string(row) + "," + std::to_string((row * 2654435761u) ^ static_cast<std::uint32_t>(entry)) +
                             ",item-" + std::to_string(entry) + "-" + std::to_string(row % 97) + "\n";
    plain.insert(plain.end(), line.begin(), line.end());
  }
  plain.resize(kEntryBytes);
  return plain;
}

struct Archive {
  fs::path directory;
  fs::path file;
  std::uint64_t plain_bytes = 0;
};

const Archive& TheArchive() {
  static const Archive archive = [] {
    Archive made;
    made.directory = fs::temp_directory_path() / ("bc-resource-archive-bench-" + std::to_string(::getpid()));
    made.file = made.directory / (std::to_string(kVersion) + ".bin");
    testsupport::ResourceArchiveFixture fixture(KeyText());
    for (int i = 0; i < kEntries; ++i) {
      crypto::Bytes plain = EntryPlain(i);
      made.plain_bytes += plain.size();
      fixture.Add("Data/Table" + std::to_string(i) + ".csv", std::move(plain));
    }
    fixture.WriteTo(made.file);
    backend::ResourceKeySettings::SetConstant(std::string(kConstant));
    return made;
  }();
  return archive;
}

// Blocks until `task` completes. The bench thread has no executor, so the
// loader resumes its consumer on the worker pool and the task completes there.
template <typename T>
void WaitFor(const async::Task<T>& task) {
  std::mutex mutex;
  std::condition_variable done;
  bool completed = false;
  task.OnCompleted([&] {
    std::lock_guard lock(mutex);
    completed = true;
    done.notify_one();
  });
  std::unique_lock lock(mutex);
  done.wait(lock, [&] { return completed; });
}

// Enumerates the whole archive; its plain bytes in total.
std::uint64_t Enumerate(const ResourceLoader::FromNimbrelResourceFile& loader) {
  std::uint64_t bytes = 0;
  auto sequence = loader.LoadAsync();
  for (;;) {
    auto step = sequence.MoveNextAsync();
    WaitFor(step);
    if (!step.Result()) return bytes;
    bytes += sequence.Current().Bytes.size();
  }
}

void RunLoader(benchmark::State& state, std::size_t tickets) {
  const Archive& archive = TheArchive();
  ResourceLoader::FromNimbrelResourceFile loader(std::string(kProject), archive.file.string());
  loader.SetDecryptTicketCount(tickets);
  for (auto _ : state) {
    if (Enumerate(loader) != archive.plain_bytes) {
      state.SkipWithError("the loader gave other bytes than the archive holds");
      return;
    }
  }
  state.counters["tickets"] = static_cast<double>(tickets);
}

void ArchiveLoad_Subject(benchmark::State& state) {
  RunLoader(state, ResourceLoader::FromNimbrelResourceFile::DecryptTicketCount());
}

void ArchiveLoad_Reference(benchmark::State& state) {
  const Archive& archive = TheArchive();
  for (auto _ : state) {
    const auto reader = compress::ZipReader::FromFile(archive.file.string());
    const crypto::Bytes key = crypto::KeyTextAes::DeriveKey(KeyText());
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < reader.Entries().size(); ++i) {
      if (reader.Entries()[i].size == 0) continue;
      bytes += crypto::AesCbcDecryptIvFirst(key, reader.Read(i)).size();
    }
    if (bytes != archive.plain_bytes) {
      state.SkipWithError("the reference gave other bytes than the archive holds");
      return;
    }
  }
}

void DecryptTickets_Subject(benchmark::State& state) {
  RunLoader(state, ResourceLoader::FromNimbrelResourceFile::DecryptTicketCount());
}

void DecryptTickets_Reference(benchmark::State& state) { RunLoader(state, 1); }

BENCHMARK(ArchiveLoad_Subject)->Name("ArchiveLoad/Subject")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ArchiveLoad_Reference)->Name("ArchiveLoad/Reference")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecryptTickets_Subject)->Name("DecryptTickets/Subject")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DecryptTickets_Reference)->Name("DecryptTickets/Reference")->Unit(benchmark::kMillisecond)->UseRealTime();

// The loader works on the pool while the bench thread waits, so these runs
// are timed in real time; the pairs are matched without that part of the name.
class RealTimeRatioReporter : public bench::RatioReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> renamed = runs;
    for (Run& run : renamed) run.run_name.time_type.clear();
    RatioReporter::ReportRuns(renamed);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RealTimeRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({}, {{"ArchiveLoad", 3.0}}, {});
  benchmark::Shutdown();
  std::filesystem::remove_all(TheArchive().directory);
  return 0;
}
