/*
 * Each import replaces the last one's results: the text goes to UTF-16, accepted entries become
 * shared records, and those become JSON.
 */
#include "tools/dictionary/DictionaryImportManager.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "tools/dictionary/ClearExtraSpaces.h"
#include "tools/dictionary/DictionaryWordBase.h"

namespace tools {

void DictionaryImportManager::Split() {
  split_.Stop();
  split_ = StartRoutine(SplitAsync());
}

engine::Task DictionaryImportManager::SplitAsync() {
  co_await engine::NextFrame{};
  // Checked after the wait and before the clearing, so without a text the previous results stay.
  if (!WordBaseToDevelop) co_return;
  wordsList.clear();
  dataBaseText_.reset();

  importer_.Import(engine::text::ToUtf16(*WordBaseToDevelop), ImportProgress);
  data::WordBaseManagerDataBase base = DictionaryWordBase::FromEntries(importer_.Accepted());
  // Copies only the pointers: wordsList and base share the same records.
  wordsList = base.words;
  if (!wordsList.empty()) dataBaseText_ = engine::ToJsonText(base, JsonIndent);
}

std::string DictionaryImportManager::ClearExtraSpaces(std::string_view origin) {
  return engine::text::ToUtf8(tools::ClearExtraSpaces(engine::text::ToUtf16(origin)));
}

}  // namespace tools
