// WordBaseManager's dictionary import: the parsing lives in DictionaryImporter; this file runs it
// as the component's timed routine and keeps its result.

#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "tools/common/HugePages.h"
#include "tools/common/WordDataBaseText.h"
#include "tools/dictionary/ClearExtraSpaces.h"
#include "tools/dictionary/DictionaryTextDecoder.h"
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

  textProblem_.reset();

  // A clean text is imported as it stands, each entry decoded as it is parsed; anything else
  // is refused when asked, and otherwise still imports, broken bytes read as U+FFFD.
  DictionaryTextDecoder::Problem problem;
  if (DictionaryTextDecoder::Check(*WordBaseToDevelop, problem)) {
    DictionaryImporter::Progress progress = ImportProgress;
    if (DropTextAfterImport) {
      // Entries copy what they keep as they are read: the text behind the import is let go.
      progress = [this](std::size_t done, std::size_t total) {
        ReleasePages(WordBaseToDevelop->data(), done);
        if (ImportProgress) ImportProgress(done, total);
      };
    }
    importer_.ImportChecked(*WordBaseToDevelop, progress);
  } else if (RefuseBrokenText) {
    importer_ = DictionaryImporter{};
    textProblem_ = std::move(problem);
    co_return;
  } else {
    importer_.Import(engine::text::ToUtf16(*WordBaseToDevelop), ImportProgress);
  }
  // The entries hold their own copies of what they took from the text.
  if (DropTextAfterImport) std::optional<std::string>().swap(WordBaseToDevelop);
  data::WordBaseManagerDataBase base = DictionaryWordBase::FromEntries(importer_.TakeAccepted());
  if (!base.words.empty() && HoldDataBaseText) {
    // Room for the whole text up front (the characters, each record's keys, punctuation and
    // indentation, a little for escapes), so tens of megabytes are not copied as it grows.
    std::size_t characters = 0;
    for (const auto& word : base.words) characters += word->word.size() + word->defenition.size() + word->partOfSpeech.size();
    const std::size_t frame = 96 + (JsonIndent > 0 ? static_cast<std::size_t>(JsonIndent) * 24 : 0);
    std::string json;
    json.reserve(characters + characters / 32 + base.words.size() * frame + 64);
    AdviseHugePages(json.data(), json.capacity());
    // Records are written on several threads side by side; the text is the same. Appending
    // never refuses a piece, so the writing cannot fail.
    static_cast<void>(WriteWordDataBaseText(base, JsonIndent, [&json](std::string_view piece) {
      json.append(piece);
      return true;
    }));
    dataBaseText_ = std::move(json);
  }
  // The list takes the records themselves: a copy of the pointers would be megabytes more.
  wordsList = std::move(base.words);
}

bool WordBaseManager::WriteDataBaseText(const std::function<bool(std::string_view piece)>& write) {
  // The records are lent to a database for the writing and taken back, not copied.
  data::WordBaseManagerDataBase base;
  base.words = std::move(wordsList);
  const bool written = WriteWordDataBaseText(base, JsonIndent, write);
  wordsList = std::move(base.words);
  return written;
}

std::shared_ptr<const void> WordBaseManager::TakeImportResults() {
  struct ImportResults {
    DictionaryImporter importer;
    std::vector<std::shared_ptr<data::SerializedWord>> words;
    std::optional<std::string> text;
    std::optional<std::string> dictionary;
  };
  auto results = std::make_shared<ImportResults>(ImportResults{std::move(importer_), std::move(wordsList),
                                                               std::move(dataBaseText_), std::move(WordBaseToDevelop)});
  importer_ = DictionaryImporter{};
  wordsList.clear();
  dataBaseText_.reset();
  WordBaseToDevelop.reset();
  return results;
}

std::string WordBaseManager::ClearExtraSpaces(std::string_view origin) {
  return engine::text::ToUtf8(tools::ClearExtraSpaces(engine::text::ToUtf16(origin)));
}

}  // namespace tools
