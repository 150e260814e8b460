// What the game controller reports to each analytics service, event by event: names, properties
// in order, their types (dump() tells 2 from 2.0) and the elapsed-time references.
#include <gtest/gtest.h>

#include "AnalyticsTestSetup.h"
#include "GameTestScene.h"
#include "game/analytics/AmplitudeManager.h"
#include "game/analytics/FireBaseInit.h"

namespace {

using analytics::Event;

// Builds the text expected for one product event. The properties are pasted in as raw JSON, so
// callers write the whole array themselves, and since tests compare complete strings, spacing,
// property order and number form all count.
std::string Product(const std::string& name, const std::string& properties) {
  return R"({"service":"product","name":")" + name + R"(","properties":)" + properties + "}";
}
std::string App(const std::string& name, const std::string& properties) {
  return R"({"service":"app","name":")" + name + R"(","properties":)" + properties + "}";
}

// Sets up a scene holding both analytics clients, with the key chosen through the constructor so
// that a derived fixture can try another one. Tests put the game into a state, send an event
// through the controller and compare what Events() returns.
class AnalyticsEventsTest : public testing::Test {
 protected:
  explicit AnalyticsEventsTest(const char* key = kTestKey) : setup(key) {}

  void SetUp() override {
    scene.world.CreateObject("AmplitudeManager")->AddComponent<AmplitudeManager>();
    firebase = scene.world.CreateObject("FireBaseInit")->AddComponent<FireBaseInit>();
    scene.Start();
    // Events() hands over what was recorded and starts afresh, which the table tests rely on in
    // every round. Called here, it drops whatever start-up itself reported, so each test begins
    // with an empty list.
    AnalyticsTestSetup::Events();
  }

  // Plays chapter index `chapter`, level index `level`, with word index `word` on the card.
  void Select(int chapter, int level, int word) {
    // The arguments are zero-based while events count from 1, so Select(1, 3, 1) is reported as
    // TID 2, LID 4, WID 2.
    auto location = testdata::Chapter(chapter, 9);
    scene.game->CurrentSelectedLocation = location;
    scene.game->CurrentSelectedLevel = location->Levels[static_cast<std::size_t>(level)];
    const auto& record = scene.game->CurrentSelectedLevel->words[static_cast<std::size_t>(word)];
    scene.card->OriginalWord = record->word;
    // The card holds the word both as text and through the record on its bar, so the two are set
    // from the same record to keep them in agreement.
    scene.card->AssociatedWordBarController->AssociatedSerializedWord = record;
    scene.circle->SetCurrentWordItem(scene.card);
  }
  // Runs frames until the clock reads seconds (60 frames a second).
  void RunUntil(double seconds) {
    while (scene.world.GetClock().Time() < seconds) scene.world.Step();
  }

  // Declared before scene, so the key is in place before any scene object exists and the setup is
  // torn down only after the scene is gone.
  AnalyticsTestSetup setup;
  GameTestScene scene;
  engine::Ref<FireBaseInit> firebase;
};

TEST_F(AnalyticsEventsTest, FoundWordIsPlacedInChapterLevelAndWordAndTimedFromThePreviousWord) {
  Select(1, 3, 1);
  // The expected TfPE is the clock less this reference: 13.0 - 0.5 = 12.5.
  scene.circle->SetPreviuosWordMatchedTime(0.5f);
  RunUntil(13.0);
  scene.game->SendAmplitudeEvent(Event::WordSuccessfullyIntroduced);
  EXPECT_EQ(AnalyticsTestSetup::Events(),
            std::vector<std::string>{Product("Word successfully introduced",
                                             R"([["TID",2],["LID",4],["WID",2],["TfPE",12.5],["Wordname","act1_3"]])")});
}

// No reference time is set here, so the one the scene starts with applies and TfPE equals the
// clock, 2.0.
TEST_F(AnalyticsEventsTest, FirstWordOfARunIsTimedFromStartUp) {
  Select(0, 0, 0);
  RunUntil(2.0);
  scene.game->SendAmplitudeEvent(Event::WordSuccessfullyIntroduced);
  EXPECT_EQ(AnalyticsTestSetup::Events(),
            std::vector<std::string>{Product("Word successfully introduced",
                                             R"([["TID",1],["LID",1],["WID",1],["TfPE",2.0],["Wordname","cat0_0"]])")});
}

TEST_F(AnalyticsEventsTest, NothingChosenCountsAsFirstLevelAndWordOfNoChapter) {
  // An empty reference takes the current word away, and no chapter or level has been selected
  // either. TID then falls to 0, while LID and WID still read 1.
  scene.circle->SetCurrentWordItem({});
  scene.game->SendAmplitudeEvent(Event::Hint);
  scene.game->SendAmplitudeEvent(Event::WordSuccessfullyIntroduced);
  const auto events = AnalyticsTestSetup::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], Product("Use hint", R"([["TID",0],["LID",1]])"));
  // Only fragments are checked for this event, which leaves its elapsed time open.
  EXPECT_NE(events[1].find(R"(["WID",1])"), std::string::npos);
  EXPECT_NE(events[1].find(R"(["Wordname",""])"), std::string::npos);
}

TEST_F(AnalyticsEventsTest, FinishedLevelReportsCoinsAfterTheRewardAndTimeSinceTheLastLevel) {
  Select(2, 5, 2);
  // The controller reports the coins as they stand when the event is sent and adds nothing, so a
  // reward has to be credited before the call.
  scene.game->Player()->Coins = 480;
  scene.circle->SetPreviousLevelCompleteTime(4.0f);
  RunUntil(10.0);
  scene.game->SendAmplitudeEvent(Event::LevelSuccessfullyFinished);
  EXPECT_EQ(AnalyticsTestSetup::Events(),
            std::vector<std::string>{
                Product("Level successfully finished", R"([["TID",3],["LID",6],["Value",480],["TfPE",6.0]])")});
}

// A single call sends two events, each timed from its own reference: the level 20 - 3 = 17
// seconds, the chapter 20 - 1 = 19. The order of the two is part of the check.
TEST_F(AnalyticsEventsTest, FinishedChapterReportsTheLevelThenTheChapterAndRestartsTheLevelClock) {
  Select(1, 8, 0);
  scene.game->Player()->Coins = 555;
  scene.circle->SetPreviousLevelCompleteTime(3.0f);
  scene.circle->SetPreviuosLocationComplete(1.0f);
  RunUntil(20.0);
  scene.game->SendAmplitudeEvent(Event::ThemeSuccessfullyFinished);
  // The extra parentheses around the expected vector are needed because the preprocessor would
  // otherwise split the macro's arguments at the comma between its two elements.
  EXPECT_EQ(AnalyticsTestSetup::Events(),
            (std::vector<std::string>{
                Product("Level successfully finished", R"([["TID",2],["LID",9],["Value",555],["TfPE",17.0]])"),
                Product("Theme successfully finished", R"([["TID",2],["TfPE",19.0],["Value",555]])")}));
  // The level reference has moved to the present, so the next level is timed from here. The
  // chapter reference is left as it was by this call.
  EXPECT_EQ(scene.circle->PreviousLevelCompleteTime(), 20.0f);
  EXPECT_EQ(scene.circle->PreviuosLocationComplete(), 1.0f);
}

TEST_F(AnalyticsEventsTest, ProductEventTable) {
  Select(0, 1, 0);
  scene.game->Player()->gender = "feamle";
  scene.game->Player()->age = "belowEighteen";
  // The word, level and theme events are missing here because they carry times or coins and have
  // tests of their own.
  const std::vector<std::pair<Event, std::string>> table{
      {Event::Play, Product("Play", R"([["SN","Main Menu"]])")},
      {Event::Settings, Product("Settings", R"([["SN","Main Menu"]])")},
      {Event::Quit, Product("Quit", R"([["SN","Main Menu"]])")},
      {Event::Hint, Product("Use hint", R"([["TID",1],["LID",2]])")},
      {Event::MixLetters, Product("Mix letters", R"([["TID",1],["LID",2]])")},
      {Event::GoToMainMenu, Product("Go to main menu", R"([["TID",1],["LID",2]])")},
      {Event::EnteredAge, Product("Entered age", R"([["Read","belowEighteen"]])")},
      {Event::EnteredGender, Product("Entered gender", R"([["Read","feamle"]])")},
  };
  for (const auto& [event, expected] : table) {
    scene.game->SendAmplitudeEvent(event);
    EXPECT_EQ(AnalyticsTestSetup::Events(), std::vector<std::string>{expected}) << static_cast<int>(event);
  }
  // A value that matches none of the handled events must send nothing at all, not an event with an
  // empty name.
  scene.game->SendAmplitudeEvent(static_cast<Event>(11));
  EXPECT_TRUE(AnalyticsTestSetup::Events().empty());
}

// Nothing is selected first, because these properties are fixed text that does not depend on the
// game's state. The empty list for a finished level means that the app service hears nothing of
// it.
TEST_F(AnalyticsEventsTest, AppEventTable) {
  const std::vector<std::pair<Event, std::vector<std::string>>> table{
      {Event::Play, {App("add_to_cart", R"([["Play","Hello"]])")}},
      {Event::Settings, {App("add_to_cart", R"([["Settings","Hello"]])")}},
      {Event::Quit, {App("add_to_cart", R"([["Quit","Hello"]])")}},
      {Event::Hint, {App("add_to_cart", R"([["Hint","Hello"]])")}},
      {Event::MixLetters, {App("add_to_cart", R"([["Mix Letters","Hello"]])")}},
      {Event::GoToMainMenu, {App("add_to_cart", R"([["Play main menu","Hello"]])")}},
      {Event::WordSuccessfullyIntroduced, {App("begin_checkout", R"([["Word Successfully Introduced","Hello"]])")}},
      {Event::LevelSuccessfullyFinished, {}},
      {Event::ThemeSuccessfullyFinished, {App("Theme successfully finished", "[]")}},
      {Event::EnteredAge, {App("Entered age", "[]")}},
      {Event::EnteredGender, {App("Entered gender", "[]")}},
  };
  for (const auto& [event, expected] : table) {
    scene.game->SendFireBaseEvent(event);
    EXPECT_EQ(AnalyticsTestSetup::Events(), expected) << static_cast<int>(event);
  }
}

TEST_F(AnalyticsEventsTest, AppClientKeepsTheFirstInstanceAndTakesEventsBeforeItsCheckFinished) {
  // A later component must not replace the first as the shared instance.
  engine::Ref<FireBaseInit> second = scene.world.CreateObject("Second")->AddComponent<FireBaseInit>();
  EXPECT_EQ(FireBaseInit::Instance(), firebase.Get());
  EXPECT_FALSE(second->CheckFinished());  // no frame has passed since it was made
  // Sent while the check may still be running: the event has to go out at once, neither held back
  // nor dropped.
  scene.game->SendFireBaseEvent(Event::Quit);
  EXPECT_EQ(AnalyticsTestSetup::Events().size(), 1u);

  // The check runs on a worker thread; its result arrives in a frame of the main thread.
  for (int frame = 0; frame < 5000 && !firebase->CheckFinished(); ++frame) {
    scene.world.Step();
    // Gives the worker time between frames. With 5000 rounds of at least a millisecond, a check
    // that never finishes ends in the assertion below after some seconds instead of hanging the
    // test.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(firebase->CheckFinished());
  EXPECT_TRUE(firebase->DependenciesAvailable());
  EXPECT_EQ(firebase->App(), firebase->Client());

  engine::Destroy(firebase->Object());
  // A frame is run so that the destruction has taken effect before the next event. The second
  // component is still in the scene, yet it does not take over as the instance.
  scene.world.Step();
  scene.game->SendFireBaseEvent(Event::Quit);
  EXPECT_TRUE(AnalyticsTestSetup::Events().empty()) << "no instance: the event is dropped";
}

// Runs the same scene with a key of the right length that has capital letters, so only the
// lowercase rule is broken.
class AnalyticsWithoutKeyTest : public AnalyticsEventsTest {
 protected:
  AnalyticsWithoutKeyTest() : AnalyticsEventsTest("0123456789ABCDEF0123456789ABCDEF") {}
  void SetUp() override {
    // Capturing has to begin before the base SetUp, because the message is logged while that runs.
    // The lines are copied out since the capture ends with this function.
    engine::LogCapture log;
    AnalyticsEventsTest::SetUp();
    lines = log.Take();
  }
  std::vector<std::string> lines;
};

TEST_F(AnalyticsWithoutKeyTest, MalformedKeyTurnsTheProductClientOffInOneLineThatHidesIt) {
  ASSERT_EQ(lines.size(), 1u);
  // Matching the whole line also proves that the key is not quoted in it.
  EXPECT_EQ(lines[0], "Product analytics off: the analytics key is not 32 lowercase hexadecimal characters");
  scene.game->SendAmplitudeEvent(Event::Play);
  scene.game->SendFireBaseEvent(Event::Quit);
  // Only the app event comes through, which shows that a rejected product key leaves the other
  // service working.
  EXPECT_EQ(AnalyticsTestSetup::Events(), std::vector<std::string>{App("add_to_cart", R"([["Quit","Hello"]])")});
}

}  // namespace
