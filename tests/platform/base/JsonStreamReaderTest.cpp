// The streaming read must be indistinguishable from reading the parsed tree: same values for
// every text it takes, and a give-up (never a different answer) for every text it does not.

#include "platform/base/JsonStreamReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace streamfixture {

struct Item {
  std::string name;
  std::vector<std::int32_t> tips;
  bool done = false;
  std::uint8_t small = 9;
};
ENGINE_RECORD(Item, name, tips, done, small)

struct Record {
  std::vector<std::shared_ptr<Item>> items;
  Item inner;
  std::optional<std::int64_t> seed;
  std::map<std::string, std::uint64_t> counts;
  std::vector<char16_t> letters;
  std::vector<bool> flags;
  float volume = 0.5f;
  double ratio = 0.0;
  engine::Json extra;
  std::vector<std::int32_t> preset = {1, 2};
};
ENGINE_RECORD(Record, items, inner, seed, counts, letters, flags, volume, ratio, extra, preset)

}  // namespace streamfixture

namespace {

using streamfixture::Record;

// The tree reader's answer, as FromJson gave it before it streamed.
engine::Result<Record> ThroughTree(const std::string& text) {
  auto parsed = engine::ParseJson(text);
  if (!parsed.ok()) return parsed.error();
  return engine::FromJsonValue<Record>(parsed.value());
}

// The same text handed over `piece` bytes at a time, as a file is read.
std::optional<Record> InPieces(const std::string& text, std::size_t piece) {
  std::size_t at = 0;
  return engine::TryFromJsonPieces<Record>([&](char* into, std::size_t room) {
    const std::size_t count = std::min({piece, room, text.size() - at});
    text.copy(into, count, at);
    at += count;
    return count;
  });
}

// Whether the whole-text read takes the text, checking on the way that a read in pieces of any
// size agrees with it.
bool Streams(const std::string& text) {
  Record record{};
  const bool whole = engine::detail::JsonStreamReader(text).ReadDocument(record);
  for (std::size_t piece : {1u, 3u, 4096u}) {
    const std::optional<Record> pieces = InPieces(text, piece);
    EXPECT_EQ(pieces.has_value(), whole) << piece << ": " << text.substr(0, 200);
    if (pieces && whole) {
      EXPECT_EQ(engine::ToJsonText(*pieces), engine::ToJsonText(record)) << piece << ": " << text.substr(0, 200);
    }
  }
  return whole;
}

void ExpectSameAsTree(const std::string& text) {
  const auto tree = ThroughTree(text);
  const auto read = engine::FromJson<Record>(text);
  ASSERT_EQ(read.ok(), tree.ok()) << text;
  if (tree.ok()) {
    EXPECT_EQ(engine::ToJsonText(read.value()), engine::ToJsonText(tree.value())) << text;
  } else {
    EXPECT_EQ(read.error().ToString(), tree.error().ToString()) << text;
  }
}

TEST(JsonStreamReader, ReadsWhatTheTreeReadsWithoutBuildingOne) {
  const std::vector<std::string> texts = {
      "{}",
      " \r\n\t{ \"items\" : [ { \"name\" : \"owl\" , \"tips\" : [ 0 , 2 ] , \"done\" : true } , null ] } \n",
      R"({"inner":{"small":200},"seed":null,"counts":{"b":2,"a":18446744073709551615,"":0}})",
      R"({"seed":-9223372036854775808,"ratio":1e-7,"volume":0.25})",
      R"({"ratio":12345678901234567890,"volume":-0.0,"seed":-0})",
      R"({"letters":["к","a",97,65535,"\u0442"],"flags":[true,false]})",
      R"({"items":[{"name":"esc \" \\ \/ \b\f\n\r\t \u00e9 \ud83d\ude00 \u0000 end"}]})",
      "{\"items\":[{\"name\":\"\xD0\xBA\xD0\xBE\xD1\x82 \xF0\x9F\x98\x80 \x7F\"}]}",
      R"({"unknown":{"deep":[[[{"x":[1,2,{"y":null}]}]]],"s":"\"]}"},"items":[],"more":[true,false,null,-1.5e3]})",
      R"({"extra":{"kept":[1,"two",{"three":3.0}]},"preset":[]})",
      R"({"inner":{"tips":[5.0,-3]},"preset":[7]})",
      R"({"counts":{"a":1,"a":2}})",  // a repeated map key: the last wins in both
      // Tokens far larger than the window a file is read through.
      "{\"items\":[{\"name\":\"" + std::string(700000, 'x') + "\\\"" + std::string(300000, 'y') + "\"}],\"extra\":[" +
          std::string(400000, ' ') + "1]}",
  };
  for (const std::string& text : texts) {
    EXPECT_TRUE(Streams(text)) << text;
    ExpectSameAsTree(text);
  }
}

TEST(JsonStreamReader, GivesUpWhereTheTreeReaderMustSpeakAndTheAnswerIsTheTreeReaders) {
  const std::vector<std::string> texts = {
      "", "{", "{\"items\":[}", "{\"items\":[1,]}", "{} x", "{\"a\":01}", "{\"a\":1.}", "{\"a\":-}",
      "{\"a\":tru}", "{\"a\":\"\x01\"}", "{\"a\":\"\xC0\x80\"}", "{\"a\":\"\xED\xA0\x80\"}",
      "{\"a\":\"\\x\"}", "{\"a\":\"\\ud800\"}", "{\"a\":\"\\udc00\"}", "{\"a\":\"\\u12g4\"}", "{\"a\":'x'}",
      "{\"a\":1} // note", "{\"a\":\"open}",
      R"({"ratio":1e400})",                 // out of double range: the tree parser's own error
      "\xEF\xBB\xBF{\"seed\":3}",           // a byte order mark the tree parser skips
      R"({"ratio":1e-400})",                // too small for a double: the tree parser reads 0
      R"({"inner":{"small":256}})", R"({"inner":{"tips":[2.5]}})", R"({"seed":"3"})", R"({"items":{}})",
      R"({"letters":["ab"]})", R"({"letters":[70000]})", R"({"letters":[-1]})", R"({"letters":[97.0]})",
      R"({"volume":1e300})", R"({"flags":[1]})", R"({"counts":{"a":-1}})", R"({"items":[3]})", "[]",
      R"({"inner":{"name":"x"},"inner":{"done":true}})",  // repeated record key: the tree keeps the last whole
      R"({"items":[{"name":5}],"seed":"late"})",
  };
  for (const std::string& text : texts) {
    EXPECT_FALSE(Streams(text)) << text;
    ExpectSameAsTree(text);
  }
}

}  // namespace
