// The cache check of a resource archive (the Base64 SHA-256 text of the
// file, read as a stream) against a plain read of the same file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "backend/services/resource/hashing.h"
#include "bench/ratio_report.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileBytes = 2 * 1024 * 1024;

// The file is written once, on the first call, and later calls return the same path. The process
// id in the name keeps concurrent runs from sharing a file.
const fs::path& ArchiveFile() {
  static const fs::path path = [] {
    fs::path file = fs::temp_directory_path() / ("bc-resource-hash-bench-" + std::to_string(::getpid()) + ".bin");
    std::string bytes(kFileBytes, '\0');
    // The cast keeps the low byte, and the shifted term changes the pattern every 512 bytes: byte
    // 1 is 131, byte 513 is 130.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) ^ (i >> 9));
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }();
  return path;
}

void CacheCheck_Subject(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream file(ArchiveFile(), std::ios::binary);
    benchmark::DoNotOptimize(bc::backend::Hashing::ComputeHashString(file));
  }
}

void CacheCheck_Reference(benchmark::State& state) {
  std::string chunk(64 * 1024, '\0');
  for (auto _ : state) {
    std::ifstream file(ArchiveFile(), std::ios::binary);
    // A short last read fails but leaves gcount above zero, so its bytes still count. Here 2 MiB
    // gives 32 full chunks, and the 33rd read gets nothing and ends the loop.
    while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
      benchmark::DoNotOptimize(chunk.data());
    }
  }
}

BENCHMARK(CacheCheck_Subject)->Name("CacheCheck/Subject")->Unit(benchmark::kMillisecond);
BENCHMARK(CacheCheck_Reference)->Name("CacheCheck/Reference")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = bc::bench::RunWithRatios(argc, argv, {}, {{"CacheCheck", 1.5}});
  // Removed after the benchmarks have run. If a filter selected neither of them, this call first
  // creates the file and then deletes it.
  std::filesystem::remove(ArchiveFile());
  return result;
}
