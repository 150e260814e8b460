#pragma once
// Keeps a label's text inside its box: whenever the text changes, the font size starts at the
// largest size and shrinks step by step down to the smallest; a text that still does not fit
// loses words from its end behind an ellipsis, as the last resort. Lines wrap by words.

#include <string>

#include "platform/core/ComponentOf.h"

namespace engine {

class Text;

class TextFit : public ComponentOf<TextFit> {
 public:
  float MaxSize = 52.0f;
  float MinSize = 36.0f;
  float Step = 2.0f;
  // The share of the box's height the text may fill (below 1 leaves room for fonts that set
  // lines a little taller than the measure).
  float Room = 1.0f;

  // Fits the label on this object now (the frame step does it when the text changed).
  void Fit();

  void Update() override;

 private:
  std::string fitted_;
  std::string fittedFont_;
  bool hasFitted_ = false;
};

}  // namespace engine
