#pragma once
// Scratch space for drawing several overlapping shapes as one: for each pixel of a box, the
// largest coverage any of the shapes gives it, which shape that was and how far along it, and
// the runs of pixels the shapes touched, so reading it back costs what the shapes cover. Taking the largest coverage instead of
// blending each shape in turn keeps a translucent line as even where its pieces overlap as
// along them.

#include <SDL2/SDL_rect.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::raster {

class CoverageMask {
 public:
  // Shapes one mask tells apart.
  static constexpr std::uint32_t kMaxShapes = 1u << 14;

  // A pixel's entry: coverage and position along the shape in 0..256, and the shape's number.
  // Coverage is the highest field, so the larger of two entries is the better covered one.
  static std::uint32_t Pack(std::uint32_t coverage, std::uint32_t shape, std::uint32_t along) {
    return coverage << 23 | shape << 9 | along;
  }
  static std::uint32_t Coverage(std::uint32_t entry) { return entry >> 23; }
  static std::uint32_t Shape(std::uint32_t entry) { return (entry >> 9) & (kMaxShapes - 1); }
  static std::uint32_t Along(std::uint32_t entry) { return entry & 0x1FFu; }

  // Starts over on box (target pixels, non-empty): every entry empty.
  void Reset(SDL_Rect box);
  SDL_Rect Box() const { return box_; }

  // Pixels [x0, x1) of row y.
  struct Run {
    int y, x0, x1;
  };

  // Keeps entry at (x, y) (inside the box) if it is larger than what is there; the pixel must
  // lie in a run given to Touch.
  void Mark(int x, int y, std::uint32_t entry) {
    std::uint32_t& at = entries_[Index(x, y)];
    at = std::max(at, entry);
  }
  // Notes that pixels [x0, x1) of row y may hold entries.
  void Touch(int y, int x0, int x1) {
    if (x0 < x1) runs_.push_back(Run{y, x0, x1});
  }
  // Mark for each pixel [x0, x1) of row y, touched.
  void MarkRun(int y, int x0, int x1, std::uint32_t entry) {
    if (x0 >= x1) return;
    std::uint32_t* at = Entries(y, x0);
    for (int i = 0; i < x1 - x0; ++i) at[i] = std::max(at[i], entry);
    Touch(y, x0, x1);
  }

  // Every run touched since Reset (they may overlap), and the entries of a row from x on.
  // Whoever reads the entries leaves them empty (0) for the next Reset.
  const std::vector<Run>& Runs() const { return runs_; }
  std::uint32_t* Entries(int y, int x) { return &entries_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - box_.y) * static_cast<std::size_t>(box_.w) + static_cast<std::size_t>(x - box_.x);
  }

  SDL_Rect box_{0, 0, 0, 0};
  std::vector<std::uint32_t> entries_;
  std::vector<Run> runs_;
};

}  // namespace engine::raster
