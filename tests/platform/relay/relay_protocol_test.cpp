/*
 * Feeds damaged frames to the request decoder and to a running server. The first test checks that
 * decoding throws core::FormatException, the second what a peer receives when its bytes cannot be
 * decoded. The second polls raw links directly, with no RelayClient between.
 */
#include "platform/relay/relay_protocol.h"

#include <gtest/gtest.h>

#include "platform/relay/fake_relay_server.h"
#include "platform/relay/in_process_link.h"
#include "platform/sim_framework/ecs/byte_stream.h"

namespace bc::relay {
namespace {

std::vector<std::byte> Bytes(std::initializer_list<int> values) {
  std::vector<std::byte> out;
  for (int v : values) out.push_back(static_cast<std::byte>(v));
  return out;
}

// Every kind of damage is a format error, caught before any allocation
// the frame asks for.
TEST(RelayProtocolTest, MalformedFramesAreFormatErrors) {
  auto good = wire::Encode(wire::Request(wire::SetRoomFlag{wire::RoomFlag::Visible, true}));
  // The extra byte follows a complete request, so it is refused only if the decoder insists on
  // using up the whole frame.
  auto trailing = good;
  trailing.push_back(std::byte{0});
  auto truncated = wire::Encode(wire::Request(wire::Hello{"app", "1.0", "kr", "u", "n", {}}));
  truncated.pop_back();
  fw::ByteWriter hugeList;
  hugeList.WriteInt<std::uint8_t>(3);          // SetProperties
  // Announces 1073741824 entries and supplies none, so the count far exceeds the bytes left.
  hugeList.WriteInt<std::uint32_t>(1u << 30);  // entries
  fw::ByteWriter hugeText;
  hugeText.WriteInt<std::uint8_t>(0);  // Hello
  hugeText.WriteInt<std::uint32_t>(0xFFFFFFFFu);
  const std::vector<std::vector<std::byte>> frames{
      {}, Bytes({99}), trailing, truncated, Bytes({4, 2, 1}) /* flag value 2 */, hugeList.Take(), hugeText.Take(),
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_THROW(wire::DecodeRequest(frames[i]), core::FormatException) << i;
  }
  // Shows that `trailing` is refused for its added byte, not for the request before it.
  EXPECT_NO_THROW(wire::DecodeRequest(good));
}

// A server that gets garbage drops that connection and keeps serving.
TEST(RelayProtocolTest, ServerDropsAConnectionThatSendsGarbage) {
  FakeRelayServer server(FakeRelayServer::Options{"garbage-relay", {"kr"}, nullptr});
  auto bad = ConnectInProcessLink("garbage-relay");
  auto good = ConnectInProcessLink("garbage-relay");
  EXPECT_EQ(server.ConnectionCount(), 2u);
  // The leading 0 selects Hello, but the single byte after it is too short for a text length.
  bad->Send(Bytes({0, 1}));
  good->Send(wire::Encode(wire::Request(wire::Hello{"app", "1.0", "", "u", "n", {}})));
  // The Disconnect message is queued ahead of Closed, so the order of these two polls matters.
  auto first = bad->Poll();
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(std::holds_alternative<wire::Disconnect>(wire::DecodeServerMessage(first->Bytes)));
  auto closed = bad->Poll();
  ASSERT_TRUE(closed.has_value());
  EXPECT_EQ(closed->Type, LinkEvent::Kind::Closed);
  auto welcome = good->Poll();
  ASSERT_TRUE(welcome.has_value());
  EXPECT_TRUE(std::holds_alternative<wire::Welcome>(wire::DecodeServerMessage(welcome->Bytes)));
  EXPECT_EQ(server.ConnectionCount(), 1u);
}

}  // namespace
}  // namespace bc::relay
