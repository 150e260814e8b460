// The questionnaire: one locked answer at a time, the next button only after an answer, and the
// answer stored, saved and followed by the next popup or the main menu.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "game/ui/InterviewPopupController.h"

namespace {

using Type = InterviewPopupController::ToggleType;

// Tests one questionnaire popup on a first run, where the gender question is showing. The fixture
// builds the controller by hand with a next button and three toggles, then steps one frame so that
// the controller starts with all of them in place. Clicking a toggle selects and locks it and
// frees the one before; Next stores the choice, shows the age popup and later destroys the gender
// popup.
class QuestionnaireTest : public testing::Test {
 protected:
  void SetUp() override {
    scene.Start();  // a first run: the gender popup shows
    question = scene.game->GenderPopup()->AddComponent<InterviewPopupController>();
    question->Type = InterviewPopupController::PopupType::Gender;
    question->NextButton = scene.world.CreateObject("Next", scene.game->GenderPopup())->AddComponent<engine::Button>();
    for (Type type : {Type::male, Type::feamle, Type::other}) {
      auto toggle = scene.world.CreateObject(InterviewPopupController::Name(type), scene.game->GenderPopup())
                        ->AddComponent<engine::Toggle>();
      toggle->SetIsOn(true);  // switched off by the controller's start
      question->Togglers.push_back({toggle, type});
    }
    // Must come after the toggles and the button are attached: the controller's start runs in this
    // frame and switches off the toggles it finds.
    scene.world.Step();
  }
  engine::Toggle& Answer(int i) { return *question->Togglers[static_cast<std::size_t>(i)].Toggle; }

  GameTestScene scene;
  engine::Ref<InterviewPopupController> question;
};

TEST_F(QuestionnaireTest, OneAnswerIsSelectedAndLockedAtATime) {
  EXPECT_FALSE(Answer(0).IsOn() || Answer(1).IsOn() || Answer(2).IsOn());
  EXPECT_FALSE(question->NextButton->Interactable());

  Answer(0).Click();
  EXPECT_TRUE(question->NextButton->Interactable());
  EXPECT_FALSE(Answer(0).Interactable());
  // The selected toggle is not interactable, so this click has no effect. That keeps an answer
  // selected once one has been given.
  Answer(0).Click();
  EXPECT_TRUE(Answer(0).IsOn()) << "a locked answer cannot be tapped off";

  Answer(2).Click();
  EXPECT_FALSE(Answer(0).IsOn());
  // Choosing another answer unlocks the earlier one, so the player can still go back to it.
  EXPECT_TRUE(Answer(0).Interactable());
  EXPECT_TRUE(Answer(2).IsOn());
  EXPECT_FALSE(Answer(2).Interactable());
  EXPECT_EQ(question->PreviousSelected()->Type, Type::other);
  EXPECT_TRUE(question->NextButton->Interactable());
}

TEST_F(QuestionnaireTest, NextStoresTheAnswerShowsTheAgePopupAndGoesTwoSecondsLater) {
  Answer(1).Click();
  question->NextButton->Click();
  question->Next();
  ASSERT_TRUE(scene.StoredPlayer().has_value());
  // The stored text is the spelling of the toggle type, so renaming that type would change what is
  // written to profiles.
  EXPECT_NE(scene.StoredPlayer()->find(R"("gender":"feamle")"), std::string::npos);
  EXPECT_TRUE(scene.game->AgePopup()->ActiveSelf());

  engine::Ref<engine::SceneObject> gender = scene.game->GenderPopup();
  // 119 frames are just under 2 s at 60 a second; two more make 121, just past it. The reference
  // turns false once the object is destroyed.
  scene.world.StepFrames(119);
  EXPECT_TRUE(gender) << "still there just before 2 s";
  scene.world.StepFrames(2);
  EXPECT_FALSE(gender);
}

TEST_F(QuestionnaireTest, NextWithoutAnAnswerDoesNothing) {
  question->Next();
  // A first-run profile is not stored until something saves it, so an empty store shows that Next
  // did not save.
  EXPECT_FALSE(scene.StoredPlayer().has_value());
  EXPECT_FALSE(scene.game->AgePopup()->ActiveSelf());
}

}  // namespace
