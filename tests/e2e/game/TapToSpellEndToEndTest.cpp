// Tap to spell, driven headless through the built game: the switch stored on Apply only, taps
// that spell, match and refuse words as traces do, the last tile taken off by tapping it again,
// a press off the ring ending the attempt, and tracing still at hand.
#include <gtest/gtest.h>

#include "PlaySession.h"
#include "support/ScratchDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

// Each test stores a profile, starts a game on the fixture chapter and reads the play state
// between single presses. The open attempt is followed through its trace, the slots of the card in
// view and the lineIsDrawing and matching flags. What must outlast the popup or the match is read
// from the stored profile instead.
const std::vector<std::string> kPlayChapter{"--chapters", std::string(GLOSSRING_TEST_DATA_DIR) + "/play-chapter.json"};

// A profile from before tap to spell existed, or one with it switched on.
std::string Profile(bool tapToSpell) {
  Json player{{"Coins", 450},        {"MusicVolume", 1}, {"SoundVolume", 1}, {"gender", "male"},
              {"age", "belowEighteen"}, {"tutorialWatched", true}};
  // Switched off means the key is absent, not false, so the game has to supply the default itself.
  if (tapToSpell) player["tapToSpell"] = true;
  return player.dump();
}

// Holds the scratch store and the helpers. GoogleTest builds a new fixture for each test, so no
// profile passes from one to the next.
class TapToSpellEndToEndTest : public testing::Test {
 protected:
  // The profile is written before the process starts, so the game finds it at start-up. Each call
  // replaces the stored player.
  std::unique_ptr<PlaySession> Open(bool tapToSpell) {
    PlaySession::StoreProfile(folder_.Path() / "store.sqlite", Profile(tapToSpell));
    auto session = std::make_unique<PlaySession>(folder_.Path() / "store.sqlite", kPlayChapter);
    session->Do("frames 2");
    return session;
  }
  // The card in view, from a fresh snapshot; call it again after a press, since an earlier result
  // does not change.
  static Json Card(PlaySession& game) {
    const Json play = game.Play();
    return play["cards"][play["current"].get<std::size_t>()];
  }
  // The driver answers with the profile as a string, hence the second parse.
  static Json Stored(PlaySession& game) { return Json::parse(game.Do("stored Player")["value"].get<std::string>()); }

  testsupport::ScratchDirectory folder_{"glossring-tap"};
};

TEST_F(TapToSpellEndToEndTest, TheSwitchIsStoredOnApplyAndAnOlderProfileReadsItOff) {
  auto game = Open(false);
  game->Do("tap SettingsButton");
  game->Do("advance 0.5");
  EXPECT_EQ(game->Do("objects").dump().find("TapToSpellToggle") != std::string::npos, true);
  game->Do("tap TapToSpellToggle");
  game->Do("tap SettingsCloseButton");
  game->Do("advance 0.5");
  EXPECT_EQ(Stored(*game).contains("tapToSpell"), false) << "closing stores nothing";
  game->Do("tap SettingsButton");
  game->Do("advance 0.5");
  // The toggle must start from off again: had the closed popup kept the first press, this one
  // would switch it off and Apply would not store true.
  game->Do("tap TapToSpellToggle");
  game->Do("tap ApplyButton");
  game->Do("advance 0.5");
  EXPECT_EQ(Stored(*game)["tapToSpell"], true);
  EXPECT_EQ(Stored(*game)["textScale"], 1.0) << "the other new fields keep their defaults";
  EXPECT_EQ(Stored(*game)["reduceMotion"], false);
}

TEST_F(TapToSpellEndToEndTest, TapsSpellAWordThatMatchesAtItsLastLetter) {
  auto game = Open(true);
  game->Do("open-level 1 1");
  game->Do("advance 1");
  ASSERT_EQ(Card(*game)["word"], "cat");
  game->Tap("c");
  game->Tap("a");
  Json play = game->Play();
  EXPECT_EQ(play["lineIsDrawing"], true) << "a lifted finger leaves the attempt open";
  EXPECT_EQ(play["trace"], "ca");
  EXPECT_EQ(play["matching"], false);
  // Press and lift are sent apart, unlike Tap, so the state can be read while the finger is still
  // down.
  game->Do("down @" + game->TileOf("t"));
  EXPECT_EQ(game->Play()["matching"], true) << "the match begins at the last letter, before the lift";
  game->Do("up @" + game->TileOf("t"));
  // The found word is looked up in the store only after the match has had time to run out.
  game->Do("advance 3");
  EXPECT_EQ(Stored(*game)["ProgressedLocations"][0]["Levels"][0]["words"][0]["wordPassed"], true);
}

TEST_F(TapToSpellEndToEndTest, TheLastTileComesOffAPressOffTheRingEndsAndTracingStillWorks) {
  auto game = Open(true);
  game->Do("open-level 1 1");
  game->Do("advance 1");
  game->Tap("c");
  game->Tap("a");
  // The trace goes from "ca" to "c", and the card from two filled slots to "C__". The next tap on
  // c removes the last letter left.
  game->Tap("a");
  Json play = game->Play();
  EXPECT_EQ(play["trace"], "c") << "tapping the last tile again takes it off";
  EXPECT_EQ(Card(*game)["slots"], "C__");
  game->Tap("c");
  EXPECT_EQ(game->Play()["lineIsDrawing"], false) << "with nothing left the attempt closes";

  game->Tap("c");
  game->Tap("s");
  game->Do("down 540 400");  // on the definition card, well off the ring
  game->Do("up 540 400");
  play = game->Play();
  EXPECT_EQ(play["lineIsDrawing"], false) << "a press off the ring ends the attempt as a release would";
  EXPECT_EQ(play["trace"], "");
  game->Do("advance 2");
  EXPECT_EQ(Card(*game)["slots"], "___");

  // Three letters fill the slots of "cat", so "cst" is judged at its last tap with no press off
  // the ring.
  game->Tap("c");
  game->Tap("s");
  game->Tap("t");
  EXPECT_EQ(game->Play()["lineIsDrawing"], false) << "a wrong word of full length is refused";
  // Lets the refusal finish before the trace begins, so that the trace starts from a closed
  // attempt.
  game->Do("advance 2");

  game->Trace("cat");
  EXPECT_EQ(game->Play()["matching"], true) << "tracing works beside tapping";
}

}  // namespace
