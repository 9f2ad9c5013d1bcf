// The big-number and countdown texts against plain two-decimal formatting
// (fmt's "{:.2f}") of the same values, and of only the digits the big-number
// text shows; in a culture whose separators differ from the invariant ones,
// so the symbol rewrite is paid too.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/ratio_report.h"
#include "data/localisation/localization_data.h"
#include "data/localisation/v_localization.h"
#include "platform/core/time_span.h"
#include "shell/UI/text_converter.h"

namespace {

using bc::core::TimeSpan;
using bc::shell::TextConverter;

// Amounts a lobby shows: thousands up to letter steps.
constexpr std::array<double, 8> kAmounts{1'250, 48'300, 2'500'000, 713'000'000, 9.9e10, 4.2e13, 1.5e15, 6.6e19};
// The numbers those amounts show before their suffix.
constexpr std::array<double, 8> kShown{1.25, 48.3, 2.5, 713, 99, 42, 1.5, 66};
// Values below the first step, written in the plain format.
constexpr std::array<double, 4> kSmallAmounts{0, 7, 250, 999};
// Countdowns from seconds to days.
constexpr std::array<double, 8> kSpans{4.2, 37, 187, 3605, 7322.5, 86'400, 180'301, 59.9};

void UseGerman() {
  static const bool done = [] {
    auto asset = std::make_shared<bc::data::LocalizationData>();
    asset->LanguagesIsoCode = {"en", "de"};
    asset->Languages = {"English", "German"};
    bc::data::LocalizationData::SetInstance(asset);
    bc::data::VLocalization::ChangeLanguage("de");
    return true;
  }();
  benchmark::DoNotOptimize(done);
}

template <std::size_t N>
double At(const std::array<double, N>& values, std::size_t i) {
  return values[i % N];
}

// Makes one text per iteration, the i-th from `make(i)`.
template <typename Make>
void Texts(benchmark::State& state, Make make) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = make(i++);
    benchmark::DoNotOptimize(text);
  }
}

std::string TwoDecimals(double value) { return fmt::format("{:.2f}", value); }

void DigitConverter_Subject(benchmark::State& state) {
  UseGerman();
  Texts(state, [](std::size_t i) { return TextConverter::DigitConverter(At(kAmounts, i), 3, "N0"); });
}

void DigitConverter_Reference(benchmark::State& state) {
  Texts(state, [](std::size_t i) { return TwoDecimals(At(kAmounts, i)); });
}

// The stricter reference: only the digits the subject finally prints.
void DigitConverterShown_Reference(benchmark::State& state) {
  Texts(state, [](std::size_t i) { return TwoDecimals(At(kShown, i)); });
}

void DigitConverterPlain_Subject(benchmark::State& state) {
  UseGerman();
  Texts(state, [](std::size_t i) {
    return TextConverter::DigitConverter(static_cast<std::int32_t>(At(kSmallAmounts, i)), 3, "N0");
  });
}

void DigitConverterPlain_Reference(benchmark::State& state) {
  Texts(state, [](std::size_t i) { return TwoDecimals(At(kSmallAmounts, i)); });
}

void RemainTime_Subject(benchmark::State& state) {
  Texts(state, [](std::size_t i) {
    return TextConverter::ConvertRemainTimeString(TimeSpan::FromSecondsF(At(kSpans, i)));
  });
}

void RemainTime_Reference(benchmark::State& state) {
  Texts(state, [](std::size_t i) { return TwoDecimals(TimeSpan::FromSecondsF(At(kSpans, i)).TotalSeconds()); });
}

BENCHMARK(DigitConverter_Subject)->Name("DigitConverter/Subject");
BENCHMARK(DigitConverter_Reference)->Name("DigitConverter/Reference");
BENCHMARK(DigitConverter_Subject)->Name("DigitConverterShown/Subject");
BENCHMARK(DigitConverterShown_Reference)->Name("DigitConverterShown/Reference");
BENCHMARK(DigitConverterPlain_Subject)->Name("DigitConverterPlain/Subject");
BENCHMARK(DigitConverterPlain_Reference)->Name("DigitConverterPlain/Reference");
BENCHMARK(RemainTime_Subject)->Name("RemainTime/Subject");
BENCHMARK(RemainTime_Reference)->Name("RemainTime/Reference");

}  // namespace

int main(int argc, char** argv) {
  return bc::bench::RunWithRatios(argc, argv, {},
                                  {{"DigitConverter", 3.0}, {"DigitConverterShown", 3.0}, {"RemainTime", 3.0}});
}
