// The builder as a component on the simulated clock: loading before the first frame, the
// stored "DataBase" after a build (adjectives replace nouns), and what is left alone when
// nothing can be built.

#include <gtest/gtest.h>

#include <string>

#include "data/GameManagerDataBase.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "tools/wordnet/GameManager.h"

namespace tools {
namespace {

using wordnet::PartOfSpeech;

// Each test gets a new world and an empty store in memory, so nothing stored by one build can be
// seen by another test.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { store_ = engine::KeyValueStore::OpenInMemory(); }

  // Adds two sources for each part of speech, the data file and the index file, from the small
  // test dictionary. With an empty list the builder has no sources at all. The builder gets only a
  // plain pointer to the store, which the fixture owns.
  engine::Ref<GameManager> MakeBuilder(std::initializer_list<PartOfSpeech> parts) {
    auto builder = world_.CreateObject("GameManager")->AddComponent<GameManager>();
    for (PartOfSpeech pos : parts) {
      std::string suffix(wordnet::PartOfSpeechFileSuffix(pos));
      for (auto type : {GameManager::DataType::data, GameManager::DataType::index}) {
        std::string path = std::string(GLOSSRING_TEST_DATA_DIR) + "/tiny/" +
                           (type == GameManager::DataType::data ? "data." : "index.") + suffix;
        auto opened = wordnet::TextSource::FromFile(path);
        EXPECT_TRUE(opened.source) << opened.error.Text();
        builder->DataObjects.push_back({opened.source, pos, type});
      }
    }
    builder->Store = store_.get();
    return builder;
  }

  // Reads back what the store holds as "word/partOfSpeech" in stored order. A key that was never
  // set gives an empty list, so a test that expects records fails on the comparison.
  std::vector<std::string> StoredRecords() {
    std::vector<std::string> records;
    auto text = store_->Get(GameManager::kDataBaseKey);
    if (!text) return records;
    auto database = engine::FromJson<data::GameManagerDataBase>(*text);
    EXPECT_TRUE(database.ok());
    for (const auto& word : database.value().words) records.push_back(word->word + "/" + word->partOfSpeech);
    return records;
  }

  // Frames pass only when a test steps the world, which lets a test look at the builder before it
  // has loaded.
  engine::World world_{engine::World::ClockKind::Simulated};
  std::unique_ptr<engine::KeyValueStore> store_;
};

// SetWord is called too early on purpose: without a reader it must return and leave the key unset.
// A single step is then enough to load, and later frames do not undo it.
TEST_F(GameManagerTest, LoadsBeforeTheFirstFrameAndReportsItInThatFrame) {
  auto builder = MakeBuilder({PartOfSpeech::Noun});
  EXPECT_FALSE(builder->Loaded());
  EXPECT_EQ(builder->Reader(), nullptr);
  builder->SetWord();  // before loading: nothing happens
  EXPECT_FALSE(store_->Has(GameManager::kDataBaseKey));

  world_.Step();
  EXPECT_TRUE(builder->Loaded());
  world_.StepFrames(3);
  EXPECT_TRUE(builder->Loaded());
}

// Both runs write to the same key and the adjectives come last, so only they can be read back from
// the store. Verb and adverb files are given too but add no records. A word may occur more than
// once, as big does here.
TEST_F(GameManagerTest, TheAdjectiveRunReplacesTheStoredNounRun) {
  auto builder = MakeBuilder({PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb});
  world_.Step();
  builder->SetWord();
  EXPECT_FALSE(builder->StoreFailed());
  EXPECT_EQ(StoredRecords(), (std::vector<std::string>{"tiny/Adjective", "big/Adjective", "big/Adjective",
                                                        "small/Adjective", "small/Adjective", "tiny/Adjective"}));
  // The noun run is kept as text; its first record is written exactly in the builder's form.
  const std::string& nouns = builder->NounDataBaseText();
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // text begins without looking through the rest.
  EXPECT_EQ(nouns.rfind("{\"words\":[{\"word\":\"animal\",\"defenition\":\"a living organism; it moves of its own "
                        "accord\",\"partOfSpeech\":\"Noun\"},{\"word\":\"bark\",",
                        0),
            0u)
      << nouns.substr(0, 200);
  // Both texts are exactly what the database record writes for itself, so nothing of the
  // builder's form can drift from the record's.
  for (const std::string* text : {&nouns, &builder->AdjectiveDataBaseText()}) {
    auto database = engine::FromJson<data::GameManagerDataBase>(*text);
    ASSERT_TRUE(database.ok()) << database.error().ToString();
    EXPECT_EQ(engine::ToJsonText(database.value()), *text);
  }
}

// With no adjective to store, the second run must not write an empty result over the nouns.
TEST_F(GameManagerTest, WithOnlyNounFilesTheNounRunStaysStored) {
  auto builder = MakeBuilder({PartOfSpeech::Noun});
  world_.Step();
  builder->SetWord();
  auto records = StoredRecords();
  ASSERT_EQ(records.size(), 15u);
  EXPECT_EQ(records.front(), "animal/Noun");
  EXPECT_TRUE(builder->AdjectiveDataBaseText().empty());
  // Rebuilding starts from scratch rather than appending.
  builder->SetWord();
  // Appending would give 30 records here.
  EXPECT_EQ(StoredRecords().size(), 15u);
}

// Having no files still counts as loaded, so SetWord gets past the loading check and it is the
// empty result that must not reach the store. CreateLocalDataBase called directly follows the same
// rule: it returns empty text and writes nothing.
TEST_F(GameManagerTest, NothingPickedLeavesTheEarlierValue) {
  EXPECT_TRUE(store_->Set(GameManager::kDataBaseKey, "earlier"));
  auto builder = MakeBuilder({});
  world_.Step();
  ASSERT_TRUE(builder->Loaded());
  builder->SetWord();
  EXPECT_EQ(store_->Get(GameManager::kDataBaseKey), "earlier");
  EXPECT_TRUE(builder->CreateLocalDataBase({{}, {}}).empty());
  EXPECT_EQ(store_->Get(GameManager::kDataBaseKey), "earlier");
}

TEST_F(GameManagerTest, ABrokenFileIsLoggedAndNothingLoads) {
  engine::LogCapture log;
  auto builder = world_.CreateObject("GameManager")->AddComponent<GameManager>();
  builder->Store = store_.get();
  builder->DataObjects.push_back(
      {wordnet::TextSource::FromText("data.noun", "00000000 03 n 01 entity 0 000 no gloss\n"), PartOfSpeech::Noun,
       GameManager::DataType::data});
  world_.StepFrames(2);
  EXPECT_FALSE(builder->Loaded());
  ASSERT_TRUE(builder->LoadError());
  EXPECT_EQ(builder->LoadError()->line, 1u);
  EXPECT_TRUE(log.Contains("data.noun:1:"));
  builder->SetWord();
  EXPECT_FALSE(store_->Has(GameManager::kDataBaseKey));
}

// Looking up a word is for inspection only: even with a reader and a word set, the stored key
// stays untouched.
TEST_F(GameManagerTest, CheckWordNeedsAWordAndKeepsNothing) {
  auto builder = MakeBuilder({PartOfSpeech::Noun});
  builder->CheckWord();  // no reader yet, no word: nothing to do
  world_.Step();
  builder->WordToCheck = "dog";
  builder->CheckWord();
  EXPECT_FALSE(store_->Has(GameManager::kDataBaseKey));
}

// The check is static and takes a pointer, so it needs no world or loaded files, and a null synset
// counts as not a number.
TEST_F(GameManagerTest, NumberSynsetsAreRecognisedThroughTheBuilder) {
  const std::string_view words[] = {"three", "3"};
  wordnet::Synset number;
  number.words = words;
  EXPECT_TRUE(GameManager::IsWordIsDigit(&number));
  EXPECT_FALSE(GameManager::IsWordIsDigit(nullptr));
}

}  // namespace
}  // namespace tools
