#include "tools/wordnet/GameManager.h"

#include <thread>

#include "platform/base/Log.h"
#include "tools/wordnet/DataBaseText.h"
#include "tools/wordnet/WordCheck.h"
#include "tools/wordnet/WordPicker.h"

namespace tools {

using wordnet::PartOfSpeech;

GameManager::GameManager(const GameManager& other)
    : engine::ComponentOf<GameManager>(other),
      DataObjects(other.DataObjects),
      WordToCheck(other.WordToCheck),
      Store(other.Store),
      Progress(other.Progress) {}

void GameManager::Start() {
  reader_ = std::make_shared<wordnet::WordNetEngine>();
  // The sources are handed over as they are: the published files are plain ASCII already.
  for (const DataObject& object : DataObjects) {
    if (object.data == nullptr) continue;
    if (object.DataType == DataType::index) {
      reader_->AddIndexSource(object.data, object.PartOfSpeechType);
    } else {
      reader_->AddDataSource(object.data, object.PartOfSpeechType);
    }
  }
  loadError_ = reader_->Load();
  if (loadError_) engine::Log::Write("WordNet not loaded: " + loadError_->Text());
}

void GameManager::Update() {
  if (reader_ && reader_->IsLoaded()) loaded_ = true;
}

void GameManager::CheckWord() {
  if (WordToCheck.empty() || !reader_) return;
  (void)wordnet::WordCheck::Ask(*reader_, WordToCheck);
}

void GameManager::SetWord() {
  if (!reader_ || !reader_->IsLoaded()) return;
  storeFailed_ = false;
  const auto& groups = reader_->AllWords();
  const auto& nounLemmas = groups[wordnet::PartOfSpeechIndex(PartOfSpeech::Noun)];
  const auto& adjectiveLemmas = groups[wordnet::PartOfSpeechIndex(PartOfSpeech::Adjective)];
  const std::size_t total = nounLemmas.size() + adjectiveLemmas.size();

  // The adjective run replaces the noun run's text whenever it picked anything, so only the
  // text that would be left is written. It is made first and written on its own thread while
  // the larger noun text is made: the store's syncs then cost no time of their own.
  adjectiveText_ = wordnet::DataBaseText::OfLemmas(*reader_, adjectiveLemmas);
  if (Progress) Progress(adjectiveLemmas.size(), total);
  {
    std::jthread storing;
    if (!DeferStore && !adjectiveText_.empty()) storing = std::jthread([this] { StoreDataBaseText(adjectiveText_); });
    nounText_ = wordnet::DataBaseText::OfLemmas(*reader_, nounLemmas);
    if (Progress) Progress(total, total);
    if (!DeferStore && adjectiveText_.empty() && !nounText_.empty()) StoreDataBaseText(nounText_);
  }
}

void GameManager::StoreLastDataBase() {
  storeFailed_ = false;
  const std::string& text = adjectiveText_.empty() ? nounText_ : adjectiveText_;
  if (!text.empty()) StoreDataBaseText(text);
}

std::string GameManager::CreateLocalDataBase(const std::vector<SynsetList>& wordItems) {
  std::string text = DataBaseTextOf(wordItems);
  if (!text.empty()) StoreDataBaseText(text);
  return text;
}

std::string GameManager::DataBaseTextOf(const std::vector<SynsetList>& wordItems) {
  return wordnet::DataBaseText::OfPicks(wordnet::WordPicker::Pick(wordItems));
}

void GameManager::StoreDataBaseText(const std::string& text) {
  engine::KeyValueStore* store = Store != nullptr ? Store : engine::KeyValueStore::Current();
  if (store == nullptr) {
    engine::Log::Write("No store available");
    storeFailed_ = true;
  } else if (!store->Set(kDataBaseKey, text)) {
    storeFailed_ = true;
  }
}

bool GameManager::IsWordIsDigit(const wordnet::Synset* synset) { return wordnet::WordPicker::IsWordIsDigit(synset); }

}  // namespace tools
