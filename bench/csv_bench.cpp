// Reading a generated 50,000-row, 20-column table through the row binder,
// against a plain split-and-from_chars loop that fills the same rows from
// the same text.

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "data/csv/csv_convert.h"
#include "platform/core/enum_names.h"

namespace {

using namespace bc::data::csv;

// Generates one table text in memory and parses it in two ways into the same row type, timing
// each. The library path finds members through the names listed in Describe, while the
// hand-written loop relies on fixed cell positions. The header line, the order in which cells are
// generated, Describe and those positions therefore have to change together. The text is built
// once, on first request, and both benchmarks fetch it before their timed loops.
#define BENCH_GRADE_MEMBERS(X) X(Common, 0) X(Rare, 1) X(Epic, 2) X(Legend, 3)
// The generator spells these names out again as cell text. A name it writes that is missing here
// would be read as Common by Grade.
BC_NAMED_ENUM(EBenchGrade, std::int32_t, BENCH_GRADE_MEMBERS)

// Twenty separate members, so each column is a real member binding.
struct Row20 {
  std::int32_t Id = 0;
  std::string StringId;
  std::int32_t I0 = 0, I1 = 0, I2 = 0, I3 = 0, I4 = 0;
  float F0 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  std::string S0, S1, S2;
  EBenchGrade E0{}, E1{}, E2{};
  std::vector<std::int32_t> A0, A1;

  // The strings have to match the header line written by Table.
  static void Describe(MemberList<Row20>& m) {
    m.Add("Id", &Row20::Id).Add("StringId", &Row20::StringId);
    m.Add("I0", &Row20::I0).Add("I1", &Row20::I1).Add("I2", &Row20::I2).Add("I3", &Row20::I3).Add("I4", &Row20::I4);
    m.Add("F0", &Row20::F0).Add("F1", &Row20::F1).Add("F2", &Row20::F2).Add("F3", &Row20::F3).Add("F4", &Row20::F4);
    m.Add("S0", &Row20::S0).Add("S1", &Row20::S1).Add("S2", &Row20::S2);
    m.Add("E0", &Row20::E0).Add("E1", &Row20::E1).Add("E2", &Row20::E2);
    m.Add("A0", &Row20::A0).Add("A1", &Row20::A1);
  }
};

constexpr int kRows = 50'000;

const std::string& Table() {
  static const std::string text = [] {
    static constexpr const char* kGrades[] = {"Common", "Rare", "Epic", "Legend"};
    std::string t = "Id,StringId,I0,I1,I2,I3,I4,F0,F1,F2,F3,F4,S0,S1,S2,E0,E1,E2,A0,A1\n";
    std::uint64_t s = 42;
    auto next = [&] {
      // Unsigned overflow wraps by definition, so the fixed seed gives the same text on every run.
      // The shift keeps the top 31 bits, because the low bits of such a generator repeat after
      // short periods.
      s = s * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<std::uint32_t>(s >> 33);
    };
    // Appended piece by piece: chained temporaries here made GCC's -O3
    // inliner see overlapping copies that cannot happen.
    const auto cell = [&t](std::string_view separator, std::string_view text) {
      t += separator;
      t += text;
    };
    for (int r = 0; r < kRows; ++r) {
      cell("", std::to_string(r + 1));
      cell(",ROW_", std::to_string(r + 1));
      // The cast comes before the subtraction so that values can go negative, from -100000 to
      // 99999; in unsigned arithmetic 5 - 100000 would wrap to 4294867301.
      for (int i = 0; i < 5; ++i) cell(",", std::to_string(static_cast<std::int32_t>(next() % 200000) - 100000));
      for (int i = 0; i < 5; ++i) {
        cell(",", std::to_string(next() % 10000));
        // The fraction is not zero-padded: 12 followed by 5 is written 12.5, not 12.05.
        cell(".", std::to_string(next() % 100));
      }
      for (int i = 0; i < 3; ++i) cell(",text_", std::to_string(next() % 1000));
      for (int i = 0; i < 3; ++i) cell(",", kGrades[next() % 4]);
      for (int i = 0; i < 2; ++i) {
        t += ',';
        // Joined with bars, not commas, so a list stays one cell when the line is split.
        for (int k = 0; k < 3; ++k) cell(k ? "|" : "", std::to_string(next() % 1000));
      }
      t += '\n';
    }
    return t;
  }();
  return text;
}

template <typename T>
T Number(std::string_view text) {
  // from_chars leaves the value untouched when it fails and the error is not looked at, so empty
  // or malformed text gives 0.
  T value{};
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

EBenchGrade Grade(std::string_view text) {
  if (auto v = bc::core::EnumFromName<EBenchGrade>(text)) return *v;
  return EBenchGrade::Common;
}

// Knows no quoting and indexes cells 0 to 19 unchecked, so each line must hold at least 20 cells,
// as the lines from Table do.
std::vector<Row20> PlainLoop(std::string_view text) {
  std::vector<Row20> rows;
  rows.reserve(kRows);
  std::vector<std::string_view> cells;
  // Skips the header. The last row also ends in a newline, which leaves pos at the end of the text
  // and adds no empty row.
  std::size_t pos = text.find('\n') + 1;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    cells.clear();
    std::size_t start = 0;
    while (true) {
      const auto comma = line.find(',', start);
      // The piece after the last comma is stored before the loop breaks, and empty cells are kept:
      // a,,b gives three cells, so later positions do not shift.
      cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    Row20 row;
    row.Id = Number<std::int32_t>(cells[0]);
    row.StringId = cells[1];
    // These pointer arrays let the loops below reach separate members by index. Cells 2 to 6 are
    // the integers, 7 to 11 the floats, 12 to 14 the strings, 15 to 17 the grades and 18 to 19 the
    // lists.
    std::int32_t* ints[] = {&row.I0, &row.I1, &row.I2, &row.I3, &row.I4};
    float* floats[] = {&row.F0, &row.F1, &row.F2, &row.F3, &row.F4};
    std::string* strings[] = {&row.S0, &row.S1, &row.S2};
    EBenchGrade* grades[] = {&row.E0, &row.E1, &row.E2};
    std::vector<std::int32_t>* arrays[] = {&row.A0, &row.A1};
    for (int i = 0; i < 5; ++i) *ints[i] = Number<std::int32_t>(cells[2 + i]);
    for (int i = 0; i < 5; ++i) *floats[i] = Number<float>(cells[7 + i]);
    for (int i = 0; i < 3; ++i) strings[i]->assign(cells[12 + i]);
    for (int i = 0; i < 3; ++i) *grades[i] = Grade(cells[15 + i]);
    for (int i = 0; i < 2; ++i) {
      const std::string_view cell = cells[18 + i];
      std::size_t s = 0;
      while (true) {
        // For 12|7|305 the bars are found at 2 and 4, then none, giving 12, 7 and 305. An empty
        // cell would still add a single 0.
        const auto bar = cell.find('|', s);
        arrays[i]->push_back(Number<std::int32_t>(cell.substr(s, bar == std::string_view::npos ? bar : bar - s)));
        if (bar == std::string_view::npos) break;
        s = bar + 1;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void DeserializeArray_Subject(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    auto rows = CsvConvert::DeserializeArray<Row20>(text);
    // Keeps the parse from being optimised away. The rows are destroyed inside the iteration, so
    // freeing them is timed in both benchmarks.
    benchmark::DoNotOptimize(rows.data());
  }
}

void DeserializeArray_Reference(benchmark::State& state) {
  const std::string& text = Table();
  for (auto _ : state) {
    auto rows = PlainLoop(text);
    benchmark::DoNotOptimize(rows.data());
  }
}

// The part before the slash is the name main passes to RunWithRatios, so rename them together.
BENCHMARK(DeserializeArray_Subject)->Name("DeserializeArray/Subject")->Unit(benchmark::kMillisecond);
BENCHMARK(DeserializeArray_Reference)->Name("DeserializeArray/Reference")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"DeserializeArray", 2.0}}); }
