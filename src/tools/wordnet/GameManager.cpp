#include "tools/wordnet/GameManager.h"

#include <string_view>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "tools/common/ParallelRanges.h"
#include "tools/wordnet/WordCheck.h"
#include "tools/wordnet/WordPicker.h"

namespace tools {
namespace {

// The database as views into the reader's text, written with the keys and order of
// data::GameManagerDataBase (which reads it back): the glosses run to 11 MB, and copying them
// into records only to write them out again is the larger part of the build's cost.
struct PickedRecord {
  std::string_view word;
  std::string_view defenition;
  std::string_view partOfSpeech;
};
ENGINE_RECORD(PickedRecord, word, defenition, partOfSpeech)

struct PickedDataBase {
  std::vector<PickedRecord> words;
};
ENGINE_RECORD(PickedDataBase, words)

// Room for the whole text: the characters themselves, each record's keys and punctuation, and
// a little for escaped quotes, so the text is written without growing.
std::size_t TextSizeEstimate(const PickedDataBase& database) {
  constexpr std::size_t kRecordFrame = sizeof(R"({"word":"","defenition":"","partOfSpeech":""},)");
  std::size_t characters = 0;
  for (const PickedRecord& record : database.words) {
    characters += record.word.size() + record.defenition.size() + record.partOfSpeech.size();
  }
  return characters + characters / 32 + database.words.size() * kRecordFrame + 16;
}

}  // namespace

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
    // Each lemma's lookup reads the loaded reader only, so ranges of lemmas are looked up side
    // by side, each into its own places of the list.
    const auto& lemmas = groups[wordnet::PartOfSpeechIndex(pos)];
    target->resize(lemmas.size());
    constexpr std::size_t kLemmasPerThread = 8192;
    ParallelRanges(lemmas.size(), kLemmasPerThread, [&](std::size_t, std::size_t first, std::size_t last) {
      for (std::size_t i = first; i < last; ++i) (*target)[i] = reader_->GetSynSets(lemmas[i]);
    });
    done += lemmas.size();
    if (Progress) Progress(done, total);
  }
  nounText_ = DataBaseTextOf(nouns);
  adjectiveText_ = DataBaseTextOf(adjectives);
  // The adjective run replaces the noun run's text whenever it picked anything, so only the
  // text that would be left is written: the noun text (11 MB) went to disk only to be replaced.
  const std::string& last = adjectiveText_.empty() ? nounText_ : adjectiveText_;
  if (!last.empty()) StoreDataBaseText(last);
}

std::string GameManager::CreateLocalDataBase(const std::vector<SynsetList>& wordItems) {
  std::string text = DataBaseTextOf(wordItems);
  if (!text.empty()) StoreDataBaseText(text);
  return text;
}

std::string GameManager::DataBaseTextOf(const std::vector<SynsetList>& wordItems) {
  std::vector<wordnet::PickedWord> picked = wordnet::WordPicker::Pick(wordItems);
  if (picked.empty()) return {};
  PickedDataBase database;
  database.words.reserve(picked.size());
  for (const wordnet::PickedWord& pick : picked) {
    database.words.push_back({pick.word, pick.synset->gloss, wordnet::PartOfSpeechName(pick.synset->pos)});
  }
  std::string text;
  text.reserve(TextSizeEstimate(database));
  engine::AppendJsonText(text, database);
  return text;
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
