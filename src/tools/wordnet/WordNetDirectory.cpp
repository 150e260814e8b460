/*
 * Opens each part of speech's data and index files and registers them with a reader, stopping at
 * the first failure.
 */
#include "tools/wordnet/WordNetDirectory.h"

namespace tools::wordnet {

std::optional<WordNetError> WordNetDirectory::AddSources(const std::string& dir, WordNetEngine& reader) {
  for (PartOfSpeech pos : kAllPartsOfSpeech) {
    std::string suffix(PartOfSpeechFileSuffix(pos));
    auto data = TextSource::FromFile(dir + "/data." + suffix);
    if (!data.source) return data.error;
    auto index = TextSource::FromFile(dir + "/index." + suffix);
    if (!index.source) return index.error;
    // Both files are open by now, so a part is registered as a pair or not at all; parts
    // registered before a failure stay in the reader.
    reader.AddDataSource(std::move(data.source), pos);
    reader.AddIndexSource(std::move(index.source), pos);
  }
  return std::nullopt;
}

std::optional<WordNetError> WordNetDirectory::Load(const std::string& dir, WordNetEngine& reader) {
  if (auto error = AddSources(dir, reader)) return error;
  return reader.Load();
}

}  // namespace tools::wordnet
