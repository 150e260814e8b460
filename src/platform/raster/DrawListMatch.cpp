#include "platform/raster/DrawListMatch.h"

#include <algorithm>
#include <utility>

namespace engine::raster {

std::optional<std::vector<DrawListHunk>> DrawListMatch::Hunks(const DrawList& before, const DrawList& after,
                                                               std::size_t mostEdits) {
  // The common head and tail are matched outright; most frames differ only in between.
  const std::size_t n = before.size();
  const std::size_t m = after.size();
  std::size_t head = 0;
  while (head < n && head < m && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && before[n - 1 - tail] == after[m - 1 - tail]) ++tail;
  const std::size_t a0 = head;
  const std::size_t b0 = head;
  const int rows = static_cast<int>(n - tail - head);
  const int columns = static_cast<int>(m - tail - head);
  std::vector<DrawListHunk> hunks;
  if (rows == 0 && columns == 0) return hunks;
  if (static_cast<std::size_t>(std::max(rows, columns)) - static_cast<std::size_t>(std::min(rows, columns)) > mostEdits) {
    return std::nullopt;
  }
  if (rows == 0 || columns == 0) {
    if (static_cast<std::size_t>(rows + columns) > mostEdits) return std::nullopt;
    hunks.push_back({a0, n - tail, b0, m - tail});
    return hunks;
  }

  // The middle by the greedy shortest-edit search: furthest[k] is how far into the old middle a
  // path with d edits reaches on diagonal k (old index minus new index). Each round starts from
  // the last one's values on diagonals -d-1 .. d+1, kept one round after another to walk the path
  // back.
  const int most = static_cast<int>(std::min<std::size_t>(mostEdits, static_cast<std::size_t>(rows + columns)));
  const int offset = most + 1;
  std::vector<int> furthest(static_cast<std::size_t>(2 * most + 3), 0);
  std::vector<int> kept;
  const auto now = [&](int k) -> int& { return furthest[static_cast<std::size_t>(k + offset)]; };
  const auto then = [&](int d, int k) { return kept[static_cast<std::size_t>(d * d + 2 * d + k + d + 1)]; };
  // Whether the path on diagonal k after d edits came down from diagonal k + 1 (an insertion)
  // rather than across from k - 1 (a removal).
  const auto fromAbove = [](int k, int d, int left, int right) { return k == -d || (k != d && left < right); };
  int edits = -1;
  for (int d = 0; d <= most && edits < 0; ++d) {
    for (int k = -d - 1; k <= d + 1; ++k) kept.push_back(now(k));
    for (int k = -d; k <= d; k += 2) {
      int x = fromAbove(k, d, now(k - 1), now(k + 1)) ? now(k + 1) : now(k - 1) + 1;
      int y = x - k;
      while (x < rows && y < columns && before[a0 + static_cast<std::size_t>(x)] == after[b0 + static_cast<std::size_t>(y)]) {
        ++x;
        ++y;
      }
      now(k) = x;
      if (x >= rows && y >= columns) {
        edits = d;
        break;
      }
    }
  }
  if (edits < 0) return std::nullopt;

  // Walked back, the path's diagonal steps are the matched pairs, last first.
  std::vector<std::pair<int, int>> matched;
  int x = rows;
  int y = columns;
  for (int d = edits; d >= 0; --d) {
    const int k = x - y;
    const int previousK = fromAbove(k, d, then(d, k - 1), then(d, k + 1)) ? k + 1 : k - 1;
    const int previousX = then(d, previousK);
    const int previousY = previousX - previousK;
    while (x > previousX && y > previousY) matched.emplace_back(--x, --y);
    x = previousX;
    y = previousY;
  }
  int i = 0;
  int j = 0;
  const auto addGap = [&](int toI, int toJ) {
    if (toI > i || toJ > j) {
      hunks.push_back({a0 + static_cast<std::size_t>(i), a0 + static_cast<std::size_t>(toI),
                       b0 + static_cast<std::size_t>(j), b0 + static_cast<std::size_t>(toJ)});
    }
  };
  for (auto pair = matched.rbegin(); pair != matched.rend(); ++pair) {
    addGap(pair->first, pair->second);
    i = pair->first + 1;
    j = pair->second + 1;
  }
  addGap(rows, columns);
  return hunks;
}

}  // namespace engine::raster
