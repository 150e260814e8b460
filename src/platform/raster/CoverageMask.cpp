#include "platform/raster/CoverageMask.h"

namespace engine::raster {

void CoverageMask::Reset(SDL_Rect box) {
  box_ = box;
  // Whoever read the last box left every entry it touched empty again; only the size changes.
  const std::size_t size = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
  if (entries_.size() < size) entries_.assign(size, 0u);
  runs_.clear();
}

}  // namespace engine::raster
