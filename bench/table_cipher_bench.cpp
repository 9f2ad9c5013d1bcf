// V2 decryption of 200 enciphered entries with the key derived for every
// entry (as the sources do) against the key derived once; and the full load
// of the tests' three-table fixture from name-and-bytes pairs against a
// plain copy of the same bytes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "data/service/data_service.h"
#include "data/sources/aes_crypto_service.h"
#include "data/sources/data_loader_factory.h"
#include "platform/crypto/base64.h"
#include "tests/data/fixture_tables.h"

namespace {

using namespace bc::data;

constexpr int kEntries = 200;
const std::string kKey = "bc-test-project_tables.zip_bc-tables-base-key-v01";

// Enciphers the entries on the first call and returns the same list afterwards, so both benchmarks
// decrypt identical bytes.
const std::vector<std::string>& Entries() {
  static const std::vector<std::string> entries = [] {
    const auto key = AesCryptoService::KeyBytes(kKey, AesCryptoService::Version::V2);
    std::vector<std::string> out;
    for (int i = 0; i < kEntries; ++i) {
      std::string text = "Id,StringId,Value\n";
      // Twenty rows follow the header; entry 7 runs from "0,row0,7" to "19,row19,7", so the
      // entries differ in their last column.
      for (int r = 0; r < 20; ++r) text += std::to_string(r) + ",row" + std::to_string(r) + "," + std::to_string(i) + "\n";
      // One AES block filled with the entry's number: entry 7 gets sixteen bytes of 7. Above 256
      // entries the cast to a byte would wrap and repeat IVs.
      const bc::crypto::Bytes iv(16, static_cast<std::uint8_t>(i));
      out.push_back(bc::crypto::Base64Encode(AesCryptoService::Encrypt(bc::crypto::AsBytes(text), key, iv)));
    }
    return out;
  }();
  return entries;
}

void DecryptV2_Subject(benchmark::State& state) {
  for (auto _ : state) {
    // The key goes in as text, so its derivation is paid 200 times per iteration.
    for (const auto& entry : Entries()) benchmark::DoNotOptimize(AesCryptoService::DecryptBase64String(entry, kKey, 1));
  }
}

void DecryptV2_Reference(benchmark::State& state) {
  for (auto _ : state) {
    // Derived inside the timed loop on purpose: the reference pays for one derivation per
    // iteration, not for none.
    const auto key = AesCryptoService::KeyBytes(kKey, AesCryptoService::Version::V2);
    for (const auto& entry : Entries()) {
      // Decoding is timed here as well, because the subject also starts from Base64 text. The
      // entries come from Base64Encode, so there is a value to dereference.
      const auto bytes = bc::crypto::Base64Decode(entry);
      benchmark::DoNotOptimize(AesCryptoService::Decrypt(*bytes, key));
    }
  }
}

using bc::data::test::FixtureCenter;

// Reads the fixture files on the first call only; later calls return the pairs from memory.
const std::vector<NamedBytes>& Pairs() {
  static const std::vector<NamedBytes> pairs = [] {
    std::vector<NamedBytes> out;
    for (const auto& name : bc::data::test::FixtureTableNames()) {
      out.emplace_back(name + ".csv", bc::data::test::ReadBytes(bc::data::test::FixtureDir() / "tables" / (name + ".csv")));
    }
    return out;
  }();
  return pairs;
}

void FullLoad_Subject(benchmark::State& state) {
  for (auto _ : state) {
    // Built anew in each iteration, so turning the pairs into a dictionary counts as part of the
    // load.
    InMemoryDataLoader loader(DataLoaderFactory::GetDictionaryFromBytes(Pairs()));
    const LoadResult result = DataService<FixtureCenter>::LoadAll(loader, true);
    // A failed load is reported as an error, so it cannot pass for a fast one.
    if (!result.Success) state.SkipWithError(result.ErrorMessage.c_str());
  }
}

void FullLoad_Reference(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<NamedBytes> copy = Pairs();
    benchmark::DoNotOptimize(copy.data());
  }
}

BENCHMARK(DecryptV2_Subject)->Name("DecryptV2/Subject")->Unit(benchmark::kMillisecond);
BENCHMARK(DecryptV2_Reference)->Name("DecryptV2/Reference")->Unit(benchmark::kMillisecond);
BENCHMARK(FullLoad_Subject)->Name("FullLoad/Subject")->Unit(benchmark::kMillisecond);
BENCHMARK(FullLoad_Reference)->Name("FullLoad/Reference")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {}); }
