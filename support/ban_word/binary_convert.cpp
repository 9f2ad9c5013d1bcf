/*
 * Writes and splits the ban-word body: hash, denied automaton, allowed automaton. Both directions
 * work by slicing from the front of a moving span, so the order of the calls is the format, and a
 * change to one side needs the same change in the other.
 */
#include "support/ban_word/binary_convert.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/crypto/hash.h"
#include "support/ban_word/ban_word_processor.h"

namespace bc::support::ban_word {
namespace {

using word_matcher::Converter;

Bytes Sha1Of(ByteView bytes) {
  Bytes digest = crypto::Sha1(bytes);
  // Serialize combines exactly HashSize bytes of two digests by iterator, so a shorter digest
  // would be read past its end.
  if (digest.size() != BinUtils::HashSize) {
    throw core::InvalidOperationException("SHA1.TryComputeHash fail");
  }
  return digest;
}

}  // namespace

Bytes BinaryConvert::Serialize(const BanWordProcessor& processor) {
  return Serialize(processor.Denied(), processor.Allowed());
}

Bytes BinaryConvert::Serialize(const word_matcher::AhoCorasick& denied,
                               const word_matcher::AhoCorasick& allowed) {
  const Bytes denied_bytes = word_matcher::AhoCorasick::Serialize(denied);
  const Bytes allowed_bytes = word_matcher::AhoCorasick::Serialize(allowed);
  // Automata of 100 and 50 bytes give 20 + 4 + 100 + 4 + 50 = 178 bytes.
  Bytes body(BinUtils::HashSize + 4 + denied_bytes.size() + 4 + allowed_bytes.size());

  const Bytes denied_hash = Sha1Of(denied_bytes);
  const Bytes allowed_hash = Sha1Of(allowed_bytes);
  std::span<uint8_t> out(body);
  auto hash = Converter::Slice(out, static_cast<int32_t>(BinUtils::HashSize));
  std::transform(denied_hash.begin(), denied_hash.end(), allowed_hash.begin(), hash.begin(),
                 [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a ^ b); });
  for (const Bytes* automaton : {&denied_bytes, &allowed_bytes}) {
    Converter::WriteInt(out, static_cast<int32_t>(automaton->size()));
    auto target = Converter::Slice(out, static_cast<int32_t>(automaton->size()));
    std::copy(automaton->begin(), automaton->end(), target.begin());
  }
  return body;
}

BinaryConvert::Parts BinaryConvert::Deserialize(ByteView body) {
  Parts parts;
  parts.Hash = BinUtils::Slice(body, static_cast<int32_t>(BinUtils::HashSize));
  // Slice takes body by reference, so it cuts from the position ReadInt has already moved past the
  // length, whichever argument is evaluated first.
  parts.Denied = BinUtils::Slice(body, Converter::ReadInt(body));
  parts.Allowed = BinUtils::Slice(body, Converter::ReadInt(body));
  return parts;
}

ByteView BinaryConvert::GetHash(ByteView body) {
  // The view parameter is a copy, so the caller's own view does not move; the result still points
  // into the caller's bytes.
  return BinUtils::Slice(body, static_cast<int32_t>(BinUtils::HashSize));
}

}  // namespace bc::support::ban_word
