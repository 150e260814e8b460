#pragma once
// The browser run: the scene on the page's canvas, one frame of the world per animation frame
// once a 60 Hz step is due (the same frame order and step as the desktop window), touch and mouse
// through SDL, the browser's back button as the back key, the store made durable in IndexedDB
// after every write, and the driver answering through a function of the page. Driven (the page
// asks for it), the world runs on the simulated clock and moves only through driver commands.

#include "platform/run/RunSettings.h"

namespace engine::web {

class WebRun {
 public:
  // Starts the page's frame loop and returns to the browser, leaving the game running.
  static int Run(const engine::run::RunSettings& settings);
};

}  // namespace engine::web
