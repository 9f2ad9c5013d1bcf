// Loading a prebuilt automaton against building it from its words, and the
// ban-word test against a naive case-insensitive search per word.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "support/ban_word/ban_word_processor.h"
#include "support/word_matcher/aho_corasick.h"

namespace {

using bc::support::ban_word::BanWordProcessor;
using bc::support::word_matcher::AhoCorasick;
using bc::support::word_matcher::CharComparer;
using bc::support::word_matcher::ToUpperInvariant;

constexpr int kWordCount = 20000;
constexpr std::size_t kTextLength = 200;

// A fixed linear congruential sequence, so every run measures the same words.
class Letters {
 public:
  // Returns 0 to range - 1; range must be positive, as 0 would divide by zero. The unsigned
  // product wraps by definition, and the shift drops the low bits, which repeat with short periods
  // in such a sequence.
  char16_t Next(int range) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<char16_t>((state_ >> 33) % static_cast<uint64_t>(range));
  }

 private:
  // Each new object starts here, so WordList and Text draw the same numbers from the beginning.
  uint64_t state_ = 20261227;
};

const std::vector<std::u16string>& WordList() {
  static const std::vector<std::u16string> words = [] {
    Letters letters;
    std::vector<std::u16string> list;
    for (int i = 0; i < kWordCount; ++i) {
      std::u16string word;
      // Next(7) gives 0 to 6, so words have 4 to 10 letters. Repeated words are kept.
      const int length = 4 + letters.Next(7);
      for (int j = 0; j < length; ++j) word.push_back(static_cast<char16_t>(u'a' + letters.Next(26)));
      list.push_back(word);
    }
    return list;
  }();
  return words;
}

// Mixed-case letters with blanks, cleared of every list word so that both
// sides scan the whole text.
const std::u16string& Text() {
  static const std::u16string text = [] {
    Letters letters;
    std::u16string t;
    while (t.size() < kTextLength) {
      const char16_t pick = letters.Next(8);
      // One pick in eight puts a blank before the letter. Odd picks give a capital and even ones,
      // 0 included, a small letter.
      if (pick == 0) t += u' ';
      t.push_back(static_cast<char16_t>((pick % 2 ? u'A' : u'a') + letters.Next(26)));
    }
    // The last round may add two characters to a text of 199, making 201; this cuts it back to
    // 200.
    t.resize(kTextLength);
    const AhoCorasick list(CharComparer::OrdinalIgnoreCase(), WordList());
    // One changed character breaks a match, and the dash cannot form a new one, since list words
    // hold only letters.
    for (const auto& match : list.Search(t)) t[static_cast<std::size_t>(match.Index)] = u'-';
    return t;
  }();
  return text;
}

const std::vector<uint8_t>& Blob() {
  static const std::vector<uint8_t> blob =
      AhoCorasick::Serialize(AhoCorasick(CharComparer::OrdinalIgnoreCase(), WordList()));
  return blob;
}

void LoadFromBinaryForm(benchmark::State& state) {
  // The result is a temporary, so freeing the automaton is timed too, as it is in BuildFromWords.
  for (auto _ : state) benchmark::DoNotOptimize(AhoCorasick::Deserialize(Blob()));
}
BENCHMARK(LoadFromBinaryForm)->Name("Load/Subject")->Unit(benchmark::kMillisecond);

void BuildFromWords(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AhoCorasick(CharComparer::OrdinalIgnoreCase(), WordList()));
}
BENCHMARK(BuildFromWords)->Name("Load/Reference")->Unit(benchmark::kMillisecond);

void HasBanWord(benchmark::State& state) {
  // Set up before the timed loop, with the second matcher left without words, so the loop measures
  // the test alone.
  const BanWordProcessor processor(AhoCorasick::Deserialize(Blob()), AhoCorasick(CharComparer::OrdinalIgnoreCase()));
  for (auto _ : state) benchmark::DoNotOptimize(processor.HasBanWord(Text()));
}
BENCHMARK(HasBanWord)->Name("HasBanWord/Subject")->Unit(benchmark::kMicrosecond);

std::u16string Upper(std::u16string_view text) {
  std::u16string upper(text);
  for (auto& c : upper) c = ToUpperInvariant(c);
  return upper;
}

void NaiveSearchPerWord(benchmark::State& state) {
  std::vector<std::u16string> upper_words;
  // The words are folded once, untimed, while the text is folded in each iteration, as a search
  // for a new text would have to do.
  for (const auto& word : WordList()) upper_words.push_back(Upper(word));
  for (auto _ : state) {
    const std::u16string text = Upper(Text());
    bool found = false;
    // Since the text holds no list word, the break is not taken and all 20,000 words are searched.
    for (const auto& word : upper_words) {
      if (text.find(word) != std::u16string::npos) {
        found = true;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(NaiveSearchPerWord)->Name("HasBanWord/Reference")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {}); }
