/*
 * Turns records into little-endian bytes and back, with the same layout on any host. ByteWriter
 * appends to a growing buffer, ByteReader walks a span it does not own, and Serializer wraps one
 * of the two so that a single field list defines both directions. Fields carry no tags or names,
 * so reader and writer must visit them in the same order with the same types. Malformed or short
 * input is reported by exceptions, after which the reader and a partly filled record should not be
 * used further.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"
#include "platform/sim_framework/ecs/entity_ref.h"
#include "platform/sim_framework/ecs/fixed_string.h"
#include "platform/sim_framework/fp/fp.h"
#include "platform/sim_framework/fp/fp_vector2.h"
#include "platform/sim_framework/fp/fp_vector3.h"

namespace bc::fw {

// Little-endian writer for snapshots, wire records and commands. Bytes are
// appended into reserved room, never zero-filled first and then overwritten.
class ByteWriter {
 public:
  void WriteBytes(const void* data, std::size_t size) {
    // An empty range may come with a null pointer, so it returns before any pointer is used.
    if (size == 0) return;
    const auto* p = static_cast<const std::byte*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  void Reserve(std::size_t size) { bytes_.reserve(size); }
  // 0x01020304 as a 32-bit value is stored as 04 03 02 01. T fixes the width on the wire, so
  // changing a field's type changes the format. bool does not compile here, as make_unsigned has
  // no form for it; Serializer sends it as a byte.
  template <typename T>
  void WriteInt(T value) {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    auto u = static_cast<U>(value);
    std::byte le[sizeof(T)];
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(le, &u, sizeof(T));
    } else {
      for (std::size_t i = 0; i < sizeof(T); ++i) {
        le[i] = static_cast<std::byte>(u & 0xFF);
        if constexpr (sizeof(T) > 1) u = static_cast<U>(u >> 8);
      }
    }
    // Grown then copied into: GCC 12 at -O3 misreads a range insert into a
    // freshly made writer as an overflow.
    const std::size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, le, sizeof(T));
  }
  // n integers in a row, as n WriteInt calls would lay them out.
  template <typename T>
  void WriteInts(const T* values, std::size_t n) {
    // On a little-endian host the array already has the wire layout, so one bulk copy replaces the
    // loop.
    if constexpr (std::endian::native == std::endian::little) {
      WriteBytes(values, n * sizeof(T));
    } else {
      for (std::size_t i = 0; i < n; ++i) WriteInt<T>(values[i]);
    }
  }
  // The length prefix counts bytes, not characters, and no terminator is written: "abc" takes 4 +
  // 3 = 7 bytes.
  void WriteString(std::string_view text) {
    WriteInt<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
    WriteBytes(text.data(), text.size());
  }
  // A length-prefixed block of raw bytes.
  void WriteBlock(std::span<const std::byte> block) {
    WriteInt<std::uint32_t>(static_cast<std::uint32_t>(block.size()));
    WriteBytes(block.data(), block.size());
  }
  std::size_t Size() const { return bytes_.size(); }
  // The span points into the buffer, so a later write that makes it grow leaves the span dangling.
  std::span<const std::byte> View() const { return bytes_; }
  std::vector<std::byte> Take() {
    std::vector<std::byte> out = std::move(bytes_);
    // A moved-from vector has no guaranteed content; clearing it makes the writer empty and ready
    // for reuse.
    bytes_.clear();
    return out;
  }

 private:
  std::vector<std::byte> bytes_;
};

// Reader over a byte span; every read is bounds-checked and a length read
// from the data is checked against what remains (and a cap) before use.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  void ReadBytes(void* out, std::size_t size) {
    if (size == 0) return;
    Need(size);
    std::memcpy(out, bytes_.data() + offset_, size);
    offset_ += size;
  }
  // Builds the value by shifting each byte into place, so host byte order and alignment don't
  // matter. Bytes 04 03 02 01 give 0x01020304. The work is done unsigned and cast to T at the end,
  // which restores negative values.
  template <typename T>
  T ReadInt() {
    static_assert(std::is_integral_v<T>);
    using U = std::make_unsigned_t<T>;
    Need(sizeof(T));
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(bytes_[offset_ + i]) << (8 * i)));
    offset_ += sizeof(T);
    return static_cast<T>(u);
  }
  std::uint32_t ReadLength(std::uint32_t cap) {
    const auto length = ReadInt<std::uint32_t>();
    // Remaining() is taken after the prefix was consumed, so it covers just the payload. A prefix
    // of 10 with 4 bytes left is refused even under a cap of 100, before a caller allocates or
    // slices by it. A cut-off prefix raises EndOfStreamException instead, from ReadInt.
    if (length > cap || length > Remaining()) throw core::FormatException("length " + std::to_string(length) + " exceeds the data or its cap");
    return length;
  }
  std::string ReadString(std::uint32_t cap) {
    const auto length = ReadLength(cap);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
  }
  // Returns a view into the source bytes, not a copy; it is valid only while the underlying buffer
  // lives.
  std::span<const std::byte> ReadBlock(std::uint32_t cap) {
    const auto length = ReadLength(cap);
    auto block = bytes_.subspan(offset_, length);
    offset_ += length;
    return block;
  }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return offset_ == bytes_.size(); }

 private:
  void Need(std::size_t size) const {
    // Comparing with what remains avoids computing offset_ + size, which could wrap for a huge
    // size. It also keeps offset_ within the span, so Remaining() cannot underflow.
    if (size > Remaining()) throw core::EndOfStreamException("unexpected end of data");
  }
  std::span<const std::byte> bytes_;
  std::size_t offset_ = 0;
};

// One function serves both directions of a record: the record lists its
// fields in wire order, `s.Serialize(field)`, and the stream writes or reads.
class Serializer {
 public:
  explicit Serializer(ByteWriter& writer) : writer_(&writer) {}
  explicit Serializer(ByteReader& reader) : reader_(&reader) {}

  // The constructor sets exactly one of the two pointers, and that choice fixes the direction for
  // the object's life.
  bool Writing() const { return writer_ != nullptr; }

  template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  void Serialize(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      std::uint8_t b = value ? 1 : 0;
      Serialize(b);
      if (!Writing()) {
        // Only 0 and 1 are accepted, so a bool has a single encoding and a record that was read
        // writes back to the same bytes.
        if (b > 1) throw core::FormatException("bool field holds " + std::to_string(b));
        value = b == 1;
      }
    } else if constexpr (std::is_enum_v<T>) {
      // An enum travels in its underlying type. When reading, the number is cast back without a
      // check that it names an enumerator, so records must validate the range themselves.
      auto raw = static_cast<std::underlying_type_t<T>>(value);
      Serialize(raw);
      value = static_cast<T>(raw);
    } else if (Writing()) {
      writer_->WriteInt<T>(value);
    } else {
      value = reader_->ReadInt<T>();
    }
  }
  void Serialize(FP& value) {
    // The raw integer is sent, so the value survives exactly, with no rounding. When writing, the
    // last line stores the same value back.
    std::int64_t raw = value.Raw();
    Serialize(raw);
    value = FP::FromRaw(raw);
  }
  void Serialize(FPVector2& v) {
    Serialize(v.X);
    Serialize(v.Y);
  }
  void Serialize(FPVector3& v) {
    Serialize(v.X);
    Serialize(v.Y);
    Serialize(v.Z);
  }
  void Serialize(PlayerRef& p) { Serialize(p.Number); }
  void Serialize(EntityRef& e) {
    Serialize(e.Index);
    Serialize(e.Version);
  }
  template <std::size_t N>
  void Serialize(FixedString<N>& s) {
    if (Writing()) {
      // All N bytes go out whatever the text length, so the field has a fixed width on the wire.
      writer_->WriteBytes(s.Bytes, N);
    } else {
      char bytes[N];
      reader_->ReadBytes(bytes, N);
      // The text ends at the first zero byte or after N bytes if there is none; the bound keeps
      // the scan inside the local array. Assign receives only the text, not what followed the
      // terminator.
      s.Assign(std::string_view(bytes, strnlen(bytes, N)));
    }
  }
  // The cap limits the length accepted on reading; it plays no part when writing.
  void Serialize(std::string& text, std::uint32_t cap) {
    if (Writing()) {
      writer_->WriteString(text);
    } else {
      text = reader_->ReadString(cap);
    }
  }

 private:
  ByteWriter* writer_ = nullptr;
  ByteReader* reader_ = nullptr;
};

}  // namespace bc::fw
