#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/core/log/logger.h"
#include "backend/core/log/nim_log.h"
#include "backend/core/protocol/e_result_code.h"
#include "backend/core/protocol/link_exceptions.h"
#include "backend/core/protocol/nim_conditions.h"
#include "backend/core/protocol/popup_images.h"
#include "backend/core/protocol/utils.h"
#include "platform/core/errors.h"

namespace bc::backend {
namespace {

TEST(ProtocolUtils, Base64DecodeRestoresTheUrlSafeForm) {
  struct Row {
    const char* text;
    crypto::Bytes bytes;
  };
  const Row rows[] = {
      {"-_8", {0xFB, 0xFF}},
      {"", {}},
      {"AQ", {0x01}},
      {"AQID", {0x01, 0x02, 0x03}},
      {"AQI=", {0x01, 0x02}},
  };
  for (const auto& row : rows) EXPECT_EQ(Utils::Base64Decode(row.text), row.bytes) << row.text;
  for (const char* bad : {"AQIDB", "A", "AQ*D"}) EXPECT_THROW(Utils::Base64Decode(bad), core::FormatException) << bad;
}

TEST(ProtocolUtils, MakeGuidIs32LowerHexDigitsAndNew) {
  const auto a = Utils::MakeGuid();
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos) << a;
  EXPECT_NE(a, Utils::MakeGuid());
}

class MessageFormatter : public ILogFormatter {
 public:
  std::string ToString(const LogEvent& e) const override { return e.message; }
};

class LineWriter : public ILogWriter {
 public:
  const ILogFormatter& Formatter() const override { return formatter_; }
  using ILogWriter::Write;
  void Write(const std::string& text, const LogEvent& source) override {
    lines.push_back(text);
    events.push_back(source);
  }
  std::vector<std::string> lines;
  std::vector<LogEvent> events;

 private:
  MessageFormatter formatter_;
};

struct Weapon {};

TEST(NimConditions, NullWritesOneErrorLineThenRaises) {
  auto writer = std::make_shared<LineWriter>();
  Logger::Builder builder;
  builder.AddWriter(writer);
  auto previous = NimLog::ExchangeRootLogger(builder.Build());

  const Weapon weapon;
  NimConditions::ThrowIfNull(&weapon, "weapon");
  EXPECT_TRUE(writer->lines.empty());

  const Weapon* none = nullptr;
  try {
    NimConditions::ThrowIfNull(none, "weapon");
    ADD_FAILURE() << "no error raised";
  } catch (const core::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("weapon"), std::string::npos) << e.what();
  }
  EXPECT_THROW(NimConditions::ThrowIfNull(std::shared_ptr<Weapon>(), "shared"), core::ArgumentNullException);
  NimLog::ExchangeRootLogger(previous);

  ASSERT_EQ(writer->lines.size(), 2u);
  EXPECT_EQ(writer->lines[0], "weapon(Weapon) is null!");
  EXPECT_EQ(writer->events[0].level, LogLevel::Error);
  EXPECT_EQ(writer->events[0].logLayer, LogLayer::Nimbrel);
  EXPECT_EQ(writer->lines[1], "shared(Weapon) is null!");
}

TEST(ProtocolRecords, CodesExceptionsAndPopupText) {
  EXPECT_EQ(core::EnumToString(static_cast<EResultCode>(-1)), "FATAL");
  EXPECT_EQ(static_cast<int>(EResultCode::LAST_PLATFORM), 402);
  EXPECT_EQ(DuplicatePlatformException("taken").TypeName(), "DuplicatePlatformException");
  EXPECT_EQ(std::string(LinkPlatformFailException().what()).empty(), false);

  PopupImages popup;
  popup.Id = 3;
  popup.Url = "https://127.0.0.1/p.png";
  popup.StartTime = core::DateTime::UnixEpoch();
  popup.EndTime = core::DateTime::Create(2026, 12, 18, 14, 20, 0, 0, core::DateTimeKind::Utc);
  auto copy = popup;
  EXPECT_EQ(copy, popup);
  EXPECT_EQ(popup.ToString(),
            "PopupImages { Id = 3, Url = https://127.0.0.1/p.png, StartTime = 1970-01-01T00:00:00.0000000Z, "
            "EndTime = 2026-12-18T14:20:00.0000000Z }");
}

}  // namespace
}  // namespace bc::backend
