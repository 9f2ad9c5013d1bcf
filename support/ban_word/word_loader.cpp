/*
 * Turns a ban-word body into a pair of optional automata and offers the comparer check that other
 * code applies to them.
 */
#include "support/ban_word/word_loader.h"

#include "platform/core/errors.h"
#include "support/ban_word/binary_convert.h"

namespace bc::support::ban_word {
namespace {

std::optional<word_matcher::AhoCorasick> LoadAutomaton(ByteView bytes) {
  if (bytes.empty()) return std::nullopt;
  return word_matcher::AhoCorasick::Deserialize(bytes);
}

}  // namespace

WordPair LoadWordPair(ByteView body) {
  const BinaryConvert::Parts parts = BinaryConvert::Deserialize(body);
  WordPair pair;
  pair.Denied = LoadAutomaton(parts.Denied);
  pair.Allowed = LoadAutomaton(parts.Allowed);
  return pair;
}

void RequireBanWordComparer(const word_matcher::AhoCorasick& automaton) {
  // Compares against the shared comparer object itself, so an automaton with a different one is
  // refused.
  if (automaton.Comparer() != word_matcher::CharComparer::OrdinalIgnoreCase()) {
    throw core::InvalidOperationException("only allowed 'CharComparer.OrdinalIgnoreCase'");
  }
}

async::Task<std::shared_ptr<WordPair>> CustomWordLoader::LoadAsync() {
  // Each call parses the stored body anew. The coroutine reads it through this object, so the
  // loader must outlive the task.
  co_return std::make_shared<WordPair>(LoadWordPair(body_));
}

}  // namespace bc::support::ban_word
