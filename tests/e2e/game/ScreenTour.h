#pragma once
// A walk through every screen a new player meets, on the shipped chapter file, from a fresh
// profile: both questionnaire popups, the main menu, settings and quit popups, the chapters and
// level menus, the three tutorial steps, a level mid-trace, the hint and main-menu popups, the
// level-complete popup with the level's words, a level of each ring size, the chapter-complete
// popup and the Words screen, empty and filled. At each stop,
// settled, it hands the session to a visitor, which may look but should leave the screen as found.

#include <functional>
#include <string>
#include <vector>

#include "PlaySession.h"

class ScreenTour {
 public:
  using Visit = std::function<void(PlaySession& game, const std::string& stop)>;

  // Walks in language ("en" or "ru") with the store at storeFile (which must not exist yet) and
  // extra arguments for the game; a text size toggle ("TextSize150", say) is chosen and applied
  // in the settings popup, so every stop after it shows that size.
  static void Walk(const std::string& language, const std::filesystem::path& storeFile,
                   const std::vector<std::string>& extraArguments, const Visit& visit,
                   const std::string& textSize = {});

  // Traces the word of the card in view and lets the match run out.
  static void FindCurrentWord(PlaySession& game);
  // Runs frames until the state answers true to done, at most limit frames; false if it never did.
  static bool FramesUntil(PlaySession& game, const std::function<bool(const nlohmann::ordered_json&)>& done,
                          int limit = 600);
};
