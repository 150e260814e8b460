// Loading the chapter file of the build language before the first frame.
#include <gtest/gtest.h>

#include "game/flow/LevelManager.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "game/ui/LanguageManager.h"

namespace {

// Writes a chapter file as JSON, with one three-word level in each chapter, indexed from 0. Only
// "cat" carries all the word fields; the other two leave some out, so loading has to accept absent
// fields. The number of chapters lets a test tell which file was read.
std::string ChapterFile(int chapters) {
  std::string text = R"({"Locations":[)";
  for (int i = 0; i < chapters; ++i) {
    if (i > 0) text += ",";
    text += R"({"LocationLevelIndex":)" + std::to_string(i) +
            R"(,"Levels":[{"MaxLetterCount":5,"Letters":["c","a","t","s","h"],"words":[)"
            R"({"word":"cat","defenition":"a pet","partOfSpeech":"noun","activatedTips":[],"wordPassed":false},)"
            R"({"word":"act","defenition":"to do"},{"word":"hat","defenition":"worn on the head"}]}]})";
  }
  return text + "]}";
}

// One run: a world with the managers.
struct ChapterLoad {
  // Makes the managers, runs the first frame, and answers the number of loaded chapters (-1: none).
  int Load(std::optional<LanguageManager::Language> build, std::optional<std::string> english,
           std::optional<std::string> russian) {
    // Without a build language no LanguageManager is made at all, which is a different case from
    // one that is set to some language.
    if (build) {
      auto language = world.CreateObject("Language")->AddComponent<LanguageManager>();
      language->CurrentBuildLanguage = *build;
    }
    levels = world.CreateObject("Levels")->AddComponent<LevelManager>();
    // The texts must be in place before Step, because the chapters are loaded in the first frame.
    if (english) levels->LocationCollections = LevelManager::TextAsset{"chapters.en.json", *english};
    if (russian) levels->RussianLocationCollections = LevelManager::TextAsset{"chapters.ru.json", *russian};
    world.Step();
    const auto& loaded = levels->CurrentLocationCollections();
    // Keeps a missing collection (-1) apart from a file that loaded but holds no chapters (0).
    return loaded ? static_cast<int>(loaded->Locations.size()) : -1;
  }

  engine::World world;
  engine::Ref<LevelManager> levels;
};

// Lets TEST_F bodies call Load directly. Tests that loop over cases make a ChapterLoad for each
// case instead, since each needs a fresh first frame. They use other suite names because
// GoogleTest does not allow TEST and TEST_F in the same suite.
class LevelManagerTest : public testing::Test, protected ChapterLoad {};

// The English file has two chapters and the Russian three, so the count shows which one was
// loaded. In the last two cases only the other language's file is present, and it must not be used
// as a substitute.
TEST(LevelManagerLanguageTest, LoadsTheFileOfTheBuildLanguage) {
  struct Case {
    LanguageManager::Language build;
    std::optional<std::string> english;
    std::optional<std::string> russian;
    int chapters;
  };
  const Case cases[] = {
      {LanguageManager::Language::English, ChapterFile(2), ChapterFile(3), 2},
      {LanguageManager::Language::Russian, ChapterFile(2), ChapterFile(3), 3},
      {LanguageManager::Language::Russian, ChapterFile(2), std::nullopt, -1},
      {LanguageManager::Language::English, std::nullopt, ChapterFile(3), -1},
  };
  for (const Case& c : cases) {
    ChapterLoad run;
    engine::LogCapture log;
    EXPECT_EQ(run.Load(c.build, c.english, c.russian), c.chapters);
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is not reported";
  }
}

TEST_F(LevelManagerTest, LoadedChaptersKeepTheirWordsAndLetters) {
  ASSERT_EQ(Load(LanguageManager::Language::English, ChapterFile(1), std::nullopt), 1);
  const auto& level = levels->CurrentLocationCollections()->Locations[0]->Levels[0];
  // Each letter is a one-character string in the file and has to arrive as a single char16_t, in
  // file order.
  EXPECT_EQ(level->Letters, (std::vector<char16_t>{u'c', u'a', u't', u's', u'h'}));
  ASSERT_EQ(level->words.size(), 3u);
  EXPECT_EQ(level->words[0]->defenition, "a pet");
}

TEST_F(LevelManagerTest, MalformedFileStaysAbsentWithOneLineNamingFileLineAndColumn) {
  engine::LogCapture log;
  EXPECT_EQ(
      Load(LanguageManager::Language::English, "{\"Locations\":[\n  {\"LocationLevelIndex\": 0,,}]}", std::nullopt),
      -1);
  ASSERT_EQ(log.Lines().size(), 1u);
  const std::string& line = log.Lines()[0];
  EXPECT_NE(line.find("chapters.en.json"), std::string::npos) << line;
  EXPECT_NE(line.find("line 2"), std::string::npos) << line;
  EXPECT_NE(line.find("column"), std::string::npos) << line;
}

// This text is valid JSON, but Locations is an object where a list belongs, so the failure comes
// from the shape and not from the syntax.
TEST(LevelManagerShapeTest, WrongShapeStaysAbsentWithOneLineNamingTheFile) {
  ChapterLoad run;
  engine::LogCapture log;
  EXPECT_EQ(run.Load(LanguageManager::Language::Russian, std::nullopt, R"({"Locations":{"LocationLevelIndex":"x"}})"),
            -1);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("chapters.ru.json"), std::string::npos) << log.Lines()[0];
}

TEST(LevelManagerKindTest, FileOfAnotherKindGivesNoChaptersAndOneLine) {
  struct Case {
    const char* text;
    int chapters;
    const char* said;
  };
  // The first three texts give no collection at all. The last is a proper chapter file with an
  // empty list: it loads with 0 chapters and is still reported.
  const Case cases[] = {
      {R"({"FirstLevels":[],"SecondLevels":[]})", -1, "looks like a level pool file"},
      {R"({"words":[{"word":"cat","defenition":"a pet"}]})", -1, "looks like a word database"},
      {R"([1,2,3])", -1, "not an object"},
      {R"({"Locations":[]})", 0, "has no chapters"},
  };
  for (const Case& c : cases) {
    ChapterLoad run;
    engine::LogCapture log;
    EXPECT_EQ(run.Load(LanguageManager::Language::English, std::string(c.text), std::nullopt), c.chapters) << c.text;
    ASSERT_EQ(log.Lines().size(), 1u) << c.text;
    EXPECT_NE(log.Lines()[0].find("chapters.en.json"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(c.said), std::string::npos) << log.Lines()[0];
  }
}

TEST_F(LevelManagerTest, LevelsTheGameCannotPlayAreLeftOutWithOneLine) {
  // Chapter 0 keeps its good level; the empty level and the one with a 50-letter word go.
  const std::string good = R"({"MaxLetterCount":5,"Letters":["c","a","t","s","h"],"words":[{"word":"cat"},)"
                           R"({"word":"act"},{"word":"hat"}]})";
  // Chapter 0 gets the empty level first and the good one second; chapter 1 gets only the level
  // with the 50-letter word.
  const std::string text = R"({"Locations":[{"LocationLevelIndex":0,"Levels":[{"MaxLetterCount":5,"words":[]},)" + good +
                           R"(]},{"LocationLevelIndex":1,"Levels":[{"MaxLetterCount":5,"Letters":["c","a","t","s","h"],)"
                           R"("words":[{"word":"cat"},{"word":"act"},{"word":")" + std::string(50, 'a') + R"("}]}]}]})";
  engine::LogCapture log;
  ASSERT_EQ(Load(LanguageManager::Language::English, text, std::nullopt), 2);
  const auto& chapters = levels->CurrentLocationCollections()->Locations;
  ASSERT_EQ(chapters[0]->Levels.size(), 1u);
  // The good level was second in the file and moves to index 0 once the empty one is dropped.
  EXPECT_EQ(chapters[0]->Levels[0]->words[0]->word, "cat");
  // A chapter that loses its last level stays in the list, so the positions of the chapters do not
  // shift.
  EXPECT_TRUE(chapters[1]->Levels.empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  // Both dropped levels share one line, which gives the total and details of the first. Levels are
  // counted from 1 there: the empty level at index 0 is called level 1.
  EXPECT_NE(log.Lines()[0].find("2 levels"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("chapter 0, level 1: it has 0 words"), std::string::npos) << log.Lines()[0];
}

TEST_F(LevelManagerTest, WithoutALanguageManagerNothingLoads) {
  engine::LogCapture log;
  // Both files are supplied, so the missing manager is the only thing that can stop the load.
  // Unlike a missing file, this is reported.
  EXPECT_EQ(Load(std::nullopt, ChapterFile(1), ChapterFile(1)), -1);
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
