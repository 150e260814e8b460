/*
 * Walks the whole game once in a fixed order, from the first questions to the end of the first
 * chapter, and calls visit at each stop so that the caller can check what is on screen. Each tap
 * relies on the screen that the step before it left open, so stops cannot be reordered freely, and
 * the store must not hold answered questions yet. ExpectAt confirms many of the stops before visit
 * sees them.
 */
#include "ScreenTour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using Json = nlohmann::ordered_json;

const std::string kShippedChapters = std::string(GLOSSRING_SOURCE_DIR) + "/content/chapters.";

// Levels of the first shipped chapter whose rings hold 6, 7 and 8 letters (level 1 holds 5).
constexpr int kRingSizeLevels[] = {2, 5, 8};

void Settle(PlaySession& game) { game.Do("advance 1"); }

// The stop reached is the one meant: this screen, with this popup (or none) over it.
void ExpectAt(PlaySession& game, const char* screen, const char* popup) {
  // A null screen or popup stands for none: the screen must then be JSON null and the popup list
  // an empty array. A popup that is named must be the only one open.
  const Json state = game.Do("state");
  EXPECT_EQ(state["screen"], screen == nullptr ? Json(nullptr) : Json(screen));
  EXPECT_EQ(state["popups"], popup == nullptr ? Json::array() : Json::array({popup}));
}

}  // namespace

// The state is tested before a frame is run, so a condition that already holds costs no frame. The
// result is false once limit frames have passed without it.
bool ScreenTour::FramesUntil(PlaySession& game, const std::function<bool(const Json&)>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done(game.Do("state"))) return true;
    game.Do("frames 1");
  }
  return false;
}

void ScreenTour::FindCurrentWord(PlaySession& game) {
  const Json play = game.Play();
  ASSERT_TRUE(play.is_object());
  // The answer is read from the card in view, so the walk works in any language. The three seconds
  // let the bar move on before the next call reads it.
  game.Trace(play["cards"][play["current"].get<std::size_t>()]["word"]);
  game.Do("advance 3");
}

void ScreenTour::Walk(const std::string& language, const std::filesystem::path& storeFile,
                      const std::vector<std::string>& extraArguments, const Visit& visit,
                      const std::string& textSize) {
  std::vector<std::string> arguments{"--language", language, "--chapters", kShippedChapters + language + ".json"};
  // The caller's arguments come after the language and the chapter file.
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  PlaySession game(storeFile, arguments);
  game.Do("advance 0.5");
  visit(game, "gender question");
  game.Do("tap feamle");
  visit(game, "gender question, answered");
  game.Do("tap GenderNextButton");
  game.Do("advance 0.5");
  ExpectAt(game, nullptr, "AgePopup");
  visit(game, "age question");
  game.Do("tap twentyfiveThirtyfour");
  game.Do("tap AgeNextButton");
  Settle(game);
  ExpectAt(game, "MainMenu", nullptr);
  visit(game, "main menu");
  game.Do("tap SettingsButton");
  Settle(game);
  ExpectAt(game, "MainMenu", "SettingsPopup");
  visit(game, "settings popup");
  // The size is chosen this early so that the stops after it are seen with that text size. Without
  // one, the popup is closed unchanged.
  if (textSize.empty()) {
    game.Do("back");
  } else {
    game.Do("tap " + textSize);
    game.Do("tap ApplyButton");
  }
  Settle(game);
  game.Do("tap JournalButton");
  Settle(game);
  ExpectAt(game, "Journal", nullptr);
  visit(game, "words screen, empty");
  game.Do("back");
  Settle(game);
  game.Do("tap QuitButton");
  Settle(game);
  ExpectAt(game, "MainMenu", "QuitPopup");
  visit(game, "quit popup");
  game.Do("tap QuitNoButton");
  Settle(game);
  game.Do("tap PlayButton");
  Settle(game);
  ExpectAt(game, "LocationsMenu", nullptr);
  visit(game, "chapters menu");
  game.Do("tap ChapterButton1");
  Settle(game);
  ExpectAt(game, "LocationMenu", nullptr);
  visit(game, "level menu");

  game.Do("tap LevelButton1");
  FramesUntil(game, [](const Json& s) { return s["tutorial"]["item"] == "DefenitionBar"; });
  game.Do("frames 15");
  visit(game, "tutorial step 1");
  // The swipe and the trace are sent only once the tutorial allows them, so each wait has to come
  // before its input.
  FramesUntil(game, [](const Json& s) { return s["tutorial"]["allowSwipe"] == true; });
  game.Do("drag DefenitionBar -400 0");
  FramesUntil(game, [](const Json& s) { return s["tutorial"]["allowLine"] == true; });
  visit(game, "tutorial step 2");
  FindCurrentWord(game);
  FramesUntil(game, [](const Json& s) { return s["tutorial"]["allowTip"] == true; });
  visit(game, "tutorial step 3");
  game.Do("tap HintButton");
  Settle(game);
  ExpectAt(game, "Play", "BuyTipPopup");
  visit(game, "hint popup");
  game.Do("tap HintNoButton");
  Settle(game);
  const Json play = game.Play();
  const std::string first = play["cards"][play["current"].get<std::size_t>()]["word"];
  // Takes the first two letters: two bytes of a Latin word, such as ca from cat, or four when the
  // first byte's high bit marks two-byte letters. The finger stays down so that the visit sees an
  // unfinished trace.
  game.Trace(first.substr(0, first.size() > 2 && (first[0] & 0x80) ? 4 : 2), false);
  visit(game, "play screen mid-trace");
  // Lifts the finger that the trace left pressed, before the menu button is tapped.
  game.Do("up @Letter0");
  Settle(game);
  game.Do("tap MenuButton");
  Settle(game);
  ExpectAt(game, "Play", "MainMenuPopup");
  visit(game, "main-menu popup");
  game.Do("tap MainMenuNoButton");
  Settle(game);
  ExpectAt(game, "Play", nullptr);
  visit(game, "play screen at rest");

  // The tutorial has already found one word, so the popup opens before three rounds are used up.
  // Checking for it first keeps the loop from tracing on a finished level.
  for (int word = 0; word < 3 && game.Do("state")["popups"].empty(); ++word) FindCurrentWord(game);
  Settle(game);
  ExpectAt(game, "Play", "LevelCompletePopup");
  visit(game, "level-complete popup");
  game.Do("tap LevelWordsButton");
  Settle(game);
  visit(game, "the level's words");
  game.Do("tap LevelWordsCloseButton");
  Settle(game);

  // The rest of the chapter through the next-level button, so its last word opens the
  // chapter-complete popup.
  for (int level = 2; level <= 9; ++level) {
    game.Do("tap NextLevelButton");
    game.Do("advance 1.5");
    // Only levels 2, 5 and 8 are visited, one for each further ring size. The others are played
    // just to reach the chapter's end.
    if (std::find(std::begin(kRingSizeLevels), std::end(kRingSizeLevels), level) != std::end(kRingSizeLevels)) {
      visit(game, "play screen, ring of level " + std::to_string(level));
    }
    for (int word = 0; word < 3 && game.Do("state")["popups"].empty(); ++word) FindCurrentWord(game);
  }
  Settle(game);
  ExpectAt(game, "Play", "LocationCompletePopup");
  visit(game, "chapter-complete popup");
  game.Do("tap LocationCompleteLevelsButton");
  Settle(game);
  game.Do("tap JournalButton");
  Settle(game);
  ExpectAt(game, "Journal", nullptr);
  visit(game, "words screen");
  EXPECT_EQ(game.Quit(), 0);
}
