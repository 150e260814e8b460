// WordBaseManager's dictionary import: the parsing lives in DictionaryImporter; this file runs it
// as the component's timed routine and keeps its result.

#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "tools/dictionary/ClearExtraSpaces.h"
#include "tools/dictionary/DictionaryWordBase.h"
#include "tools/levels/WordBaseManager.h"

namespace tools {

void WordBaseManager::Split() {
  split_.Stop();
  split_ = StartRoutine(SplitAsync());
}

engine::Task WordBaseManager::SplitAsync() {
  co_await engine::NextFrame{};
  if (!WordBaseToDevelop) co_return;
  wordsList.clear();
  dataBaseText_.reset();

  importer_.Import(engine::text::ToUtf16(*WordBaseToDevelop), ImportProgress);
  data::WordBaseManagerDataBase base = DictionaryWordBase::FromEntries(importer_.Accepted());
  wordsList = base.words;
  if (!wordsList.empty()) dataBaseText_ = engine::ToJsonText(base, JsonIndent);
}

std::string WordBaseManager::ClearExtraSpaces(std::string_view origin) {
  return engine::text::ToUtf8(tools::ClearExtraSpaces(engine::text::ToUtf16(origin)));
}

}  // namespace tools
