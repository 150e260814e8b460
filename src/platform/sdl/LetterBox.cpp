/*
 * Works out one scale and offset when built, which both conversions then share, so they undo each
 * other.
 */
#include "platform/sdl/LetterBox.h"

#include "platform/core/DesignCanvas.h"

#include <algorithm>

namespace engine::sdl {

// Sizes of at least 1 keep the scale above zero, since WindowToDesign divides by it. For a 1080 x
// 1920 canvas in a 1080 x 1080 window the scale is 0.5625 and the canvas 607.5 wide, leaving
// offsetX_ at 236.25.
LetterBox::LetterBox(int windowWidth, int windowHeight)
    : windowWidth_(std::max(1, windowWidth)), windowHeight_(std::max(1, windowHeight)) {
  scale_ = std::min(static_cast<float>(windowWidth_) / DesignCanvas::Width(), static_cast<float>(windowHeight_) / DesignCanvas::Height());
  offsetX_ = (static_cast<float>(windowWidth_) - DesignCanvas::Width() * scale_) * 0.5f;
  offsetY_ = (static_cast<float>(windowHeight_) - DesignCanvas::Height() * scale_) * 0.5f;
}

DesignPoint LetterBox::WindowToDesign(float windowX, float windowY) const {
  return DesignPoint{(windowX - offsetX_) / scale_, (windowY - offsetY_) / scale_};
}

DesignPoint LetterBox::DesignToWindow(float designX, float designY) const {
  return DesignPoint{offsetX_ + designX * scale_, offsetY_ + designY * scale_};
}

DesignPoint LetterBox::NormalisedToDesign(float nx, float ny) const {
  return WindowToDesign(nx * static_cast<float>(windowWidth_), ny * static_cast<float>(windowHeight_));
}

bool LetterBox::InsideCanvas(DesignPoint design) const {
  // The right and bottom edges are outside, so neighbouring pixels are never both counted at the
  // border.
  return design.x >= 0.0f && design.y >= 0.0f && design.x < DesignCanvas::Width() && design.y < DesignCanvas::Height();
}

}  // namespace engine::sdl
