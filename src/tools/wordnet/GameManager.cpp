#include "tools/wordnet/GameManager.h"

#include "data/GameManagerDataBase.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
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
  std::size_t done = 0;

  std::vector<SynsetList> nouns;
  std::vector<SynsetList> adjectives;
  nouns.reserve(nounLemmas.size());
  adjectives.reserve(adjectiveLemmas.size());
  for (PartOfSpeech pos : wordnet::kAllPartsOfSpeech) {
    std::vector<SynsetList>* target = pos == PartOfSpeech::Noun        ? &nouns
                                      : pos == PartOfSpeech::Adjective ? &adjectives
                                                                       : nullptr;
    if (target == nullptr) continue;
    for (std::string_view lemma : groups[wordnet::PartOfSpeechIndex(pos)]) {
      target->push_back(reader_->GetSynSets(lemma));
      if (Progress && (++done % 4096 == 0 || done == total)) Progress(done, total);
    }
  }
  nounText_ = CreateLocalDataBase(nouns);
  adjectiveText_ = CreateLocalDataBase(adjectives);
}

std::string GameManager::CreateLocalDataBase(const std::vector<SynsetList>& wordItems) {
  std::vector<wordnet::PickedWord> picked = wordnet::WordPicker::Pick(wordItems);
  if (picked.empty()) return {};
  data::GameManagerDataBase database;
  database.words.reserve(picked.size());
  for (const wordnet::PickedWord& pick : picked) {
    database.words.push_back(std::make_shared<data::GameManagerSerializedWord>(data::GameManagerSerializedWord{
        std::string(pick.word), std::string(pick.synset->gloss),
        std::string(wordnet::PartOfSpeechName(pick.synset->pos))}));
  }
  std::string text = engine::ToJsonText(database);
  if (text.empty()) return {};
  engine::KeyValueStore* store = Store != nullptr ? Store : engine::KeyValueStore::Current();
  if (store == nullptr) {
    engine::Log::Write("No store available");
    storeFailed_ = true;
  } else if (!store->Set(kDataBaseKey, text)) {
    storeFailed_ = true;
  }
  return text;
}

bool GameManager::IsWordIsDigit(const wordnet::Synset* synset) { return wordnet::WordPicker::IsWordIsDigit(synset); }

}  // namespace tools
