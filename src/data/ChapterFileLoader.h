#pragma once
// Reads a chapter file for the game. A file that does not parse, or is of another kind (a pool
// file, a word database), gives no chapters; levels the game cannot play are left out and the
// rest is kept. Whatever went wrong is said in one line, for the caller to log.

#include <memory>
#include <string>
#include <string_view>

#include "data/LocationCollection.h"

namespace data {

struct LoadedChapters {
  std::shared_ptr<LocationCollection> chapters;  // null when the file gives none
  std::string problem;                           // empty when the file was fine
};

class ChapterFileLoader {
 public:
  // name is what the line calls the file.
  static LoadedChapters Load(std::string_view name, std::string_view text);
  // Takes out of chapters every level PlayableLevel refuses; the number taken out, and in
  // firstFault where the first one was and why.
  static std::size_t LeaveOutUnplayable(LocationCollection& chapters, std::string& firstFault);
};

}  // namespace data
