/*
 * Finds denied words in a text, drops those that lie inside an allowed word, and reports or
 * replaces the rest. ExtractBanWords pairs two searches of the same text in a lazy sequence, and
 * the other two text methods both consume that sequence, so the covering rule lives in one place.
 * The enumerator does its work in MoveNext, and Current holds a match only after MoveNext has
 * returned true.
 */
#include "support/ban_word/ban_word_processor.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace bc::support::ban_word {
namespace {

std::vector<std::u16string> SortedWords(const AhoCorasick& automaton) {
  std::vector<std::u16string> words(automaton.begin(), automaton.end());
  // Words that differ only in case compare equal here, so the stable sort leaves them in the
  // automaton's own order.
  std::stable_sort(words.begin(), words.end(), [](const std::u16string& a, const std::u16string& b) {
    return word_matcher::CompareOrdinalIgnoreCase(a, b) < 0;
  });
  return words;
}

}  // namespace

BanWordEnumerator::BanWordEnumerator(word_matcher::MatchSequence denied, word_matcher::MatchSequence allowed)
    : denied_(std::move(denied)), allowed_(std::move(allowed)) {}

bool BanWordEnumerator::MoveNext() {
  // The first call gathers all allowed matches, since each denied match is tested against the full
  // set; denied matches are still pulled one at a time.
  if (!denied_matches_) {
    allowed_matches_ = word_matcher::ToVector(allowed_);
    denied_matches_.emplace(denied_.GetEnumerator());
  }
  while (denied_matches_->MoveNext()) {
    if (!Covered(denied_matches_->Current())) {
      current_ = denied_matches_->Current();
      return true;
    }
  }
  return false;
}

bool BanWordEnumerator::Covered(const WordMatch& denied) const {
  // Allowed matches come by end position, not by start, so a covering match
  // may follow one that starts later: every one is looked at.
  const std::size_t denied_end = static_cast<std::size_t>(denied.Index) + denied.Word.size();
  return std::any_of(allowed_matches_.begin(), allowed_matches_.end(), [&](const WordMatch& allowed) {
    // With denied "lass" at index 1 (end 5) and allowed "glass" at index 0 (end 5), 0 <= 1 and 5
    // >= 5 hold, so the match is dropped. An allowed "glas" ends at 4 and covers nothing.
    return allowed.Index <= denied.Index &&
           static_cast<std::size_t>(allowed.Index) + allowed.Word.size() >= denied_end;
  });
}

BanWordProcessor::BanWordProcessor(AhoCorasick denied_words, AhoCorasick allowed_words)
    : denied_words_(std::move(denied_words)), allowed_words_(std::move(allowed_words)) {}

const word_matcher::CharComparerPtr& BanWordProcessor::CharComparer() {
  return word_matcher::CharComparer::OrdinalIgnoreCase();
}

bool BanWordProcessor::HasBanWord(std::u16string_view text) const {
  // Stops at the first uncovered match, so later denied matches are not examined.
  return ExtractBanWords(text).GetEnumerator().MoveNext();
}

BanWordSequence BanWordProcessor::ExtractBanWords(std::u16string_view text) const {
  return BanWordSequence(BanWordSource(denied_words_.Search(text), allowed_words_.Search(text)));
}

std::u16string BanWordProcessor::ReplaceBanWord(std::u16string_view text, const ReplaceFunction& replace) const {
  if (!replace) throw core::ArgumentNullException::ForParameter("replace");
  std::size_t last = 0;
  std::u16string output;
  for (const WordMatch& match : ExtractBanWords(text)) {
    std::u16string replacement = replace(match.Word);
    const auto start = static_cast<std::size_t>(match.Index);
    // After a match at 2 of length 3 is replaced, last is 5, so one starting at 4 is skipped. The
    // callback has already run for it by then.
    if (start < last) continue;
    output.append(text.substr(last, start - last));
    output.append(replacement);
    last = start + match.Word.size();
  }
  if (last == 0) return std::u16string(text);
  output.append(text.substr(last));
  return output;
}

std::vector<std::u16string> BanWordProcessor::DeniedWords() const { return SortedWords(denied_words_); }

std::vector<std::u16string> BanWordProcessor::AllowedWords() const { return SortedWords(allowed_words_); }

}  // namespace bc::support::ban_word
