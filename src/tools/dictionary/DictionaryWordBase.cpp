#include "tools/dictionary/DictionaryWordBase.h"

#include <memory>

#include "platform/base/Text.h"

namespace tools {

data::WordBaseManagerDataBase DictionaryWordBase::FromEntries(const std::vector<DictionaryEntry>& entries) {
  data::WordBaseManagerDataBase base;
  base.words.reserve(entries.size());
  for (const DictionaryEntry& entry : entries) {
    auto record = std::make_shared<data::SerializedWord>();
    record->word = engine::text::ToUtf8(entry.word);
    record->defenition = engine::text::ToUtf8(entry.defenition);
    record->partOfSpeech = engine::text::ToUtf8(entry.partOfSpeech);
    record->activatedTips = {};
    record->wordPassed = false;
    base.words.push_back(std::move(record));
  }
  return base;
}

}  // namespace tools
