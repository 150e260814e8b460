/*
 * Drives the dictionary import of WordBaseManager on a simulated clock. A test sets
 * WordBaseToDevelop, calls Split, which only starts the work, and steps the world once to let the
 * import run. The results are then read from WordsList, DataBaseText and TextProblem. Several
 * tests run more than one import on the same component to show which earlier results are kept and
 * which are cleared.
 */
#include "tools/levels/WordBaseManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/WordBaseManagerDataBase.h"
#include "platform/core/World.h"

namespace tools {
namespace {

const std::string kText = "СЛОВАРЬ\r\n\r\n  КОТ м. Домашний зверь, ловящий мышей.\r\n\r\n  ЛЕС м. Много   деревьев вместе.";

class WordBaseManagerImportTest : public testing::Test {
 protected:
  engine::World world_{engine::World::ClockKind::Simulated};
  // Created inside world_, so it has to be declared after it.
  engine::Ref<WordBaseManager> manager_ =
      world_.CreateObject("WordBaseManager")->AddComponent<WordBaseManager>();
};

TEST_F(WordBaseManagerImportTest, SplitImportsInTheFrameAfterItStarts) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  EXPECT_TRUE(manager_->SplitRunning());
  EXPECT_TRUE(manager_->WordsList().empty());
  EXPECT_FALSE(manager_->DataBaseText().has_value());

  world_.Step();
  EXPECT_FALSE(manager_->SplitRunning());
  ASSERT_EQ(manager_->WordsList().size(), 2u);
  EXPECT_EQ(manager_->WordsList()[1]->word, "лес");
  EXPECT_EQ(manager_->WordsList()[1]->defenition, "Много деревьев вместе.");
  EXPECT_TRUE(manager_->WordsList()[1]->activatedTips.empty());
  EXPECT_FALSE(manager_->WordsList()[1]->wordPassed);
  ASSERT_TRUE(manager_->DataBaseText().has_value());
  // rfind with position 0 can match only at the start of the text, which makes this a prefix
  // check.
  EXPECT_EQ(manager_->DataBaseText()->rfind(R"({"words":[{"word":"кот",)", 0), 0u) << *manager_->DataBaseText();
}

TEST_F(WordBaseManagerImportTest, WithoutTextTheLastResultStays) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  world_.Step();
  // Having no text at all differs from having text without usable entries: here the two records
  // and the database text of the first import survive the second Split.
  manager_->WordBaseToDevelop.reset();
  manager_->Split();
  world_.Step();
  EXPECT_EQ(manager_->WordsList().size(), 2u);
  EXPECT_TRUE(manager_->DataBaseText().has_value());
}

TEST_F(WordBaseManagerImportTest, AnImportThatKeepsNothingWritesNoDatabase) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  world_.Step();
  // This text yields no record, and the import still replaces the earlier result: the two words
  // and the database text from the first run are gone.
  manager_->WordBaseToDevelop = "ГЛАГОЛ несов. Делать.";
  manager_->Split();
  world_.Step();
  EXPECT_TRUE(manager_->WordsList().empty());
  EXPECT_FALSE(manager_->DataBaseText().has_value());
}

TEST_F(WordBaseManagerImportTest, SplitAgainRestartsTheWait) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  // The second call comes while the first is still waiting. One frame is enough to finish, and the
  // list holds two words, not four.
  manager_->Split();
  world_.Step();
  EXPECT_FALSE(manager_->SplitRunning());
  EXPECT_EQ(manager_->WordsList().size(), 2u);
}

// One component serves both tools: an import started while a generation runs leaves that run
// going, and the imported records feed the next generation.
TEST_F(WordBaseManagerImportTest, ImportAndGenerationShareTheComponentWithoutStoppingEachOther) {
  // КОТ, ТОК and КТО use the same three letters, so the generation at the end can put all three
  // into a single level.
  manager_->WordBaseToDevelop =
      "\r\n\r\n  КОТ м. Домашний зверь, ловящий мышей.\r\n\r\n  ТОК м. Движение зарядов в проводе."
      "\r\n\r\n  КТО м. Вопрос о человеке, любом.";
  manager_->WordDataBase = std::make_shared<data::WordBaseManagerDataBase>();
  manager_->WordDataBase->words = {std::make_shared<data::SerializedWord>()};
  manager_->WordDataBase->words[0]->word = "tea";
  manager_->WordDataBase->words[0]->defenition = "a hot drink";
  manager_->GenerateLevels();
  // Started while the generation is pending. The single step below has to complete both, which
  // works because the generation has just one seed.
  manager_->Split();
  world_.Step();
  EXPECT_FALSE(manager_->SplitRunning());
  EXPECT_EQ(manager_->WordsList().size(), 3u);
  EXPECT_TRUE(manager_->PoolFileText().has_value()) << "the one-seed generation finished in the same frame";

  manager_->WordDataBase->words = manager_->WordsList();
  manager_->GenerateLevels();
  world_.StepFrames(3);
  EXPECT_FALSE(manager_->GenerationRunning());
  // Lists of levels are kept between generations, so a count of one also shows that the lone word
  // "tea" made no level.
  ASSERT_EQ(manager_->Generator().Levels(0).size(), 1u);
  // The lists hold shared pointers, which compare by address: the level must refer to the imported
  // records themselves, in the same order, not to equal copies.
  EXPECT_EQ(manager_->Generator().Levels(0)[0]->words, manager_->WordsList());
}

// A bare LF (a file saved on another system, say): imported as well as it goes, unless the
// caller asks for the text to be refused, when nothing is imported and the break is reported.
TEST_F(WordBaseManagerImportTest, BrokenTextImportsUnlessRefusedThenSaysWhere) {
  const std::string broken = kText + "\r\n\r\n  ДОМ м. Жилое здание.\nДа.";
  manager_->WordBaseToDevelop = broken;
  manager_->Split();
  world_.Step();
  EXPECT_FALSE(manager_->TextProblem().has_value());
  EXPECT_EQ(manager_->WordsList().size(), 3u);

  // The same text is now refused as a whole: the three words of the previous import are cleared,
  // and no entry is listed as skipped because none was looked at.
  manager_->RefuseBrokenText = true;
  manager_->Split();
  world_.Step();
  EXPECT_TRUE(manager_->WordsList().empty());
  EXPECT_FALSE(manager_->DataBaseText().has_value());
  EXPECT_TRUE(manager_->Importer().Skipped().empty());
  ASSERT_TRUE(manager_->TextProblem().has_value());
  EXPECT_EQ(manager_->TextProblem()->line, 7);
  EXPECT_NE(manager_->TextProblem()->what.find("LF without CR"), std::string::npos) << manager_->TextProblem()->what;

  // Refusal is still switched on, but this text has proper line ends, so the import goes through
  // and the old problem is cleared.
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  world_.Step();
  EXPECT_FALSE(manager_->TextProblem().has_value());
  EXPECT_EQ(manager_->WordsList().size(), 2u);
}

TEST(WordBaseManagerClearExtraSpacesTest, WorksOnUtf8Text) {
  // Runs of spaces shrink to one at the edges as well; the text is not trimmed.
  EXPECT_EQ(WordBaseManager::ClearExtraSpaces("  два   пробела "), " два пробела ");
}

}  // namespace
}  // namespace tools
