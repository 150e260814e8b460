/*
 * Checks turning records into JSON text and back. ENGINE_RECORD lists a struct's fields, and
 * ToJsonText, ToJson and FromJson then work from that list. Reading gives a result object, so the
 * tests assert ok() before they touch value(), and otherwise look at error() for a message and a
 * position. The records in namespace fixture cover the field kinds under test: pointers that may
 * be null, lists, maps, optionals, nested records and narrow numbers. Most tests write a record,
 * read the text back and compare, while the error tests feed hand-written text.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

// Member names double as JSON keys, so the spelling "defenition" is part of the written format.
// Renaming the member changes the text and leaves the field unread in existing data.
struct Word {
  std::string word;
  std::string defenition;
  std::vector<std::int32_t> activatedTips;
  bool wordPassed = false;
};
ENGINE_RECORD(Word, word, defenition, activatedTips, wordPassed)

struct Level {
  // Declared in another order than listed: the listed order is the written order.
  std::vector<std::shared_ptr<Word>> words;
  // A non-zero default lets a test tell "key absent, default kept" from "field reset to zero".
  std::int32_t MaxLetterCount = 7;
  std::string Letters;
};
ENGINE_RECORD(Level, MaxLetterCount, Letters, words)

struct Holder {
  struct Settings {
    float volume = 0.5f;
    // An empty optional is written as null rather than left out, so the key is present either way.
    std::optional<std::int64_t> seed;
  };
  std::shared_ptr<Level> current;
  std::vector<std::shared_ptr<Level>> levels;
  Settings settings;
  std::map<std::string, std::int32_t> counts;
  std::vector<bool> flags;
  // Holds 0 to 255. Reading range-checks against this type, so 200 is accepted and 256 is an error
  // instead of wrapping to 0.
  std::uint8_t small = 0;
};
ENGINE_RECORD(Holder::Settings, volume, seed)
ENGINE_RECORD(Holder, current, levels, settings, counts, flags, small)

struct Empty {};
// The macro must also accept a record with no fields, which is written as {}.
ENGINE_RECORD(Empty)

}  // namespace fixture

namespace {

using engine::FromJson;
using engine::ToJsonText;
using fixture::Holder;
using fixture::Level;
using fixture::Word;

// Collects the keys in iteration order, so a comparison with a plain vector checks their order as
// well as their presence.
std::vector<std::string> Keys(const engine::Json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(Json, WritesFieldsInListedOrderAndReadsThemBack) {
  auto word = std::make_shared<Word>(Word{"\xD0\xBA\xD0\xBE\xD1\x82", "a pet; \"cat\"", {0, 2}, true});
  // Aggregate initialization follows the declared order, words first, while the expected text
  // starts with MaxLetterCount. The null pointer keeps its place in the list as null.
  Level level{{word, nullptr}, 3, "abc"};

  const std::string text = ToJsonText(level);
  EXPECT_EQ(text,
            "{\"MaxLetterCount\":3,\"Letters\":\"abc\",\"words\":[{\"word\":\"\xD0\xBA\xD0\xBE\xD1\x82\","
            "\"defenition\":\"a pet; \\\"cat\\\"\",\"activatedTips\":[0,2],\"wordPassed\":true},null]}");

  auto read = FromJson<Level>(text);
  ASSERT_TRUE(read.ok()) << read.error().ToString();
  ASSERT_EQ(read.value().words.size(), 2u);
  ASSERT_NE(read.value().words[0], nullptr);
  EXPECT_EQ(read.value().words[1], nullptr);
  EXPECT_EQ(read.value().words[0]->defenition, word->defenition);
  EXPECT_EQ(read.value().words[0]->activatedTips, word->activatedTips);
  // The record types define no equality, so equal text stands in for equal fields. Indent 2 also
  // runs the multi-line form.
  EXPECT_EQ(ToJsonText(read.value(), 2), ToJsonText(level, 2));
}

TEST(Json, AbsentKeysLeaveNewRecordValuesAndUnknownKeysAreIgnored) {
  // Letters comes after words here, the reverse of the listed order, because reading goes by key
  // and not by position.
  auto read = FromJson<Level>(R"({"words":[{"word":"owl","extra":1}],"Letters":"lwo"})");
  ASSERT_TRUE(read.ok()) << read.error().ToString();
  EXPECT_EQ(read.value().MaxLetterCount, 7);  // the new-record value, not zero
  ASSERT_EQ(read.value().words.size(), 1u);
  // Refers into the record owned by read, so it is valid only while read lives.
  const Word& word = *read.value().words[0];
  EXPECT_EQ(word.word, "owl");
  EXPECT_TRUE(word.defenition.empty());
  EXPECT_TRUE(word.activatedTips.empty());
  EXPECT_FALSE(word.wordPassed);

  EXPECT_TRUE(FromJson<fixture::Empty>("{}").ok());
  EXPECT_EQ(ToJsonText(fixture::Empty{}), "{}");
}

TEST(Json, SharedRecordIsWrittenInFullAtEveryReference) {
  auto level = std::make_shared<Level>(Level{{std::make_shared<Word>(Word{"ant", "an insect", {}, false})}, 3, "tna"});
  Holder holder;
  holder.current = level;
  // One Level is now reachable three times. The text carries no identity, so reading it back would
  // give three separate objects.
  holder.levels = {level, level};

  const engine::Json json = engine::ToJson(holder);
  EXPECT_EQ(json["current"], json["levels"][0]);
  EXPECT_EQ(json["levels"][0], json["levels"][1]);
  EXPECT_EQ(json["current"]["words"][0]["word"], "ant");
  // The listed order is not alphabetical, so this would fail if the tree sorted its keys.
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"current", "levels", "settings", "counts", "flags", "small"}));
}

TEST(Json, NestedOptionalMapAndBoolListRoundTrip) {
  Holder holder;
  holder.settings.volume = 0.25f;
  // Outside the 32-bit range, so any narrowing on the way out or in would change the value.
  holder.settings.seed = -5000000000;
  holder.counts = {{"b", 2}, {"a", 1}};
  // std::vector<bool> hands out proxy objects instead of bool references, so it cannot be handled
  // quite like other lists.
  holder.flags = {true, false, true};
  // Above 127, and an 8-bit integer type is a character type in C++: the value must be neither
  // read as signed nor written as a letter.
  holder.small = 200;
  auto read = FromJson<Holder>(ToJsonText(holder));
  ASSERT_TRUE(read.ok()) << read.error().ToString();
  EXPECT_EQ(read.value().current, nullptr);
  EXPECT_FLOAT_EQ(read.value().settings.volume, 0.25f);
  EXPECT_EQ(read.value().settings.seed, std::optional<std::int64_t>(-5000000000));
  EXPECT_EQ(read.value().counts, holder.counts);
  EXPECT_EQ(read.value().flags, holder.flags);
  EXPECT_EQ(read.value().small, 200);
}

TEST(Json, MalformedTextGivesLineAndColumn) {
  struct Case {
    std::string text;
    int line;
    int column;
  };
  const std::vector<Case> cases = {
      {"", 1, 1},
      {"{\"a\": 1,,}", 1, 9},
      {"{\n  \"word\": \"owl\",\n  \"x\": tru\n}", 3, 11},
      {"{\"\xD0\xBA\xD0\xBE\": ?}", 1, 8},  // columns count characters, not bytes
      {"[1, 2", 1, 6},
      {"{} trailing", 1, 6},  // the reader stops at the first letter that is no literal
  };
  for (const auto& c : cases) {
    auto parsed = engine::ParseJson(c.text);
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.error().line, c.line) << c.text << " -> " << parsed.error().ToString();
    EXPECT_EQ(parsed.error().column, c.column) << c.text << " -> " << parsed.error().ToString();
    EXPECT_FALSE(parsed.error().message.empty());
    // The JSON library puts this prefix on its own exception texts. It must be stripped before the
    // message reaches callers.
    EXPECT_EQ(parsed.error().ToString().find("[json.exception"), std::string::npos);
    // The typed read parses first, so the same malformed text must fail there too, whatever record
    // is asked for.
    EXPECT_FALSE(FromJson<Level>(c.text).ok());
  }
}

TEST(Json, WrongTypesAreErrorsNamingThePath) {
  struct Case {
    std::string text;
    std::string fragment;
  };
  // In a path $ is the root, .name a field and [i] a list index from 0, so the second word's text
  // is $.words[1].word. 4294967296 is 2^32, which would become 0 if it were cut to 32 bits. A
  // number is not taken for a boolean, nor null for a string.
  const std::vector<Case> cases = {
      {R"({"MaxLetterCount":"seven"})", "at $.MaxLetterCount: expected an integer, found string"},
      {R"({"words":[{"word":"a"},{"word":5}]})", "at $.words[1].word: expected a string, found number"},
      {R"({"words":{"word":"a"}})", "at $.words: expected an array, found object"},
      {R"({"words":[{"activatedTips":[1,2.5]}]})", "at $.words[0].activatedTips[1]: number 2.5 is not an integer"},
      {R"({"words":[{"activatedTips":[4294967296]}]})", "at $.words[0].activatedTips[0]: number 4294967296 is out of range"},
      {R"({"words":[{"wordPassed":1}]})", "at $.words[0].wordPassed: expected a boolean, found number"},
      {R"({"words":[3]})", "at $.words[0]: expected an object, found number"},
      {R"([])", "at $: expected an object, found array"},
      {R"({"Letters":null})", "at $.Letters: expected a string, found null"},
  };
  for (const auto& c : cases) {
    auto read = FromJson<Level>(c.text);
    ASSERT_FALSE(read.ok()) << c.text;
    EXPECT_EQ(read.error().line, 0);
    EXPECT_NE(read.error().message.find(c.fragment), std::string::npos) << read.error().message;
  }
  // One past the largest std::uint8_t. The next two lines try a number beyond the float range,
  // about 3.4e38, and a map value of the wrong type.
  EXPECT_FALSE(FromJson<Holder>(R"({"small":256})").ok());
  EXPECT_FALSE(FromJson<Holder>(R"({"settings":{"volume":1e300}})").ok());
  EXPECT_FALSE(FromJson<Holder>(R"({"counts":{"a":"b"}})").ok());
}

TEST(Json, FloatsAreWrittenShortAndReadBackExactly) {
  for (float volume : {0.8f, 0.1f, 1.0f, 0.0f, 0.333333343f, 1e-7f, 3.4e38f}) {
    Holder holder;
    holder.settings.volume = volume;
    const std::string text = ToJsonText(holder.settings);
    auto read = FromJson<Holder::Settings>(text);
    ASSERT_TRUE(read.ok()) << text;
    // Exact equality on purpose: a float must survive the trip bit for bit, so a nearly equal
    // value is a failure.
    EXPECT_EQ(read.value().volume, volume) << text;
  }
  Holder::Settings settings;
  settings.volume = 0.8f;
  // Widened to double, 0.8f is about 0.800000012. The text must use the shortest digits that still
  // give back the same float.
  EXPECT_EQ(ToJsonText(settings), R"({"volume":0.8,"seed":null})");
}

TEST(Json, IntegersWrittenAsWholeFloatsAreAccepted) {
  // 5.0 is a floating-point number in JSON but has no fraction, so it fits an integer field. 2.5
  // in the wrong-type cases is refused.
  auto read = FromJson<Level>(R"({"MaxLetterCount":5.0})");
  ASSERT_TRUE(read.ok()) << read.error().ToString();
  EXPECT_EQ(read.value().MaxLetterCount, 5);
}

TEST(Json, BrokenUtf8InAStringIsWrittenNotThrown) {
  // The byte FF can never occur in UTF-8. A strict writer would throw on it, which would lose the
  // whole record for one bad string.
  Word word{"a\xFF", "", {}, false};
  std::string text;
  ASSERT_NO_THROW(text = ToJsonText(word));
  auto read = FromJson<Word>(text);
  ASSERT_TRUE(read.ok()) << read.error().ToString();
  // These three bytes are U+FFFD, so the bad byte is replaced once and the valid "a" before it is
  // kept.
  EXPECT_EQ(read.value().word, "a\xEF\xBF\xBD");
}

}  // namespace

// A long field list proves the macro expands far enough for any record the game has.
namespace fixture {
// Each default equals the number in its field's name, so a dropped or shifted field shows up as a
// wrong value.
struct Wide {
  int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10;
  int f11 = 11, f12 = 12, f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20;
  int f21 = 21, f22 = 22, f23 = 23, f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30;
  int f31 = 31, f32 = 32;
};
ENGINE_RECORD(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17,
              f18, f19, f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32)
}  // namespace fixture

TEST(Json, LongFieldListsAreAllWritten) {
  const engine::Json json = engine::ToJson(fixture::Wide{});
  // The count catches a list cut short, and the checks on f01 and f32 catch a lost first or last
  // field.
  ASSERT_EQ(json.size(), 32u);
  EXPECT_EQ(json.begin().key(), "f01");
  EXPECT_EQ(json["f32"], 32);
}
