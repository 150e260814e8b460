#include "tools/dictionary/DictionaryWordBase.h"

#include <memory>

#include "platform/base/Text.h"
#include "tools/common/ParallelRanges.h"

namespace tools {

data::WordBaseManagerDataBase DictionaryWordBase::FromEntries(const std::vector<DictionaryEntry>& entries) {
  data::WordBaseManagerDataBase base;
  base.words.resize(entries.size());
  // Each record is made from its own entry alone, so ranges of them are made side by side.
  constexpr std::size_t kRecordsPerThread = 4096;
  ParallelRanges(entries.size(), kRecordsPerThread, [&](std::size_t, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      const DictionaryEntry& entry = entries[i];
      auto record = std::make_shared<data::SerializedWord>();
      record->word = engine::text::ToUtf8(entry.word);
      record->defenition = engine::text::ToUtf8(entry.defenition);
      record->partOfSpeech = engine::text::ToUtf8(entry.partOfSpeech);
      record->activatedTips = {};
      record->wordPassed = false;
      base.words[i] = std::move(record);
    }
  });
  return base;
}

}  // namespace tools
