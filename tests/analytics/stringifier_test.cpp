/*
 * Checks the two written forms of an event value: the text that sinks send and the JSON that the
 * cache stores. The first test converts values while the process uses a comma locale; the second
 * writes a whole event to JSON, reads it back and compares both content and resulting text.
 */
#include "analytics/stringifier.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <string>

#include "analytics/game_event.h"
#include "platform/core/errors.h"

namespace bc::analytics {
namespace {

// A locale whose numbers use a comma, installed without system locale files.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Groups of three digits: a stream using this locale would print 1234567 as 1.234.567 and 1.5 as
  // 1,5.
  std::string do_grouping() const override { return "\3"; }
};

TEST(Stringifier, ValuesBecomeInvariantTextWhateverTheGlobalLocale) {
  // The new locale takes ownership of the facet, so there is no delete. The old one is kept to be
  // put back at the end.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // The C library's too, where the machine has such a locale.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    // A name the machine lacks returns null and changes nothing, so the loop stops at the first
    // one that works. With none of them, the test still covers the C++ locale.
    if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
  }
  struct Case {
    const char* name;
    EventValue value;
    const char* text;
  };
  // The float case guards against widening: 0.1f turned into a double first would print as
  // 0.10000000149011612. The two extreme doubles fix the exponent form, with a capital E, a sign
  // and at least two digits.
  const Case cases[] = {
      {"double", 1.5, "1.5"},
      {"float keeps its own shortest text", 0.1f, "0.1"},
      {"negative double", -2.25, "-2.25"},
      {"large double", 1e20, "1E+20"},
      {"small double", 0.00001, "1E-05"},
      {"whole double", 3.0, "3"},
      {"int16", std::int16_t{-7}, "-7"},
      {"int32 with many digits", std::int32_t{1234567}, "1234567"},
      {"uint32", std::uint32_t{4000000000u}, "4000000000"},
      {"int64", std::int64_t{-9000000000}, "-9000000000"},
      {"text as it is", "a \"b\"", "a \"b\""},
      {"true", true, "true"},
      {"false", false, "false"},
      {"absent", EventValue{}, "null"},
      {"map as compact JSON in insertion order", EventValueMap{{"z", 1}, {"a", 0.5}, {"m", "t"}},
       R"({"z":1,"a":0.5,"m":"t"})"},
      {"list", EventValueList{1, "x", nullptr, 0.1f}, R"([1,"x",null,0.1])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A non-fatal check, so a wrong case does not skip the locale reset after the loop.
    EXPECT_EQ(Stringifier::FromObject(c.value), c.text);
  }
  // Both locales are process-wide and would otherwise affect the tests that run later.
  std::locale::global(previous);
  std::setlocale(LC_NUMERIC, "C");
}

TEST(GameEventJson, TheCacheFormKeepsKeyOrderAndValueTypesAndReadsBackPlainValues) {
  GameEventLogData event;
  event.EventName = "match_end";
  event.ParamList = {{"game_mode", std::int32_t{3}},
                     {"ratio", 0.1f},
                     {"nested", EventValueMap{{"b", true}, {"a", EventValueList{std::int16_t{1}}}}},
                     {"none", EventValue{}}};
  event.ItemTraceList = {{"gold", 1, 2, 3, 4}};
  event.Config = {77, "dev", 2, "1.1.0"};
  event.UserProperty.UserId = "A1";
  event.UserProperty.Time = 1'700'000'000'000'000;
  event.LoggerOptions = LoggerOptions::RemoteLog;

  const core::Json json = ToJson(event);
  // One exact text pins several rules at once: keys keep their order, numbers stay numbers, fields
  // without a value are written as "" or 0 instead of being left out, and the sink option is
  // stored as a number.
  EXPECT_EQ(json.dump(),
            R"({"EventName":"match_end","ParamList":[{"name":"game_mode","value":3},{"name":"ratio","value":0.1},)"
            R"({"name":"nested","value":{"b":true,"a":[1]}},{"name":"none","value":null}],)"
            R"("ItemTraceList":[{"label":"gold","id":1,"type":2,"before":3,"after":4}],)"
            R"("Config":{"GameId":77,"Env":"dev","SenderType":2,"LogApiVersion":"1.1.0"},)"
            R"("UserProperty":{"UserId":"A1","Version":"","Os":"","Country":"","Time":1700000000000000,"Uuid":"",)"
            R"("SessionId":"","SessionTime":0,"Device":""},"LoggerOptions":4})");

  const GameEventLogData back = GameEventLogDataFromJson(core::ParseJson(json.dump()));
  GameEventLogData expected = event;
  // JSON does not record the width of a number, so the int32 3 and the int16 1 come back as int64,
  // and 0.1f comes back as the double 0.1. Everything else has to be equal.
  expected.ParamList = {{"game_mode", std::int64_t{3}},
                        {"ratio", 0.1},
                        {"nested", EventValueMap{{"b", true}, {"a", EventValueList{std::int64_t{1}}}}},
                        {"none", EventValue{}}};
  EXPECT_EQ(back, expected);
  // The text a sink makes is the same before and after the cache.
  for (std::size_t i = 0; i < event.ParamList.size(); ++i) {
    // For the ratio, 0.1f is written as 0.1 and read as the double 0.1, so both sides give "0.1".
    EXPECT_EQ(Stringifier::FromObject(back.ParamList[i].value), Stringifier::FromObject(event.ParamList[i].value));
  }

  // Each text is valid JSON of the wrong shape: a list as the whole event, an object for the
  // parameter list, a number for the name, a list for the config. All have to end in the same
  // exception type.
  for (const char* malformed : {R"([])", R"({"ParamList":{}})", R"({"EventName":5})", R"({"Config":[1]})"}) {
    SCOPED_TRACE(malformed);
    EXPECT_THROW(GameEventLogDataFromJson(core::ParseJson(malformed)), core::FormatException);
  }
}

}  // namespace
}  // namespace bc::analytics
