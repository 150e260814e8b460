#pragma once
// The check every screen's labels must pass: asked through the driver at the 540x960 and the
// 1080x1920 window, each label's text lies inside its box, is large enough to read, is not cut
// short, and draws every glyph from its own font. Definition cards may end in an ellipsis as
// their last resort.

#include <string>

#include "PlaySession.h"

class LabelCheck {
 public:
  // Adds a test failure, naming stop, for every label of the frame on screen that does not fit.
  static void ExpectLabelsFit(PlaySession& game, const std::string& stop);
};
