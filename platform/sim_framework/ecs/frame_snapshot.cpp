// Snapshot form of a frame: header, scalar state, inputs, globals, entity
// table, component storages in registration order, heap, runtime records.

#include <algorithm>
#include <cstring>

#include "platform/sim_framework/ecs/byte_stream.h"
#include "platform/sim_framework/ecs/frame.h"
#include "platform/sim_framework/ecs/hasher.h"

namespace bc::fw {
namespace {
constexpr std::uint32_t kMagic = 0x52464342;  // "BCFR"
constexpr std::uint32_t kVersion = 1;
// Caps each JSON text that Restore reads at 1 MiB (1,048,576).
constexpr std::uint32_t kMaxJsonBytes = 1u << 20;
}  // namespace

// The order of the writes is the format. Restore reads the same fields in the same order, so a
// change here needs a matching one there and a new kVersion; otherwise older snapshots would pass
// the header checks and be misread.
std::vector<std::byte> Frame::Serialize() const {
  ByteWriter w;
  w.Reserve(StateByteSize() + 1024);
  w.WriteInt<std::uint32_t>(kMagic);
  w.WriteInt<std::uint32_t>(kVersion);
  // Restore compares this before it reads any state, so a snapshot made with differently named,
  // ordered or sized components is refused up front.
  w.WriteInt<std::uint64_t>(GetSchema().Fingerprint());
  w.WriteInt<std::int32_t>(Number);
  w.WriteInt<std::int64_t>(DeltaTime.Raw());
  w.WriteInt<std::uint64_t>(RNG.State);
  w.WriteInt<std::uint64_t>(RNG.Increment);
  w.WriteInt<std::int32_t>(PlayerCount);
  w.WriteBytes(inputs_.data(), inputs_.size);
  w.WriteBytes(globals_.data(), globals_.size);
  w.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(entities_.size()));
  // Version in the low 32 bits, liveness above: one 8-byte word per slot,
  // written a run of slots at a time rather than word by word.
  constexpr std::size_t kRun = 64;
  std::uint64_t words[kRun];
  // The last run may be short: 100 slots are written as runs of 64 and 36.
  for (std::size_t at = 0; at < entities_.size(); at += kRun) {
    const std::size_t n = std::min(kRun, entities_.size() - at);
    for (std::size_t i = 0; i < n; ++i) {
      const auto& e = entities_[at + i];
      // The cast to unsigned keeps a negative version from sign-extending into the liveness half.
      // Version 3 on a live slot gives 0x0000000100000003.
      words[i] = static_cast<std::uint32_t>(e.Version) | (static_cast<std::uint64_t>(e.Alive) << 32);
    }
    w.WriteInts(words, n);
  }
  // Stored order is kept because Checksum hashes the list as it stands; the same entries in
  // another order would give another checksum.
  w.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(freeEntities_.size()));
  w.WriteInts(freeEntities_.data(), freeEntities_.size());
  for (const auto& s : storages_) s.Write(w);
  heap_.Write(w);
  // An absent text is written as an empty string, so the reader finds one string for the config
  // and one for each player slot.
  w.WriteString(runtimeConfig_.Text ? *runtimeConfig_.Text : std::string());
  for (const auto& p : runtimePlayers_) w.WriteString(p.Text ? *p.Text : std::string());
  return w.Take();
}

// Everything is read into a separate frame, and CopyFrom runs only after the last check. A
// snapshot rejected halfway therefore leaves this frame as it was.
void Frame::Restore(std::span<const std::byte> bytes) {
  ByteReader r(bytes);
  if (r.ReadInt<std::uint32_t>() != kMagic) throw core::FormatException("not a frame snapshot");
  if (r.ReadInt<std::uint32_t>() != kVersion) throw core::FormatException("unsupported frame snapshot version");
  if (r.ReadInt<std::uint64_t>() != GetSchema().Fingerprint()) throw core::FormatException("frame snapshot of another schema");
  Frame f(context_);
  f.Number = r.ReadInt<std::int32_t>();
  f.DeltaTime = FP::FromRaw(r.ReadInt<std::int64_t>());
  f.RNG.State = r.ReadInt<std::uint64_t>();
  f.RNG.Increment = r.ReadInt<std::uint64_t>();
  f.PlayerCount = r.ReadInt<std::int32_t>();
  if (f.Number < 0 || f.PlayerCount < 0 || f.PlayerCount > kMaxPlayers) throw core::FormatException("frame header out of range");
  r.ReadBytes(f.inputs_.data(), f.inputs_.size);
  r.ReadBytes(f.globals_.data(), f.globals_.size);
  const auto entityCount = r.ReadInt<std::uint32_t>();
  // A slot takes 8 bytes, so the second test limits the count to what the input can still hold
  // before resize allocates for it. With 80 bytes left, at most 10 slots are accepted.
  if (entityCount > static_cast<std::uint32_t>(kMaxEntities) || entityCount > r.Remaining() / 8) throw core::FormatException("entity count out of range");
  f.entities_.resize(entityCount);
  std::size_t dead = 0;
  for (auto& e : f.entities_) {
    const auto word = r.ReadInt<std::uint64_t>();
    e.Version = static_cast<std::int32_t>(static_cast<std::uint32_t>(word));
    // Tested on the full upper half before it is narrowed to a signed field; only 0 and 1 pass.
    if ((word >> 32) > 1) throw core::FormatException("entity slot out of range");
    e.Alive = static_cast<std::int32_t>(word >> 32);
    // A live slot needs a version of at least 1, while a dead slot may still have version 0.
    if (e.Alive > 1 || e.Version < 0 || (e.Alive == 1 && e.Version == 0)) throw core::FormatException("entity slot out of range");
    if (e.Alive == 1) ++f.liveEntities_; else ++dead;
  }
  const auto freeCount = r.ReadInt<std::uint32_t>();
  if (freeCount != dead) throw core::FormatException("entity free list does not match the free slots");
  // With the count equal to the number of dead slots, and each entry in range, dead and not seen
  // before, the list must name every dead slot exactly once. Five slots with three alive need
  // exactly two different entries.
  std::vector<bool> seen(entityCount, false);
  f.freeEntities_.resize(freeCount);
  for (auto& i : f.freeEntities_) {
    i = r.ReadInt<std::int32_t>();
    if (i < 0 || static_cast<std::uint32_t>(i) >= entityCount || f.entities_[static_cast<std::size_t>(i)].Alive || seen[static_cast<std::size_t>(i)]) {
      throw core::FormatException("entity free list entry out of range");
    }
    seen[static_cast<std::size_t>(i)] = true;
  }
  // The entity table has to be complete by now, because each index a storage holds is checked
  // against it. The walk starts from -1 and ends at the first negative index.
  for (auto& s : f.storages_) {
    s.Read(r, static_cast<std::int32_t>(entityCount));
    for (std::int32_t i = s.NextIndex(-1); i >= 0; i = s.NextIndex(i)) {
      if (static_cast<std::uint32_t>(i) >= entityCount || f.entities_[static_cast<std::size_t>(i)].Alive != 1) {
        throw core::FormatException("component on a free entity slot");
      }
    }
  }
  f.heap_.Read(r);
  const std::string config = r.ReadString(kMaxJsonBytes);
  // An empty text is not parsed; the record stays as the new frame was constructed with it.
  if (!config.empty()) f.runtimeConfig_ = JsonRecord::Of(core::ParseJson(config));
  for (auto& p : f.runtimePlayers_) {
    const std::string text = r.ReadString(kMaxJsonBytes);
    if (!text.empty()) p = JsonRecord::Of(core::ParseJson(text));
  }
  // Leftover bytes mean that the writer and this reader disagree about the layout, so the snapshot
  // is refused before anything is copied.
  if (!r.AtEnd()) throw core::FormatException("trailing bytes after the frame snapshot");
  CopyFrom(f);
}

// Feeds state in the order Serialize writes it, since the hash depends on order. PlayerCount and
// the runtime records are not fed, so frames that differ only in those have equal checksums.
std::uint64_t Frame::Checksum() const {
  Hasher h;
  h.AddInt(static_cast<std::uint64_t>(static_cast<std::uint32_t>(Number)));
  h.AddInt(static_cast<std::uint64_t>(DeltaTime.Raw()));
  h.AddInt(RNG.State);
  h.AddInt(RNG.Increment);
  h.Add(inputs_.data(), inputs_.size);
  h.Add(globals_.data(), globals_.size);
  h.Add(entities_.data(), entities_.size() * sizeof(EntitySlot));
  h.Add(freeEntities_.data(), freeEntities_.size() * sizeof(std::int32_t));
  for (const auto& s : storages_) s.Hash(h);
  heap_.Hash(h);
  return h.Value();
}

}  // namespace bc::fw
