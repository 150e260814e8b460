#pragma once
// Which operations of two draw lists stand for each other: the shortest run of removals and
// insertions that turns one list into the other. A frame usually differs from the last in a few
// places (a letter appears, a line gains points, a colour changes), so the parts between them
// are matched and only what changed needs drawing again, even when the lists differ in length.

#include "platform/raster/DrawList.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine::raster {

// Operations [beforeBegin, beforeEnd) of the old list were replaced by [afterBegin, afterEnd) of
// the new one; either range may be empty. Between hunks the lists hold equal operations.
struct DrawListHunk {
  std::size_t beforeBegin = 0;
  std::size_t beforeEnd = 0;
  std::size_t afterBegin = 0;
  std::size_t afterEnd = 0;
};

class DrawListMatch {
 public:
  // The hunks, in list order, as few operations as possible taken out and put in; nullopt when
  // more than mostEdits would be (finding them costs time in proportion to their number).
  static std::optional<std::vector<DrawListHunk>> Hunks(const DrawList& before, const DrawList& after,
                                                         std::size_t mostEdits);
};

}  // namespace engine::raster
