#pragma once
// The WordNet database builder. Before its first frame it loads the reader from its data
// objects; SetWord walks the reader's nouns and adjectives, picks one usable word per lemma
// and stores the database as JSON under "DataBase": the adjectives', which replace the nouns'
// whenever there are any, so only that text is written. It keeps the two texts too, so a
// caller can save both.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/store/KeyValueStore.h"
#include "tools/wordnet/TextSource.h"
#include "tools/wordnet/WordNetEngine.h"

namespace tools {

class GameManager : public engine::ComponentOf<GameManager> {
 public:
  enum class DataType { data = 0, index = 1 };

  struct DataObject {
    std::shared_ptr<const wordnet::TextSource> data;
    wordnet::PartOfSpeech PartOfSpeechType = wordnet::PartOfSpeech::Noun;
    GameManager::DataType DataType = GameManager::DataType::data;
  };

  using SynsetList = std::vector<const wordnet::Synset*>;

  static constexpr const char* kDataBaseKey = "DataBase";

  GameManager() = default;
  // A copy takes the settings; it makes and loads its own reader before its first frame.
  GameManager(const GameManager& other);

  // The WordNet files to load, in order.
  std::vector<DataObject> DataObjects;
  // The word CheckWord looks up.
  std::string WordToCheck;
  // Where "DataBase" is stored; null means the process-wide store.
  engine::KeyValueStore* Store = nullptr;
  // SetWord makes the texts but leaves storing to StoreLastDataBase (a tool that must write its
  // files first, so that a failed run leaves the store as it was).
  bool DeferStore = false;
  // Told how many lemmas of the walk are done, for a progress bar; may be empty.
  std::function<void(std::size_t done, std::size_t total)> Progress;

  // True from the first frame in which the reader reports that it is loaded.
  bool Loaded() const { return loaded_; }

  // Makes the reader and loads it from DataObjects.
  void Start() override;
  // Notices that the reader has loaded.
  void Update() override;

  // Asks the reader about WordToCheck (nothing when it is empty); the answers are not kept.
  void CheckWord();
  // Builds and stores the noun database, then the adjective database; nothing before loading.
  void SetWord();
  // Picks one record per lemma of wordItems and stores the database when it has any; returns
  // the stored JSON text, empty when nothing was picked.
  std::string CreateLocalDataBase(const std::vector<SynsetList>& wordItems);
  // False for an absent synset; true when one of its words reads as a 32-bit integer above 0.
  static bool IsWordIsDigit(const wordnet::Synset* synset);

  // The reader once made (null before the first frame).
  const wordnet::WordNetEngine* Reader() const { return reader_.get(); }
  // The same, shared: a tool keeps the loaded reader past the component to spare freeing it at exit.
  std::shared_ptr<const wordnet::WordNetEngine> SharedReader() const { return reader_; }
  // Why loading failed, when it did.
  const std::optional<wordnet::WordNetError>& LoadError() const { return loadError_; }
  // The texts of the last SetWord's two runs (empty when a run picked nothing).
  const std::string& NounDataBaseText() const { return nounText_; }
  const std::string& AdjectiveDataBaseText() const { return adjectiveText_; }
  // True when a store write of the last SetWord (or a lone CreateLocalDataBase) failed; logged.
  bool StoreFailed() const { return storeFailed_; }
  // Stores what the last SetWord left as "DataBase" (the adjective text when it has any, else
  // the noun text); nothing when both are empty.
  void StoreLastDataBase();

 private:
  // The database text of one run's picks; empty when nothing was picked.
  static std::string DataBaseTextOf(const std::vector<SynsetList>& wordItems);
  // Stores text under "DataBase"; a failure is logged and noted in StoreFailed.
  void StoreDataBaseText(const std::string& text);

  std::shared_ptr<wordnet::WordNetEngine> reader_;
  std::optional<wordnet::WordNetError> loadError_;
  bool loaded_ = false;
  bool storeFailed_ = false;
  std::string nounText_;
  std::string adjectiveText_;
};

}  // namespace tools
