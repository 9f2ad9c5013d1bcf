// FP arithmetic against the same operations in double, over the same inputs.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/ratio_report.h"
#include "platform/sim_framework/fp/fp_math.h"
#include "platform/sim_framework/fp/fp_vector2.h"

namespace {

using bc::fw::FP;
using bc::fw::FPMath;
using bc::fw::FPVector2;

// Every operation runs over the same 1,024 input pairs, once in fixed point through RunFP and once
// in double through RunDouble. In() builds the pairs on first use and all benchmarks share them
// read-only. One benchmark iteration covers all 1,024 calls, so the printed times are per pass and
// not per operation, which leaves the ratios unaffected.
constexpr int kCount = 1024;

// The first operand lies in [-100, 100) and the second in (0, 200], so division and square root
// never meet a zero or negative second operand.
struct Inputs {
  std::vector<FP> a, b;
  std::vector<double> da, db;
  Inputs() {
    std::uint64_t s = 12345;
    for (int i = 0; i < kCount; ++i) {
      // Unsigned overflow wraps, so the fixed seed gives the same sequence on each run.
      s = s * 6364136223846793005ULL + 1442695040888963407ULL;
      // The low 20 bits are dropped because they repeat with short periods in a generator of this
      // kind. The cast comes before the subtraction, so the result can be negative: a remainder of
      // 0 gives raw -6553600, which is -100.
      const std::int64_t ra = static_cast<std::int64_t>((s >> 20) % (200 * 65536)) - 100 * 65536;
      s = s * 6364136223846793005ULL + 1442695040888963407ULL;
      // Adding 1 keeps the divisor above zero: raw values run from 1 (1/65536) to 13107200 (200).
      const std::int64_t rb = static_cast<std::int64_t>((s >> 20) % (200 * 65536)) + 1;
      a.push_back(FP::FromRaw(ra));
      b.push_back(FP::FromRaw(rb));
      // Dividing by a power of two is exact here, so both number types hold the same values.
      da.push_back(static_cast<double>(ra) / 65536.0);
      db.push_back(static_cast<double>(rb) / 65536.0);
    }
  }
};
const Inputs& In() {
  static const Inputs inputs;
  return inputs;
}

// The operation is a template parameter, so the compiler can inline it and the loop need not pay
// for an indirect call.
template <typename F>
void RunFP(benchmark::State& state, F f) {
  const auto& in = In();
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(f(in.a[i], in.b[i]));
  }
}
template <typename F>
void RunDouble(benchmark::State& state, F f) {
  const auto& in = In();
  for (auto _ : state) {
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(f(in.da[i], in.db[i]));
  }
}

void Mul_Subject(benchmark::State& s) { RunFP(s, [](FP a, FP b) { return a * b; }); }
void Mul_Reference(benchmark::State& s) { RunDouble(s, [](double a, double b) { return a * b; }); }
void Div_Subject(benchmark::State& s) { RunFP(s, [](FP a, FP b) { return a / b; }); }
void Div_Reference(benchmark::State& s) { RunDouble(s, [](double a, double b) { return a / b; }); }
void Sqrt_Subject(benchmark::State& s) { RunFP(s, [](FP, FP b) { return FPMath::Sqrt(b); }); }
void Sqrt_Reference(benchmark::State& s) { RunDouble(s, [](double, double b) { return std::sqrt(b); }); }
// Adding the two results keeps both calls alive through a single value.
void SinCos_Subject(benchmark::State& s) {
  RunFP(s, [](FP a, FP) { return FPMath::Sin(a) + FPMath::Cos(a); });
}
void SinCos_Reference(benchmark::State& s) {
  RunDouble(s, [](double a, double) { return std::sin(a) + std::cos(a); });
}
// The second operand is always positive, so only angles in the right half-plane are exercised.
void Atan2_Subject(benchmark::State& s) { RunFP(s, [](FP a, FP b) { return FPMath::Atan2(a, b); }); }
void Atan2_Reference(benchmark::State& s) { RunDouble(s, [](double a, double b) { return std::atan2(a, b); }); }
void Normalise_Subject(benchmark::State& s) {
  RunFP(s, [](FP a, FP b) { return FPVector2(a, b).Normalized(); });
}
void Normalise_Reference(benchmark::State& s) {
  RunDouble(s, [](double a, double b) {
    // For a = 3 and b = 4, m is 5 and the result is {0.6, 0.8}.
    const double m = std::sqrt(a * a + b * b);
    struct V { double x, y; };
    return m == 0 ? V{0, 0} : V{a / m, b / m};
  });
}

BENCHMARK(Mul_Subject)->Name("Mul/Subject");
BENCHMARK(Mul_Reference)->Name("Mul/Reference");
BENCHMARK(Div_Subject)->Name("Div/Subject");
BENCHMARK(Div_Reference)->Name("Div/Reference");
BENCHMARK(Sqrt_Subject)->Name("Sqrt/Subject");
BENCHMARK(Sqrt_Reference)->Name("Sqrt/Reference");
BENCHMARK(SinCos_Subject)->Name("SinCos/Subject");
BENCHMARK(SinCos_Reference)->Name("SinCos/Reference");
BENCHMARK(Atan2_Subject)->Name("Atan2/Subject");
BENCHMARK(Atan2_Reference)->Name("Atan2/Reference");
BENCHMARK(Normalise_Subject)->Name("Normalise/Subject");
BENCHMARK(Normalise_Reference)->Name("Normalise/Reference");

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {},
                                  {{"Mul", 3}, {"Div", 3}, {"Sqrt", 5}, {"SinCos", 5}, {"Atan2", 5}, {"Normalise", 5}});
}
