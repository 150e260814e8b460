#pragma once
// Fits the design canvas into a window of any size: uniform scale, centred,
// bars on the sides that do not fit. Converts window pixels to design pixels and back, so the
// same scene renders at any window size and mouse or touch positions land on what was drawn.

namespace engine::sdl {

struct DesignPoint {
  float x = 0.0f;
  float y = 0.0f;
};

class LetterBox {
 public:

  // A window of width x height pixels; non-positive sizes count as one pixel.
  LetterBox(int windowWidth, int windowHeight);

  float Scale() const { return scale_; }
  // Top-left corner of the canvas inside the window, in window pixels.
  float OffsetX() const { return offsetX_; }
  float OffsetY() const { return offsetY_; }
  int WindowWidth() const { return windowWidth_; }
  int WindowHeight() const { return windowHeight_; }

  // Window pixel -> design pixel (may lie outside the canvas when on a bar).
  DesignPoint WindowToDesign(float windowX, float windowY) const;
  // Design pixel -> window pixel.
  DesignPoint DesignToWindow(float designX, float designY) const;
  // Normalised touch position (0..1 of the window) -> design pixel.
  DesignPoint NormalisedToDesign(float nx, float ny) const;
  bool InsideCanvas(DesignPoint design) const;

 private:
  int windowWidth_;
  int windowHeight_;
  float scale_;
  float offsetX_;
  float offsetY_;
};

}  // namespace engine::sdl
