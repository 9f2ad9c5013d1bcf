/*
 * Turns requests and server messages into byte frames and back. A frame is one tag byte, the index
 * of the message's type in its variant, followed by the fields in the order its Fields overload
 * lists them. Encoding visits the variant with a Writer; decoding builds the empty alternative for
 * the tag and fills it with a Reader. Both choose the byte form of a value from its static type.
 * The order of the variants' alternatives and of the listed fields is therefore the wire format,
 * and both ends must agree on it.
 */
#include "platform/relay/relay_protocol.h"

#include <map>
#include <type_traits>

#include "platform/core/errors.h"
#include "platform/relay/link.h"
#include "platform/sim_framework/ecs/byte_stream.h"

namespace bc::relay::wire {
namespace {

// Each message lists its fields once, in Fields; the writer and the reader
// walk that list, so the two directions cannot drift apart.
template <typename Io>
void Fields(Io& io, Hello& m) {
  io(m.AppId), io(m.AppVersion), io(m.Region), io(m.UserId), io(m.NickName), io(m.Auth.UserId), io(m.Auth.Parameters);
}
template <typename Io>
void Fields(Io& io, TypedLobby& m) {
  io(m.Name), io(m.Type);
}
template <typename Io>
void Fields(Io& io, RoomOptions& m) {
  io(m.IsVisible), io(m.IsOpen), io(m.MaxPlayers), io(m.Plugins), io(m.PlayerTtlMs), io(m.EmptyRoomTtlMs),
      io(m.CustomRoomPropertiesForLobby), io(m.CustomRoomProperties);
}
template <typename Io>
void Fields(Io& io, EnterRoom& m) {
  // Every op sends the full set of fields, used or not, so neither direction branches on Op.
  io(m.Op), io(m.Args.RoomName), Fields(io, m.Args.Options), Fields(io, m.Args.Lobby), io(m.Filter);
}
template <typename Io>
void Fields(Io& io, LeaveRoom& m) {
  io(m.BecomeInactive);
}
template <typename Io>
void Fields(Io& io, SetProperties& m) {
  io(m.Changes);
}
template <typename Io>
void Fields(Io& io, SetRoomFlag& m) {
  io(m.Flag), io(m.Value);
}
template <typename Io>
void Fields(Io& io, SetMaster& m) {
  io(m.Actor);
}
template <typename Io>
void Fields(Io& io, RaiseEvent& m) {
  io(m.Code), io(m.Content), io(m.Receivers);
}
template <typename Io>
void Fields(Io& io, Welcome& m) {
  io(m.Region);
}
template <typename Io>
void Fields(Io& io, AuthFailed& m) {
  io(m.Code), io(m.Message);
}
template <typename Io>
void Fields(Io& io, Disconnect& m) {
  io(m.Cause);
}
template <typename Io>
void Fields(Io& io, RoomFailed& m) {
  io(m.Step), io(m.Code), io(m.Message);
}
template <typename Io>
void Fields(Io& io, PlayerInfo& m) {
  io(m.Actor), io(m.UserId), io(m.NickName), io(m.Inactive);
}
template <typename Io>
void Fields(Io& io, RoomJoined& m) {
  // Players travels as a count and then each PlayerInfo through its own field list, so a field
  // added there changes this message and PlayerChanged alike.
  io(m.Created), io(m.LocalActor), io(m.Name), io(m.MaxPlayers), io(m.IsOpen), io(m.IsVisible), io(m.Master), io(m.Players),
      io(m.Properties);
}
template <typename Io>
void Fields(Io& io, PlayerChanged& m) {
  Fields(io, m.Player);
}
template <typename Io>
void Fields(Io& io, PlayerRemoved& m) {
  io(m.Actor);
}
template <typename Io>
void Fields(Io& io, PropertiesChanged& m) {
  io(m.Changes);
}
template <typename Io>
void Fields(Io& io, RoomFlagsChanged& m) {
  io(m.IsOpen), io(m.IsVisible);
}
template <typename Io>
void Fields(Io& io, MasterChanged& m) {
  io(m.Actor);
}
template <typename Io>
void Fields(Io& io, Event& m) {
  io(m.Data.Code), io(m.Data.Content), io(m.Data.Sender);
}
// No fields to walk, so the whole frame is the tag byte 11.
template <typename Io>
void Fields(Io&, LeftRoom&) {}

// The largest valid value of each enum on the wire.
template <typename E>
constexpr std::underlying_type_t<E> MaxOf() {
  // The reader refuses anything above these numbers, so a new last enumerator cannot be received
  // until its maximum is raised here.
  if constexpr (std::is_same_v<E, DisconnectCause>) return 19;
  if constexpr (std::is_same_v<E, LobbyType>) return 2;
  if constexpr (std::is_same_v<E, RoomOp>) return 4;
  if constexpr (std::is_same_v<E, RoomFlag>) return 1;
  if constexpr (std::is_same_v<E, FailedStep>) return 2;
  if constexpr (std::is_same_v<E, ReceiverGroup>) return 1;
}

// Lets one branch handle lists of any element type. A byte vector matches too, which is why Writer
// and Reader test for that type first.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Appends values to the buffer it is given. The order of the branches matters: bool is also an
// integral type and must be caught before that test to get its one-byte form.
class Writer {
 public:
  explicit Writer(fw::ByteWriter& w) : w_(w) {}
  template <typename T>
  void operator()(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      w_.WriteInt<std::uint8_t>(v ? 1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      w_.WriteInt(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
      w_.WriteInt(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      w_.WriteString(v);
    } else if constexpr (std::is_same_v<T, std::vector<std::byte>>) {
      w_.WriteBlock(v);
    } else if constexpr (IsVector<T>::value) {
      // The count goes first so the reader knows where the list ends. The cap is not checked here;
      // a list of more than 256 items encodes but is refused on decoding.
      w_.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(v.size()));
      for (const auto& item : v) (*this)(item);
    } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
      w_.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(v.size()));
      for (const auto& [key, value] : v) (*this)(key), (*this)(value);
    } else if constexpr (std::is_same_v<T, PropertyValue>) {
      // The variant index serves as the kind byte. The reader's switch maps it back by number, so
      // reordering the alternatives of PropertyValue means changing those cases too.
      w_.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(v.index()));
      std::visit([this](const auto& x) { (*this)(x); }, v);
    } else if constexpr (std::is_same_v<T, PropertyKey>) {
      w_.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(v.index()));
      std::visit([this](const auto& x) { (*this)(x); }, v);
    } else if constexpr (std::is_same_v<T, PropertyTable>) {
      w_.WriteInt<std::uint32_t>(static_cast<std::uint32_t>(v.Size()));
      for (const auto& [key, value] : v.Entries()) (*this)(key), (*this)(value);
    } else {
      // Fields takes a mutable reference because the reader shares it. Casting const away is sound
      // here, since a Writer takes each field by const reference and only reads it.
      Fields(*this, const_cast<T&>(v));
    }
  }

 private:
  fw::ByteWriter& w_;
};

// Consumes the frame in the order Writer laid it down and throws FormatException on a value it
// cannot accept.
class Reader {
 public:
  explicit Reader(fw::ByteReader& r) : r_(r) {}
  template <typename T>
  void operator()(T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      const auto b = r_.ReadInt<std::uint8_t>();
      if (b > 1) throw core::FormatException("bad flag");
      v = b == 1;
    } else if constexpr (std::is_enum_v<T>) {
      const auto raw = r_.ReadInt<std::underlying_type_t<T>>();
      // Widening to 64 bits lets signed and unsigned enums share one test. A RoomOp byte of 5, for
      // example, is over its maximum of 4 and throws before the cast.
      if (static_cast<std::int64_t>(raw) < 0 || static_cast<std::int64_t>(raw) > MaxOf<T>()) throw core::FormatException("enum value out of range");
      v = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
      v = r_.ReadInt<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      v = r_.ReadString(kMaxTextBytes);
    } else if constexpr (std::is_same_v<T, std::vector<std::byte>>) {
      const auto block = r_.ReadBlock(kMaxFrameBytes);
      v.assign(block.begin(), block.end());
    } else if constexpr (IsVector<T>::value) {
      const auto count = Count();
      v.clear();
      // Items are decoded in place as the list grows, so a count larger than the data behind it
      // does not reserve room up front.
      for (std::uint32_t i = 0; i < count; ++i) (*this)(v.emplace_back());
    } else if constexpr (std::is_same_v<T, std::map<std::string, std::string>>) {
      const auto count = Count();
      v.clear();
      for (std::uint32_t i = 0; i < count; ++i) {
        std::string key, value;
        (*this)(key), (*this)(value);
        // A repeated key is accepted and its later value wins.
        v[std::move(key)] = std::move(value);
      }
    } else if constexpr (std::is_same_v<T, PropertyValue>) {
      switch (r_.ReadInt<std::uint8_t>()) {
        case 0: v = Read<std::int32_t>(); break;
        case 1: v = Read<std::int64_t>(); break;
        case 2: v = Read<std::string>(); break;
        case 3: v = Read<bool>(); break;
        case 4: v = Read<std::uint8_t>(); break;
        case 5: v = Read<std::vector<std::byte>>(); break;
        default: throw core::FormatException("unknown property kind");
      }
    } else if constexpr (std::is_same_v<T, PropertyKey>) {
      switch (r_.ReadInt<std::uint8_t>()) {
        case 0: v = Read<std::int32_t>(); break;
        case 1: v = Read<std::string>(); break;
        default: throw core::FormatException("unknown property key kind");
      }
    } else if constexpr (std::is_same_v<T, PropertyTable>) {
      const auto count = Count();
      v = {};
      for (std::uint32_t i = 0; i < count; ++i) {
        // The key needs its own statement: the order in which function arguments are evaluated is
        // unspecified, so two reads inside one call could take the value's bytes first.
        auto key = Read<PropertyKey>();
        v.Set(std::move(key), Read<PropertyValue>());
      }
    } else {
      Fields(*this, v);
    }
  }

 private:
  template <typename T>
  T Read() {
    T v{};
    (*this)(v);
    return v;
  }
  // Shared by vectors, maps and tables, and run before the old contents are cleared: 256 passes,
  // 257 throws.
  std::uint32_t Count() {
    const auto count = r_.ReadInt<std::uint32_t>();
    if (count > kMaxListItems) throw core::FormatException("list of " + std::to_string(count) + " items exceeds its cap");
    return count;
  }
  fw::ByteReader& r_;
};

template <typename Variant>
std::vector<std::byte> EncodeVariant(const Variant& message) {
  fw::ByteWriter w;
  w.Reserve(64);  // most messages fit; also spares GCC 12 a false overflow warning on the empty buffer
  // SetRoomFlag with Visible and false, for example, becomes the three bytes 4, 1, 0: tag, flag,
  // value.
  w.WriteInt<std::uint8_t>(static_cast<std::uint8_t>(message.index()));
  Writer writer(w);
  std::visit([&](const auto& m) { writer(m); }, message);
  return w.Take();
}

template <typename Variant, std::size_t I = 0>
Variant MakeAlternative(std::size_t index) {
  if constexpr (I == std::variant_size_v<Variant>) {
    throw core::FormatException("unknown message tag " + std::to_string(index));
  } else {
    if (index == I) return Variant(std::in_place_index<I>);
    return MakeAlternative<Variant, I + 1>(index);
  }
}

template <typename Variant>
Variant DecodeVariant(std::span<const std::byte> frame) {
  try {
    fw::ByteReader r(frame);
    Variant message = MakeAlternative<Variant>(r.ReadInt<std::uint8_t>());
    Reader reader(r);
    std::visit([&](auto& m) { reader(m); }, message);
    // Leftover bytes mean the two ends disagree about the layout, so the message is dropped even
    // though every field was read.
    if (!r.AtEnd()) throw core::FormatException("trailing bytes after the message");
    return message;
  } catch (const core::EndOfStreamException& e) {
    // A frame cut short is as malformed as any other.
    throw core::FormatException(std::string("truncated message: ") + e.what());
  }
}

}  // namespace

std::vector<std::byte> Encode(const Request& request) { return EncodeVariant(request); }
std::vector<std::byte> Encode(const ServerMessage& message) { return EncodeVariant(message); }
// The caller must know the direction, as a tag means nothing alone: 2 is LeaveRoom in a request
// but Disconnect in a server message.
Request DecodeRequest(std::span<const std::byte> frame) { return DecodeVariant<Request>(frame); }
ServerMessage DecodeServerMessage(std::span<const std::byte> frame) { return DecodeVariant<ServerMessage>(frame); }

}  // namespace bc::relay::wire
