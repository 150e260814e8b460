// The first-play tutorial, driven headless through the built game: its timeline frame by frame,
// the input each step lets through, the end at the hint button, a restart in the middle and a level
// after the end. Every wait is counted in frames of the simulated clock (60 a second).
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PlaySession.h"
#include "platform/base/Json.h"
#include "support/ScratchDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

const std::string kData = GLOSSRING_TEST_DATA_DIR;
const std::vector<std::string> kPlayChapter{"--chapters", kData + "/tutorial-chapter.json"};
const std::string kNewPlayer =
    R"({"Coins":450,"MusicVolume":1,"SoundVolume":1,"gender":"male","age":"belowEighteen","tutorialWatched":false})";

// The fixture's level 1: "cat" (card 0), "act" (card 1) and "cast" (card 2) on the tiles c, a, t, s, e.
class TutorialEndToEndTest : public testing::Test {
 protected:
  std::filesystem::path Store() const { return folder_.Path() / "store.sqlite"; }

  // A game on the fixture chapter whose first level has just been set up (no frame run since).
  std::unique_ptr<PlaySession> Open(bool newPlayer = true, const std::string& level = "open-level 1 1") {
    if (newPlayer) PlaySession::StoreProfile(Store(), kNewPlayer);
    auto game = std::make_unique<PlaySession>(Store(), kPlayChapter);
    game->Do("frames 2");
    game->Do(level);
    return game;
  }
  static Json Tutorial(PlaySession& game) { return game.Do("state")["tutorial"]; }
  static std::int64_t Frame(PlaySession& game) { return game.Do("state")["frame"]; }
  // Runs one frame at a time until done holds (tested before each frame); the frames it took.
  static int FramesUntil(PlaySession& game, const std::function<bool(const Json&)>& done, int limit = 300) {
    for (int frames = 0; frames <= limit; ++frames) {
      if (done(game.Do("state"))) return frames;
      game.Do("frames 1");
    }
    ADD_FAILURE() << "not reached within " << limit << " frames";
    return -1;
  }
  static std::optional<bool> StoredTutorialWatched(PlaySession& game) {
    const Json value = game.Do("stored Player")["value"];
    if (value.is_null()) return std::nullopt;
    return Json::parse(value.get<std::string>())["tutorialWatched"].get<bool>();
  }
  // The centre of the named active object, or nothing.
  static std::optional<std::pair<double, double>> Centre(PlaySession& game, const std::string& name) {
    const Json objects = game.Do("objects")["objects"];
    for (const auto& object : objects) {
      if (object["name"] == name) {
        return std::make_pair(object["x"].get<double>() + object["w"].get<double>() / 2,
                              object["y"].get<double>() + object["h"].get<double>() / 2);
      }
    }
    return std::nullopt;
  }
  // Steps 1 and 2 as a player does them: the swipe (to the left card, "cast") once it is allowed,
  // then the wait for the trace.
  static void ReachTracing(PlaySession& game) {
    FramesUntil(game, [](const Json& s) { return s["tutorial"]["allowSwipe"] == true; });
    game.Do("drag DefenitionBar 400 0");
    FramesUntil(game, [](const Json& s) { return s["tutorial"]["allowLine"] == true; });
  }
  // Every way off the play screen, and the mix and hint buttons, refused while a step runs.
  static void ExpectHeldOnThePlayScreen(PlaySession& game) {
    const Json before = Tutorial(game);
    game.Do("back");
    game.Do("tap MenuButton");
    game.Do("tap BackButton");
    game.Do("tap MixButton");
    const Json state = game.Do("state");
    EXPECT_EQ(state["screen"], "Play");
    EXPECT_EQ(state["popups"], Json::array());
    EXPECT_EQ(state["play"]["mixing"], false);
    EXPECT_EQ(state["tutorial"], before);
  }

  testsupport::ScratchDirectory folder_{"glossring-tutorial"};
};

TEST_F(TutorialEndToEndTest, StepOneShowsThePointerThenSwipesTheBarThereAndBackThenWaitsForThePlayer) {
  auto game = Open();
  const Json start = Tutorial(*game);
  EXPECT_EQ(start["playing"], true) << "set before the level set-up returns";
  EXPECT_EQ(start["item"], "None");
  EXPECT_EQ(start["pointer"], nullptr);

  // Every change of what the player sees, with the frame it happened in.
  std::vector<std::pair<int, std::string>> changes;
  std::string last;
  for (int frame = 0; frame <= 160; ++frame) {
    const Json state = game->Do("state");
    const Json& t = state["tutorial"];
    const std::string now = t["item"].get<std::string>() + " " + t["pointer"].dump() + " card " +
                            state["play"]["current"].dump() + (state["play"]["swiping"] == true ? " moving" : "") +
                            (t["allowSwipe"] == true ? " swipe" : "") + (t["allowLine"] == true ? " trace" : "");
    if (now != last && frame > 1) changes.emplace_back(frame, now);
    last = now;
    game->Do("frames 1");
  }
  const std::vector<std::pair<int, std::string>> expected{
      {60, "DefenitionBar \"DefenitionBarTutorialal\" card 0"},
      {90, "DefenitionBar \"DefenitionBarTutorialal\" card 0 moving"},
      {103, "DefenitionBar \"DefenitionBarTutorialal\" card 1"},
      {120, "DefenitionBar \"DefenitionBarTutorialal\" card 1 moving"},
      {133, "DefenitionBar \"DefenitionBarTutorialal\" card 0"},
      {150, "DefenitionBar \"DefenitionBarTutorialal\" card 0 swipe"},
  };
  EXPECT_EQ(changes, expected) << "1 s, then 0.5 s before each move and after the second";
  ExpectHeldOnThePlayScreen(*game);
}

TEST_F(TutorialEndToEndTest, NothingButTheAllowedMoveGetsThroughInTheFirstTwoAndAHalfSeconds) {
  auto game = Open();
  const std::int64_t opened = Frame(*game);
  game->Do("down @" + game->TileOf("c"));
  game->Do("up @" + game->TileOf("c"));
  game->Do("tap HintButton");
  ExpectHeldOnThePlayScreen(*game);
  Json state = game->Do("state");
  EXPECT_EQ(state["play"]["trace"], "");
  EXPECT_EQ(state["play"]["cards"][0]["slots"], "___");

  // A drag that begins in the last frame before the swipe is allowed is ignored for good.
  game->Do("frames " + std::to_string(148 - (Frame(*game) - opened)));
  game->Do("drag DefenitionBar -400 0");
  state = game->Do("state");
  EXPECT_EQ(state["play"]["current"], 0);
  EXPECT_EQ(state["tutorial"]["item"], "DefenitionBar");
  EXPECT_EQ(state["tutorial"]["swiping"], false);
  game->Do("drag DefenitionBar -400 0");
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["swiping"] == false; });
  EXPECT_EQ(game->Play()["current"], 1) << "the same drag once it is allowed";
}

TEST_F(TutorialEndToEndTest, TheSwipeStartsTheCircleStepNextFrameAndTheFirstTraceTheHintStepOnRelease) {
  auto game = Open();
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["allowSwipe"] == true; });
  game->Do("drag DefenitionBar 400 0");
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["swiping"] == false; });
  Json t = Tutorial(*game);
  EXPECT_EQ(t["playing"], true);
  EXPECT_EQ(t["item"], "None") << "the move has just ended";
  game->Do("frames 1");
  t = Tutorial(*game);
  EXPECT_EQ(t["item"], "WordCircle");
  EXPECT_EQ(t["pointer"], "WordCircleTutorial");
  EXPECT_EQ(t["allowSwipe"], false);
  EXPECT_EQ(t["allowLine"], false);

  // The fingertip goes from the first letter of "cast" to the second in half a second.
  game->Do("frames 1");
  const auto c = Centre(*game, game->TileOf("c"));
  const auto a = Centre(*game, game->TileOf("a"));
  auto tip = Centre(*game, "FingerTip");
  ASSERT_TRUE(tip && c && a);
  EXPECT_NEAR(tip->first, c->first, 1.0);
  EXPECT_NEAR(tip->second, c->second, 1.0);
  EXPECT_EQ(game->Play()["segments"], 1);
  game->Do("frames 30");
  tip = Centre(*game, "FingerTip");
  ASSERT_TRUE(tip);
  EXPECT_NEAR(tip->first, a->first, 1.0);
  EXPECT_NEAR(tip->second, a->second, 1.0);

  // Tracing is allowed exactly one second after the pointer came.
  game->Do("down @" + game->TileOf("c"));
  EXPECT_EQ(game->Play()["lineIsDrawing"], false) << "touching a letter in the first second does nothing";
  game->Do("up @" + game->TileOf("c"));
  const int wait = FramesUntil(*game, [](const Json& s) { return s["tutorial"]["allowLine"] == true; });
  EXPECT_EQ(wait, 60 - 33);
  ExpectHeldOnThePlayScreen(*game);

  // The first touch stops the finger and the circle step; the hint step waits for the release.
  game->Do("down @" + game->TileOf("a"));
  Json state = game->Do("state");
  EXPECT_EQ(state["play"]["lineIsDrawing"], true);
  EXPECT_EQ(state["tutorial"]["playing"], true);
  EXPECT_EQ(state["tutorial"]["item"], "None");
  EXPECT_EQ(state["tutorial"]["pointer"], nullptr);
  EXPECT_FALSE(Centre(*game, "FingerTip")) << "the demonstration ended with the touch";
  game->Do("frames 90");
  EXPECT_EQ(Tutorial(*game)["item"], "None") << "still held down";
  game->Do("tap HintButton");
  EXPECT_EQ(game->Do("state")["popups"], Json::array()) << "no hint before the pointer";
  game->Do("up @" + game->TileOf("a"));
  t = Tutorial(*game);
  EXPECT_EQ(t["item"], "Tip") << "in the frame of the release";
  EXPECT_EQ(t["pointer"], "TipTutorial");
  EXPECT_EQ(t["allowTip"], false);
  EXPECT_EQ(t["allowLine"], false);
  ExpectHeldOnThePlayScreen(*game);
  game->Do("down @" + game->TileOf("c"));
  EXPECT_EQ(game->Play()["lineIsDrawing"], false) << "no new trace in the hint step";
  game->Do("up @" + game->TileOf("c"));

  // The hint button inside the pointer's first second: no popup, yet the tutorial is over for good.
  game->Do("tap HintButton");
  const Json after = game->Do("state");
  EXPECT_EQ(after["popups"], Json::array());
  EXPECT_EQ(after["tutorial"]["playing"], false);
  EXPECT_EQ(after["tutorial"]["item"], "None");
  EXPECT_EQ(after["tutorial"]["pointer"], nullptr);
  EXPECT_EQ(StoredTutorialWatched(*game), true);
}

TEST_F(TutorialEndToEndTest, AfterAFoundWordTheHintPointerWaitsForTheMatchAndItsButtonOpensThePopupASecondLater) {
  auto game = Open();
  ReachTracing(*game);
  game->Trace("cast");
  EXPECT_EQ(game->Play()["matching"], true);
  FramesUntil(*game, [](const Json& s) {
    EXPECT_NE(s["tutorial"]["item"], "Tip") << "not while the match runs";
    return s["play"]["matching"] == false;
  });
  game->Do("frames 1");
  EXPECT_EQ(Tutorial(*game)["item"], "Tip") << "the frame after the match";
  const int wait = FramesUntil(*game, [](const Json& s) { return s["tutorial"]["allowTip"] == true; });
  EXPECT_EQ(wait, 60);
  game->Do("tap HintButton");
  const Json state = game->Do("state");
  EXPECT_EQ(state["popups"], Json::array({"BuyTipPopup"}));
  EXPECT_EQ(state["tutorial"]["playing"], false);
  EXPECT_EQ(StoredTutorialWatched(*game), true);
}

TEST_F(TutorialEndToEndTest, ARestartInAnyStepStartsStepOneAgain) {
  for (const std::string step : {"DefenitionBar", "WordCircle", "Tip"}) {
    SCOPED_TRACE(step);
    {
      auto game = Open();
      if (step != "DefenitionBar") ReachTracing(*game);
      if (step == "Tip") game->Trace("ca");
      FramesUntil(*game, [&step](const Json& s) { return s["tutorial"]["item"] == step; });
      EXPECT_EQ(StoredTutorialWatched(*game), false);
      EXPECT_EQ(game->Quit(), 0);
    }
    auto again = Open(false);
    EXPECT_EQ(FramesUntil(*again, [](const Json& s) { return s["tutorial"]["item"] == "DefenitionBar"; }), 60);
  }
}

TEST_F(TutorialEndToEndTest, ALevelAfterTheTutorialStartsNoStep) {
  auto game = Open();
  ReachTracing(*game);
  game->Trace("ca");
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["item"] == "Tip"; });
  game->Do("tap HintButton");
  game->Do("open-level 1 2");
  for (int second = 0; second < 3; ++second) {
    game->Do("advance 1");
    const Json t = Tutorial(*game);
    EXPECT_EQ(t["playing"], false);
    EXPECT_EQ(t["item"], "None");
    EXPECT_EQ(t["pointer"], nullptr);
  }
  game->Trace("dog");
  EXPECT_EQ(game->Play()["matching"], true) << "tracing is free";
}

TEST_F(TutorialEndToEndTest, ACardFoundInAnEarlierTutorialDoesNotHoldTheCircleStep) {
  {
    auto game = Open();
    ReachTracing(*game);
    game->Trace("cast");
    game->Do("advance 3");
    EXPECT_EQ(game->Quit(), 0);
  }
  auto game = Open(false);
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["allowSwipe"] == true; });
  game->Do("drag DefenitionBar 400 0");
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["allowLine"] == true; });
  Json state = game->Do("state");
  ASSERT_EQ(state["play"]["cards"][2]["matched"], true);
  ASSERT_EQ(state["play"]["current"], 2) << "the swipe brought the found card";
  EXPECT_EQ(state["tutorial"]["allowSwipe"], true) << "no trace can start here, so the bar may move on";
  game->Do("drag DefenitionBar 400 0");
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["swiping"] == false; });
  FramesUntil(*game, [](const Json& s) { return s["tutorial"]["allowLine"] == true; });
  state = game->Do("state");
  EXPECT_EQ(state["tutorial"]["item"], "WordCircle") << "the circle step again, on the card now in view";
  EXPECT_EQ(state["tutorial"]["allowSwipe"], false);
  game->Trace("ca", false);
  EXPECT_EQ(game->Play()["lineIsDrawing"], true);
}

}  // namespace
