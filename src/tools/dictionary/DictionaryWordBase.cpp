#include "tools/dictionary/DictionaryWordBase.h"

#include <memory>

#include "tools/common/ParallelRanges.h"

namespace tools {

namespace {

// Makes the records of entries in parallel, each from its own entry alone; text(field) gives
// the record its copy of an entry's field, or the field itself.
template <class Entries, class Text>
data::WordBaseManagerDataBase MakeRecords(Entries& entries, const Text& text) {
  data::WordBaseManagerDataBase base;
  base.words.resize(entries.size());
  constexpr std::size_t kRecordsPerThread = 4096;
  ParallelRanges(entries.size(), kRecordsPerThread, [&](std::size_t, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      auto& entry = entries[i];
      auto record = std::make_shared<data::SerializedWord>();
      record->word = text(entry.word);
      record->defenition = text(entry.defenition);
      record->partOfSpeech = text(entry.partOfSpeech);
      record->activatedTips = {};
      record->wordPassed = false;
      base.words[i] = std::move(record);
    }
  });
  return base;
}

}  // namespace

data::WordBaseManagerDataBase DictionaryWordBase::FromEntries(const std::vector<AcceptedEntry>& entries) {
  return MakeRecords(entries, [](const std::string& field) { return field; });
}

data::WordBaseManagerDataBase DictionaryWordBase::FromEntries(std::vector<AcceptedEntry>&& entries) {
  data::WordBaseManagerDataBase base = MakeRecords(entries, [](std::string& field) { return std::move(field); });
  std::vector<AcceptedEntry>().swap(entries);
  return base;
}

}  // namespace tools
