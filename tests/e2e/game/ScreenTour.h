#pragma once
// A walk through every screen a new player meets, on the shipped chapter file, from a fresh
// profile: both questionnaire popups, the main menu, settings and quit popups, the chapters and
// level menus, the three tutorial steps, a level mid-trace, the hint and main-menu popups, the
// level-complete popup, a level of each ring size and the chapter-complete popup. At each stop,
// settled, it hands the session to a visitor, which may look but should leave the screen as found.

#include <functional>
#include <string>
#include <vector>

#include "PlaySession.h"

class ScreenTour {
 public:
  using Visit = std::function<void(PlaySession& game, const std::string& stop)>;

  // Walks in language ("en" or "ru") with the store at storeFile (which must not exist yet) and
  // extra arguments for the game.
  static void Walk(const std::string& language, const std::filesystem::path& storeFile,
                   const std::vector<std::string>& extraArguments, const Visit& visit);

  // Traces the word of the card in view and lets the match run out.
  static void FindCurrentWord(PlaySession& game);
  // Runs frames until the state answers true to done, at most limit frames; false if it never did.
  static bool FramesUntil(PlaySession& game, const std::function<bool(const nlohmann::ordered_json&)>& done,
                          int limit = 600);
};
