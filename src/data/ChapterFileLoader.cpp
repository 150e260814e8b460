/*
 * Takes file text through parsing, a kind check, conversion to records and a filter for unplayable
 * levels. A failure in the first three stages returns with chapters still null and the reason in
 * problem. Left-out levels set problem as well, but the remaining chapters are still returned, so
 * a filled problem alone does not mean there is nothing to play.
 */
#include "data/ChapterFileLoader.h"

#include "data/FileKind.h"
#include "data/PlayableLevel.h"
#include "platform/base/Json.h"

namespace data {

// Compacts each level list in place: kept trails i, so survivors keep their order and resize cuts
// off the tail. From A, bad, C the third entry moves to slot 1 and the list ends with size 2.
std::size_t ChapterFileLoader::LeaveOutUnplayable(LocationCollection& chapters, std::string& firstFault) {
  std::size_t leftOut = 0;
  for (const auto& chapter : chapters.Locations) {
    if (!chapter) continue;
    auto& levels = chapter->Levels;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      std::optional<std::string> fault =
          levels[i] ? PlayableLevel::Fault(*levels[i]) : std::optional<std::string>("it is empty");
      if (!fault) {
        levels[kept++] = levels[i];
        continue;
      }
      // The old count is compared, so only the first fault over all chapters is recorded. The
      // level number is its 1-based position before anything was removed.
      if (leftOut++ == 0) {
        firstFault = "chapter " + std::to_string(chapter->LocationLevelIndex) + ", level " + std::to_string(i + 1) +
                     ": " + *fault;
      }
    }
    levels.resize(kept);
  }
  return leftOut;
}

LoadedChapters ChapterFileLoader::Load(std::string_view name, std::string_view text) {
  LoadedChapters loaded;
  const std::string file = "Chapter file " + std::string(name);
  engine::Result<engine::Json> json = engine::ParseJson(text);
  if (!json.ok()) {
    const engine::JsonError& error = json.error();
    loaded.problem = file + " is unreadable at line " + std::to_string(error.line) + ", column " +
                     std::to_string(error.column) + ": " + error.message;
    return loaded;
  }
  // Has to precede the conversion, which would accept a file of another kind as one with empty
  // lists.
  if (std::optional<std::string> wrong = FileKindCheck::WrongKind(json.value(), FileKind::ChapterFile)) {
    loaded.problem = file + " is " + *wrong;
    return loaded;
  }
  engine::Result<LocationCollection> parsed = engine::FromJsonValue<LocationCollection>(json.value());
  if (!parsed.ok()) {
    loaded.problem = file + " is not a chapter file: " + parsed.error().message;
    return loaded;
  }
  loaded.chapters = std::make_shared<LocationCollection>(std::move(parsed).value());
  if (loaded.chapters->Locations.empty()) {
    loaded.problem = file + " has no chapters";
    return loaded;
  }
  std::string firstFault;
  if (const std::size_t leftOut = LeaveOutUnplayable(*loaded.chapters, firstFault)) {
    loaded.problem = file + ": " + std::to_string(leftOut) + (leftOut == 1 ? " level" : " levels") +
                     " the game cannot play left out (first: " + firstFault + ")";
  }
  return loaded;
}

}  // namespace data
