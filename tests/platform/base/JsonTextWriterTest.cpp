/*
 * Checks that writing a value straight to JSON text gives the same bytes as building the JSON tree
 * and dumping it. Nested records filled with awkward values and strings go through both routes at
 * several indents. The threaded and piecewise writers are then compared with the plain text
 * writer, so their tests lean on that first comparison. Numbers and single letters are tested
 * separately, the letters also when read back.
 */
#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace streamed {

enum class Kind : std::uint8_t { none = 0, noun = 3 };

struct Leaf {
  std::string text;
  std::vector<std::int32_t> numbers;
  bool flag = false;
};
ENGINE_RECORD(Leaf, text, numbers, flag)

struct Branch {
  std::int64_t big = 0;
  std::uint64_t huge = 0;
  float ratio = 0.0f;
  double exact = 0.0;
  Kind kind = Kind::none;
  std::vector<char16_t> letters;
  std::shared_ptr<Leaf> shared;
  std::optional<Leaf> maybe;
  std::vector<std::shared_ptr<Leaf>> leaves;
  std::map<std::string, std::vector<Leaf>> groups;
  std::vector<std::vector<std::int32_t>> grid;
  engine::Json loose;
  std::string_view view;  // write-only records borrow their text
};
ENGINE_RECORD(Branch, big, huge, ratio, exact, kind, letters, shared, maybe, leaves, groups, grid, loose, view)

struct Nothing {};
ENGINE_RECORD(Nothing)

}  // namespace streamed

namespace {

using streamed::Branch;
using streamed::Leaf;

// Strings the escaping must treat exactly like the tree's dump, broken UTF-8 included.
const std::vector<std::string> kStrings = {
    "",
    "plain ascii; with \"quotes\" and \\ slashes /",
    "\xD0\xBA\xD0\xBE\xD1\x82 \xD0\xB8 \xD0\xBF\xD1\x91\xD1\x81",                // Cyrillic
    "\xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \x7F",                              // 3- and 4-byte, DEL
    std::string("\x00\x01\x08\x09\x0A\x0B\x0C\x0D\x1F", 9),                          // control characters
    "a\xFF" "b\x80" "c\xC0\xAF" "d\xC1\xBF",                                         // bad leads, overlongs
    "\xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xF5\x80",                          // overlong, surrogate, too big
    "\xE2\x82" "A\xE2\n\xF0\x9F\x98",                                                // cut sequences, cut at the end
    "\xC3",
};

// Fills every field of Branch, with text placed as a value, a map key and a borrowed view, so
// escaping is tried in each place. The result must not outlive text, because view points into it;
// the callers pass elements of the static kStrings.
Branch Sample(const std::string& text) {
  Branch branch;
  // Its magnitude is one more than the largest int64, so a writer that negated the value before
  // printing its digits would overflow.
  branch.big = std::numeric_limits<std::int64_t>::min();
  branch.huge = std::numeric_limits<std::uint64_t>::max();
  branch.ratio = 0.1f;
  branch.exact = -2.5e-300;
  branch.kind = streamed::Kind::noun;
  // The quote and the line break need escaping, and 0xD800 is half of a surrogate pair, with no
  // valid UTF-8 form by itself.
  branch.letters = {u'\x43a', u'"', u'\n', u'\xD800', u'z'};
  branch.shared = std::make_shared<Leaf>(Leaf{text, {-1, 0, 2147483647}, true});
  branch.maybe = Leaf{text, {}, false};
  // The first leaf is also held by shared, so it is written twice; a null entry and a default leaf
  // follow it.
  branch.leaves = {branch.shared, nullptr, std::make_shared<Leaf>()};
  branch.groups = {{text, {Leaf{}, Leaf{"x", {7}, true}}}, {"empty", {}}};
  branch.grid = {{}, {1, 2}, {}};
  branch.loose = engine::Json::parse(R"({"a":[1,{"b":[]},{}],"c":"d","e":null,"f":0.5})");
  branch.view = text;
  return branch;
}

TEST(JsonTextWriter, TextIsTheTreeDumpForEveryValueAndIndent) {
  for (const int indent : {-1, 0, 2, 3}) {
    for (const std::string& text : kStrings) {
      const Branch branch = Sample(text);
      EXPECT_EQ(engine::ToJsonText(branch, indent), engine::DumpJson(engine::ToJson(branch), indent))
          << "indent " << indent << ", text " << engine::DumpJson(engine::Json(text));
      EXPECT_EQ(engine::ToJsonText(text, indent), engine::DumpJson(engine::ToJson(text), indent));
    }
    const Branch empty;
    EXPECT_EQ(engine::ToJsonText(empty, indent), engine::DumpJson(engine::ToJson(empty), indent));
    EXPECT_EQ(engine::ToJsonText(streamed::Nothing{}, indent), engine::DumpJson(engine::ToJson(streamed::Nothing{}), indent));
    // Stated as a literal: an empty list has no line break inside it at any indent tried.
    EXPECT_EQ(engine::ToJsonText(std::vector<Leaf>{}, indent), "[]");
  }
}

// Long lists written in parts on several threads join into the very text one thread writes:
// commas, line breaks and indentation at the part boundaries included, and text already in the
// output kept in front. Sizes around the smallest list that is split, and an uneven one.
TEST(JsonTextWriter, ListsWrittenInPartsGiveTheSameText) {
  for (const std::size_t count : {std::size_t{8191}, std::size_t{8192}, std::size_t{40003}}) {
    Branch branch;
    for (std::size_t i = 0; i < count; ++i) {
      // Nulls come every 7th entry and strings repeat every 9. As 7 and 9 share no factor, each
      // string also turns up in a non-null leaf, in a pattern that repeats after 63 entries.
      branch.leaves.push_back(i % 7 == 0 ? nullptr : std::make_shared<Leaf>(Leaf{kStrings[i % kStrings.size()], {}, true}));
    }
    for (const int indent : {-1, 2}) {
      const std::string alone = "prefix " + engine::ToJsonText(branch, indent);
      for (const int threads : {2, 5}) {
        std::string parts = "prefix ";
        engine::AppendJsonText(parts, branch, indent, threads);
        EXPECT_EQ(parts, alone) << count << " leaves, indent " << indent << ", " << threads << " threads";
      }
    }
  }
}

// A text handed on in pieces as it is written joins into the text written whole, across the
// rounds a long list is split into; a write that fails stops the pieces.
TEST(JsonTextWriter, TextWrittenInPiecesJoinsIntoTheWholeText) {
  for (const std::size_t count : {std::size_t{3}, std::size_t{40003}, std::size_t{70001}}) {
    Branch branch;
    for (std::size_t i = 0; i < count; ++i) {
      branch.leaves.push_back(std::make_shared<Leaf>(Leaf{kStrings[i % kStrings.size()], {}, i % 2 == 0}));
    }
    for (const int indent : {-1, 2}) {
      const std::string whole = engine::ToJsonText(branch, indent);
      for (const int threads : {1, 2}) {
        std::string joined;
        std::size_t pieces = 0;
        // The view is copied during the call, so nothing here needs a piece to stay valid
        // afterwards. Returning true lets the writing go on.
        EXPECT_TRUE(engine::WriteJsonText(branch, [&](std::string_view piece) {
          joined.append(piece);
          ++pieces;
          return true;
        }, indent, threads));
        EXPECT_EQ(joined, whole) << count << " leaves, indent " << indent << ", " << threads << " threads";
        if (count > 40000) {
          EXPECT_GT(pieces, 1u);
        }
      }
    }
    std::size_t calls = 0;
    // The first call makes calls 1, and 1 > 1 is false, so that write fails. A second call would
    // succeed and leave calls at 2, which the next check rules out.
    EXPECT_FALSE(engine::WriteJsonText(branch, [&](std::string_view) { return ++calls > 1; }));
    EXPECT_EQ(calls, 1u);
  }
}

TEST(JsonTextWriter, NumbersAreWrittenAsTheTreeWritesThem) {
  const std::vector<float> floats = {0.1f, 1e-7f, 3.4e38f, -0.0f, 0.8f, 1.0f, 100.0f, 1e21f, 123456.7f,
                                     std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::denorm_min()};
  for (const float value : floats) {
    // Compared with the tree and not with literals, so infinity and NaN, which JSON cannot express
    // as numbers, are held to whatever the tree writes.
    EXPECT_EQ(engine::ToJsonText(value), engine::DumpJson(engine::ToJson(value))) << value;
  }
  const std::vector<double> doubles = {0.1, 1e-7, 1e300, -1e-300, 5e-324, 1.0 / 3.0, 1e15, 1e16, 12345678901234567890.0};
  for (const double value : doubles) {
    EXPECT_EQ(engine::ToJsonText(value), engine::DumpJson(engine::ToJson(value))) << value;
  }
  EXPECT_EQ(engine::ToJsonText(std::vector<std::int32_t>{-5, 0, -2147483647 - 1}), "[-5,0,-2147483648]");
  EXPECT_EQ(engine::ToJsonText(std::vector<bool>{true, false}), "[true,false]");
}

TEST(JsonTextWriter, LettersAreOneCharacterStringsAndReadFromStringsOrCodeUnits) {
  const std::vector<char16_t> letters = {u'\x43a', u'a', u'"'};
  EXPECT_EQ(engine::ToJsonText(letters), "[\"\xD0\xBA\",\"a\",\"\\\"\"]");
  // Strings and code units mix in one list: 97 is 'a', and 65535 is the highest value a unit can
  // hold.
  auto read = engine::FromJson<std::vector<char16_t>>(R"(["к", 97, 65535, "\u0442"])");
  ASSERT_TRUE(read.ok()) << read.error().ToString();
  EXPECT_EQ(read.value(), (std::vector<char16_t>{u'\x43a', u'a', u'\xFFFF', u'\x442'}));

  // The emoji is one character but two UTF-16 units, 70000 is above 65535, and 97.0 is refused
  // although its value is whole.
  for (const char* bad : {R"(["ab"])", R"([""])", R"(["😀"])", R"([70000])", R"([-1])", R"([97.0])",
                          R"([18446744073709551615])", R"([null])", R"([["a"]])"}) {
    auto failed = engine::FromJson<std::vector<char16_t>>(bad);
    ASSERT_FALSE(failed.ok()) << bad;
    // A search with rfind from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the message free.
    EXPECT_EQ(failed.error().message.rfind("at $[0]: expected a one-character string or a UTF-16 code unit", 0), 0u)
        << failed.error().message;
  }
}

}  // namespace
