// The rule for a level the game can play, and telling the content files apart by their keys.
#include <gtest/gtest.h>

#include "data/FileKind.h"
#include "data/PlayableLevel.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"

namespace data {
namespace {

// Words are pushed directly, bypassing AddWordToCollection, so that a level can hold words its
// ring cannot spell. MaxLetterCount stays at 8 for every ring, so the ring faults expected below
// come from the number of letters.
LevelCollection Level(std::string_view ring, std::vector<std::string> words) {
  LevelCollection level;
  level.MaxLetterCount = 8;
  const std::u16string letters = engine::text::ToUtf16(ring);
  level.Letters.assign(letters.begin(), letters.end());
  for (auto& word : words) level.words.push_back(std::make_shared<SerializedWord>(SerializedWord{word, "d", "noun", {}, false}));
  return level;
}

TEST(PlayableLevel, ThreeTraceableWordsOnARingOfFiveToEight) {
  struct Case {
    std::string ring;
    std::vector<std::string> words;
    const char* fault;  // nullptr: playable
  };
  // Each faulty case breaks one rule where possible: "a" can be traced on catsh and fails on
  // length alone. tactics has two t's, so tact passes there, while catsh has one and refuses it.
  const Case cases[] = {
      {"catsh", {"cat", "act", "hat"}, nullptr},
      {"CatSh", {"cat", "ACT", "hats"}, nullptr},  // case does not matter, as in the word check
      {"котик", {"кот", "ток", "кит"}, nullptr},   // letters are UTF-16 units, not bytes
      {"tactics", {"tact", "cat", "tic"}, nullptr},
      {"catsh", {"cat", "act"}, "has 2 words, not 3"},
      {"catsh", {}, "has 0 words"},
      {"cat", {"cat", "act", "tac"}, "ring has 3 letters"},
      {"abcdefghi", {"abc", "def", "ghi"}, "ring has 9 letters"},
      {"catsh", {"cat", "act", "a"}, "word 3 \"a\" is shorter than 3"},
      {"catsh", {"cat", "tact", "hat"}, "word 2 \"tact\" cannot be traced"},  // one t on the ring
      {"catsh", {"cat", "act", std::string(50, 'a')}, "cannot be traced"},
  };
  for (const Case& c : cases) {
    const auto fault = PlayableLevel::Fault(Level(c.ring, c.words));
    if (c.fault == nullptr) {
      EXPECT_FALSE(fault) << c.ring << ": " << fault.value_or("");
    } else {
      ASSERT_TRUE(fault) << c.ring;
      // A fragment is enough, so the rest of the message may change freely.
      EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
  }
  auto missing = Level("catsh", {"cat", "act", "hat"});
  // Index 1 is reported as word 2, since messages count from one. A null record must give a fault,
  // not be dereferenced.
  missing.words[1] = nullptr;
  EXPECT_EQ(PlayableLevel::Fault(missing), "word 2 is missing");
  // Pools keep generation's short phase-1 rings; the builder never deals them.
  EXPECT_FALSE(PlayableLevel::PoolFault(Level("cat", {"cat", "act", "tac"})));
  // The pool rule waives the minimum ring size but still requires three words.
  EXPECT_TRUE(PlayableLevel::PoolFault(Level("cat", {"cat", "act"})));
}

TEST(FileKindCheck, AFileWithNoneOfItsKindsKeysIsNamedForWhatItIs) {
  // Turns "no fault" into an empty string, so an empty result means the file is accepted as that
  // kind.
  auto wrong = [](const char* text, FileKind kind) {
    return FileKindCheck::WrongKind(engine::ParseJson(text).value(), kind).value_or("");
  };
  EXPECT_EQ(wrong(R"({"Locations":[]})", FileKind::ChapterFile), "");
  // One of the four pool keys suffices, whichever it is.
  EXPECT_EQ(wrong(R"({"ThirdLevels":[]})", FileKind::LevelPoolFile), "");
  EXPECT_EQ(wrong(R"({"words":[]})", FileKind::WordDataBase), "");
  EXPECT_EQ(wrong(R"({"words":[]})", FileKind::LevelPoolFile),
            "not a level pool file: it has none of \"FirstLevels\", \"SecondLevels\", \"ThirdLevels\", "
            "\"FourthLevels\"; it looks like a word database");
  EXPECT_EQ(wrong(R"({"Locations":[]})", FileKind::WordDataBase),
            "not a word database: it has no \"words\"; it looks like a chapter file");
  EXPECT_EQ(wrong(R"({"FirstLevels":[]})", FileKind::ChapterFile),
            "not a chapter file: it has no \"Locations\"; it looks like a level pool file");
  // With no known key there is nothing to suggest, so the "looks like" part is left out.
  EXPECT_EQ(wrong(R"({})", FileKind::ChapterFile), "not a chapter file: it has no \"Locations\"");
  // Text that is valid JSON but not an object has no keys to inspect; the message names its type
  // instead.
  EXPECT_EQ(wrong(R"("text")", FileKind::ChapterFile), "not a chapter file: it is a string, not an object");
}

}  // namespace
}  // namespace data
