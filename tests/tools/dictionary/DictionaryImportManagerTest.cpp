/*
 * Drives the dictionary import as a component in a simulated world. Split only starts the work;
 * the words and the database text appear once the world has made its next step, so each test sets
 * the text, calls Split, steps and then looks. The tests also fix what happens to an earlier
 * result when there is no text, when nothing is kept and when Split is called twice.
 */
#include "tools/dictionary/DictionaryImportManager.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace tools {
namespace {

// A title and two entries, each entry opened by a blank line and two spaces. The three spaces in
// the last one must shrink to one in the definition.
const std::string kText = "СЛОВАРЬ\r\n\r\n  КОТ м. Домашний зверь, ловящий мышей.\r\n\r\n  ЛЕС м. Много   деревьев вместе.";

class DictionaryImportManagerTest : public testing::Test {
 protected:
  // Declared before manager_, whose initializer creates its object in this world; members are
  // initialized in order of declaration.
  engine::World world_{engine::World::ClockKind::Simulated};
  engine::Ref<DictionaryImportManager> manager_ =
      world_.CreateObject("DictionaryImportManager")->AddComponent<DictionaryImportManager>();
};

TEST_F(DictionaryImportManagerTest, SplitImportsInTheFrameAfterItStarts) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  // Before the step the run is only pending: no words, and no text rather than an empty one.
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
  EXPECT_EQ(manager_->DataBaseText()->rfind(R"({"words":[{"word":"кот",)", 0), 0u) << *manager_->DataBaseText();
}

TEST_F(DictionaryImportManagerTest, WithoutTextTheLastResultStays) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  world_.Step();
  // No text at all, unlike a text without usable entries: the two words and the database of the
  // first run stay.
  manager_->WordBaseToDevelop.reset();
  manager_->Split();
  world_.Step();
  EXPECT_EQ(manager_->WordsList().size(), 2u);
  EXPECT_TRUE(manager_->DataBaseText().has_value());
}

TEST_F(DictionaryImportManagerTest, AnImportThatKeepsNothingWritesNoDatabase) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  world_.Step();
  // "несов." is no known marker, so nothing is accepted. The first run's result must not linger:
  // the list empties and the text is unset.
  manager_->WordBaseToDevelop = "ГЛАГОЛ несов. Делать.";
  manager_->Split();
  world_.Step();
  EXPECT_TRUE(manager_->WordsList().empty());
  EXPECT_FALSE(manager_->DataBaseText().has_value());
}

TEST_F(DictionaryImportManagerTest, SplitAgainRestartsTheWait) {
  manager_->WordBaseToDevelop = kText;
  manager_->Split();
  manager_->Split();
  world_.Step();
  EXPECT_FALSE(manager_->SplitRunning());
  // Two words, not four: the second call replaces the pending run, and one step still completes
  // it.
  EXPECT_EQ(manager_->WordsList().size(), 2u);
}

TEST(DictionaryImportManagerClearExtraSpacesTest, WorksOnUtf8Text) {
  EXPECT_EQ(DictionaryImportManager::ClearExtraSpaces("  два   пробела "), " два пробела ");
}

}  // namespace
}  // namespace tools
