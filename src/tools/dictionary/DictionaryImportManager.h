#pragma once
// The dictionary import as a development component: given the dictionary text as a text asset,
// Split() runs the import as a timed routine that waits one frame and then reads the whole text
// within that frame, leaving the accepted play records and the word database JSON behind.
// glossring-tools runs it on the simulated clock; a scene may bind Split to a control.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/SerializedWord.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Routine.h"
#include "tools/dictionary/DictionaryImporter.h"

namespace tools {

class DictionaryImportManager : public engine::ComponentOf<DictionaryImportManager> {
 public:
  // --- set in the scene ---
  std::optional<std::string> WordBaseToDevelop;  // the dictionary text, UTF-8; absent: nothing to do
  int JsonIndent = -1;                            // -1: one line; otherwise spaces per level
  DictionaryImporter::Progress ImportProgress;    // told how far the import has read, may be empty

  // Starts SplitAsync (a running one is stopped first).
  void Split();
  // The timed routine: waits for the next frame, then imports WordBaseToDevelop in that frame.
  engine::Task SplitAsync();
  // origin with every run of two or more spaces shortened to one (UTF-8 in and out).
  static std::string ClearExtraSpaces(std::string_view origin);

  bool SplitRunning() const { return split_.IsRunning(); }
  // Accepted records of the last import that had a text, in text order.
  const std::vector<std::shared_ptr<data::SerializedWord>>& WordsList() const { return wordsList; }
  // Word database JSON of the last import; absent when it accepted nothing.
  const std::optional<std::string>& DataBaseText() const { return dataBaseText_; }
  // Details of the last import (skipped entries with line and reason).
  const DictionaryImporter& Importer() const { return importer_; }

 private:
  std::vector<std::shared_ptr<data::SerializedWord>> wordsList;
  std::optional<std::string> dataBaseText_;
  DictionaryImporter importer_;
  engine::RoutineHandle split_;
};

}  // namespace tools
