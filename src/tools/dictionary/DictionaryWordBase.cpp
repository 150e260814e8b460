#include "tools/dictionary/DictionaryWordBase.h"

#include <memory>

#include "tools/common/ParallelRanges.h"

namespace tools {

data::WordBaseManagerDataBase DictionaryWordBase::FromEntries(const AcceptedEntries& entries) {
  // In parallel, each record made from its own entry alone.
  data::WordBaseManagerDataBase base;
  base.words.resize(entries.size());
  constexpr std::size_t kRecordsPerThread = 4096;
  ParallelRanges(entries.size(), kRecordsPerThread, [&](std::size_t, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      auto record = std::make_shared<data::SerializedWord>();
      record->word = entries[i].word;
      record->defenition = entries[i].defenition;
      record->partOfSpeech = entries[i].partOfSpeech;
      base.words[i] = std::move(record);
    }
  });
  return base;
}

data::WordBaseManagerDataBase DictionaryWordBase::FromEntries(AcceptedEntries&& entries) {
  // One by one on this thread, each entry let go as its record is made: the records then take
  // the memory the entries give back (memory freed on one thread is not handed to another's).
  data::WordBaseManagerDataBase base;
  base.words.reserve(entries.size());
  while (!entries.empty()) {
    AcceptedEntry& entry = entries.front();
    auto record = std::make_shared<data::SerializedWord>();
    record->word = std::move(entry.word);
    record->defenition = std::move(entry.defenition);
    record->partOfSpeech = entry.partOfSpeech;
    base.words.push_back(std::move(record));
    entries.pop_front();
  }
  return base;
}

}  // namespace tools
