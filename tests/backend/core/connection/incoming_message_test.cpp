// The message reader against the loopback fake backend: whole messages of
// every form, damaged frames, envelopes with a bad "type", and the close.
#include "backend/core/connection/incoming_message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/async/cancellation_token_source.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "testsupport/fake_backend_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::backend {
namespace {

using testsupport::AnswerForm;
using testsupport::FrameCorruption;

constexpr auto kWait = std::chrono::seconds(10);

template <typename T>
decltype(auto) Await(const async::Task<T>& task) {
  EXPECT_TRUE(testsupport::PumpMainThreadUntilComplete(task, kWait)) << "no message in time";
  return task.Result();
}

// Digits that Brotli barely shrinks, so a long payload stays long on the wire.
std::string Payload(std::size_t length) {
  std::string text;
  std::uint32_t state = 12345;
  while (text.size() < length) {
    state = state * 1103515245u + 12345u;
    text += static_cast<char>('0' + (state >> 16) % 10);
  }
  return text;
}

class MessageReaderTest : public ::testing::Test {
 protected:
  MessageReaderTest() { Connect(socket_); }

  // Pushes go to the fake's newest connection, known to it once counted.
  void Connect(net::WebSocketClient& socket) {
    const int before = fake_.Connections();
    Await(socket.ConnectAsync(fake_.Host() + "/websocket/connect", {}));
    ASSERT_TRUE(fake_.WaitUntil([&] { return fake_.Connections() > before; }));
  }

  IncomingMessage Next() { return Await(reader_.ReceiveAsync(socket_, {})); }

  testsupport::FakeBackendServer fake_;
  net::WebSocketClient socket_;
  MessageReader reader_;
};

TEST_F(MessageReaderTest, AssemblesEveryFormFromItsParts) {
  struct Case {
    AnswerForm form;
    std::size_t fragment;
  };
  const Case cases[] = {{AnswerForm::Text, 0},   {AnswerForm::Text, 1000},          {AnswerForm::Binary, 0},
                        {AnswerForm::Binary, 3500}, {AnswerForm::CompleteBrotli, 3500}, {AnswerForm::ClientRule, 0}};
  for (const std::string& payload : {std::string("{}"), Payload(10'000)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(c.form) << " fragment " << c.fragment
                                      << " length " << payload.size());
      fake_.SetAnswerForm(c.form);
      fake_.SetFragmentSize(c.fragment);
      fake_.PushNotify(payload);
      const IncomingMessage message = Next();
      EXPECT_FALSE(message.is_close);
      EXPECT_EQ(message.envelope.type, NimWebSocketResponseType::Notify);
      EXPECT_EQ(message.envelope.responseJson, payload);
    }
  }
}

TEST_F(MessageReaderTest, DamagedFramesAreUndecodableAndTheNextMessageStillReads) {
  for (const FrameCorruption corruption :
       {FrameCorruption::BadBase64, FrameCorruption::WrongKey, FrameCorruption::NotBrotli}) {
    SCOPED_TRACE(static_cast<int>(corruption));
    fake_.PushCorrupt(corruption);
    EXPECT_THROW(Next(), UndecodableMessageException);
    fake_.PushNotify("after");
    EXPECT_EQ(Next().envelope.responseJson, "after");
  }
  for (const std::string text : {"not json secret-token", "[0, 1]", "\"secret-token\""}) {
    SCOPED_TRACE(text);
    fake_.PushRawEnvelope(text);
    try {
      Next();
      ADD_FAILURE() << "decoded";
    } catch (const UndecodableMessageException& error) {
      EXPECT_EQ(std::string(error.what()).find("secret-token"), std::string::npos) << "the content is never told";
    }
  }
  fake_.PushNotify("last");
  EXPECT_EQ(Next().envelope.responseJson, "last");
}

TEST_F(MessageReaderTest, TypeIsReadStrictly) {
  struct Case {
    const char* envelope;
    std::optional<std::int32_t> type;  // none: a value naming no member
  };
  const Case cases[] = {
      {R"({"type":0,"responseJson":"a"})", 0},
      {R"({"type":2,"responseJson":null})", 2},
      {R"({"type":7,"responseJson":"a"})", 7},
      {R"({"responseJson":"a"})", std::nullopt},
      {R"({"type":"0","responseJson":"a"})", std::nullopt},
      {R"({"type":null,"responseJson":"a"})", std::nullopt},
      {R"({"type":0.5,"responseJson":"a"})", std::nullopt},
      {R"({"type":4294967296,"responseJson":"a"})", std::nullopt},
      {R"({"type":-2147483649,"responseJson":"a"})", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.envelope);
    fake_.PushRawEnvelope(c.envelope);
    const IncomingMessage message = Next();
    if (c.type) {
      EXPECT_EQ(static_cast<std::int32_t>(message.envelope.type), *c.type);
    } else {
      EXPECT_FALSE(core::EnumIsDefined(message.envelope.type));
    }
  }
}

TEST_F(MessageReaderTest, ThePeersCloseComesWithItsStatusAndDescription) {
  fake_.PushNotify("before");
  fake_.CloseWith("DuplicateLogin", 4000);
  EXPECT_EQ(Next().envelope.responseJson, "before");
  const IncomingMessage close = Next();
  EXPECT_TRUE(close.is_close);
  EXPECT_EQ(close.close_status, std::optional<std::uint16_t>(4000));
  EXPECT_EQ(close.close_description, "DuplicateLogin");
}

TEST_F(MessageReaderTest, OversizeMessageFailsTheSocketAndCancelRaisesCancellation) {
  async::CancellationTokenSource cancel;
  const auto waiting = reader_.ReceiveAsync(socket_, cancel.Token());
  cancel.Cancel();
  EXPECT_THROW(Await(waiting), core::OperationCanceledException);

  net::WebSocketClient second;
  Connect(second);
  fake_.PushCorrupt(FrameCorruption::Oversize);
  MessageReader reader;
  // Begun off the main thread, so that its thousands of parts resume on the
  // socket's thread rather than one pump round each.
  async::Task<IncomingMessage> reading;
  std::thread([&] { reading = reader.ReceiveAsync(second, {}); }).join();
  EXPECT_THROW(Await(reading), net::WebSocketException);
}

}  // namespace
}  // namespace bc::backend
