#include "scene/PopupScreens.h"

#include "game/play/WordCirlceController.h"

#include <array>

#include "platform/core/InputRaycaster.h"
#include "scene/SceneWidgets.h"
#include "game/ui/LevelCompletePopupController.h"
#include "game/ui/LocationCompleteController.h"

namespace scene {
namespace {

constexpr engine::Vector2 kAnswerButton{360.0f, 140.0f};
constexpr float kClosedScale = 0.001f;

engine::Ref<engine::SceneObject> Card(const engine::Ref<engine::SceneObject>& popup) {
  return popup->FindChild("Card");
}

}  // namespace

engine::Ref<engine::SceneObject> PopupScreens::Popup(const engine::Ref<engine::SceneObject>& popups, std::string name,
                                                     float cardHeight) {
  engine::Ref<engine::SceneObject> popup = SceneWidgets::Box(popups, std::move(name), {}, kCanvas);
  // The shade catches presses so the screens below cannot be reached through the popup.
  SceneWidgets::Panel(popup, "Shade", {}, kCanvas, look::kShade);
  SceneWidgets::Panel(popup, "Card", {}, {920.0f, cardHeight}, look::kPanel, 60.0f);
  popup->SetLocalScale({kClosedScale, kClosedScale, kClosedScale});
  popup->SetActive(false);
  return popup;
}

void PopupScreens::Build(const SceneParts& parts) {
  engine::Ref<engine::SceneObject> popups = SceneWidgets::Box(parts.canvas, "Popups", {}, kCanvas);
  popups->AddComponent<engine::InputRaycaster>();
  BuildQuestionnaire(parts, popups);
  BuildSettings(parts, popups);
  BuildQuestions(parts, popups);
  BuildCompletion(parts, popups);
}

void PopupScreens::BuildQuestionnaire(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;

  engine::Ref<engine::SceneObject> gender = Popup(popups, "GenderPopup", 1300.0f);
  engine::Ref<engine::SceneObject> genderCard = Card(gender);
  language.HeaderLabel = SceneWidgets::Label(genderCard, "Header", {0.0f, 520.0f, 0.0f}, {860.0f, 120.0f}, 72.0f);
  language.InstructionLabel =
      SceneWidgets::Label(genderCard, "Instruction", {0.0f, 380.0f, 0.0f}, {860.0f, 100.0f}, 52.0f);
  const std::array<const char*, 3> genderAnswers{"male", "feamle", "other"};
  const std::array<engine::Ref<engine::Text> LanguageManager::*, 3> genderLabels{
      &LanguageManager::MaleLabel, &LanguageManager::FemaleLabel, &LanguageManager::OtherLabel};
  for (std::size_t i = 0; i < genderAnswers.size(); ++i) {
    auto toggle = SceneWidgets::LabelledToggle(genderCard, genderAnswers[i],
                                               {0.0f, 180.0f - 170.0f * static_cast<float>(i), 0.0f});
    language.*genderLabels[i] = toggle->Object()->FindChild("Label")->GetComponent<engine::Text>();
  }
  auto genderNext = SceneWidgets::LabelledButton(genderCard, "NextButton", {0.0f, -500.0f, 0.0f}, {520.0f, 150.0f});
  language.NextButtonLabel = SceneWidgets::ButtonLabel(genderNext);
  parts.game->GenderPopup = gender;

  engine::Ref<engine::SceneObject> age = Popup(popups, "AgePopup", 1700.0f);
  engine::Ref<engine::SceneObject> ageCard = Card(age);
  language.AgeHeaderLabel = SceneWidgets::Label(ageCard, "Header", {0.0f, 720.0f, 0.0f}, {860.0f, 120.0f}, 72.0f);
  language.AgeInstructionLabel =
      SceneWidgets::Label(ageCard, "Instruction", {0.0f, 590.0f, 0.0f}, {860.0f, 100.0f}, 52.0f);
  // The brackets between the lowest and the highest read the same in both languages.
  const std::array<const char*, 6> ageAnswers{"belowEighteen",        "eighteenTwentyfour", "twentyfiveThirtyfour",
                                              "thirtyfiveFourtyfour", "fortyfiveFiftyfour", "aboveFiftyfour"};
  const std::array<const char*, 6> ageTexts{"", "18-24", "25-34", "35-44", "45-54", ""};
  for (std::size_t i = 0; i < ageAnswers.size(); ++i) {
    auto toggle =
        SceneWidgets::LabelledToggle(ageCard, ageAnswers[i], {0.0f, 420.0f - 150.0f * static_cast<float>(i), 0.0f});
    auto label = toggle->Object()->FindChild("Label")->GetComponent<engine::Text>();
    label->SetText(ageTexts[i]);
    if (i == 0) language.BelowEighteenLabel = label;
    if (i + 1 == ageAnswers.size()) language.AboveFiftyFourLabel = label;
  }
  auto ageNext = SceneWidgets::LabelledButton(ageCard, "NextButton", {0.0f, -700.0f, 0.0f}, {520.0f, 150.0f});
  language.AgeNextButtonLabel = SceneWidgets::ButtonLabel(ageNext);
  parts.game->AgePopup = age;
}

void PopupScreens::BuildSettings(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;
  engine::Ref<engine::SceneObject> settings = Popup(popups, "SettingsPopup", 1200.0f);
  engine::Ref<engine::SceneObject> card = Card(settings);
  language.SettingsHeaderLabel = SceneWidgets::Label(card, "Header", {0.0f, 480.0f, 0.0f}, {860.0f, 120.0f}, 72.0f);
  language.MusicSliderLabel = SceneWidgets::Label(card, "MusicLabel", {0.0f, 320.0f, 0.0f}, {600.0f, 80.0f}, 48.0f);
  parts.sound->MusicSlider = SceneWidgets::MakeSlider(card, "MusicSlider", {0.0f, 230.0f, 0.0f}, false);
  language.EffectsSliderLabel = SceneWidgets::Label(card, "EffectsLabel", {0.0f, 100.0f, 0.0f}, {600.0f, 80.0f}, 48.0f);
  parts.sound->EffectsSlider = SceneWidgets::MakeSlider(card, "EffectsSlider", {0.0f, 10.0f, 0.0f}, false);
  parts.sound->VibrationSlider = SceneWidgets::MakeSlider(card, "VibrationSlider", {0.0f, -210.0f, 0.0f}, true);
  auto apply = SceneWidgets::LabelledButton(card, "ApplyButton", {0.0f, -440.0f, 0.0f}, {520.0f, 150.0f});
  language.ApplyButtonLabel = SceneWidgets::ButtonLabel(apply);
  parts.game->SettingsPopup = settings;
}

void PopupScreens::BuildQuestions(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;

  engine::Ref<engine::SceneObject> quit = Popup(popups, "QuitPopup", 700.0f);
  language.QuitHeaderLabel = SceneWidgets::Label(Card(quit), "Header", {0.0f, 180.0f, 0.0f}, {860.0f, 120.0f}, 72.0f);
  auto quitYes = SceneWidgets::LabelledButton(Card(quit), "YesButton", {-220.0f, -160.0f, 0.0f}, kAnswerButton);
  auto quitNo = SceneWidgets::LabelledButton(Card(quit), "NoButton", {220.0f, -160.0f, 0.0f}, kAnswerButton);
  quitNo->OnClick().AddListener(parts.game, &MainGameManager::HideQuitPopup);
  language.QuitYesButtonLabel = SceneWidgets::ButtonLabel(quitYes);
  language.QuitNoButtonLabel = SceneWidgets::ButtonLabel(quitNo);
  parts.game->QuitPopup = quit;

  engine::Ref<engine::SceneObject> mainMenu = Popup(popups, "MainMenuPopup", 700.0f);
  language.MainMenuPopupHeaderLabel =
      SceneWidgets::Label(Card(mainMenu), "Header", {0.0f, 180.0f, 0.0f}, {860.0f, 120.0f}, 64.0f);
  auto menuYes = SceneWidgets::LabelledButton(Card(mainMenu), "YesButton", {-220.0f, -160.0f, 0.0f}, kAnswerButton);
  auto menuNo = SceneWidgets::LabelledButton(Card(mainMenu), "NoButton", {220.0f, -160.0f, 0.0f}, kAnswerButton);
  menuNo->OnClick().AddListener(parts.game, &MainGameManager::HideMainMenuPopup);
  language.MainMenuPopupYesButtonLabel = SceneWidgets::ButtonLabel(menuYes);
  language.MainMenuPopupNoButtonLabel = SceneWidgets::ButtonLabel(menuNo);
  parts.game->MainMenuPopup = mainMenu;

  engine::Ref<engine::SceneObject> hint = Popup(popups, "BuyTipPopup", 800.0f);
  parts.game->HintPriceLabel = SceneWidgets::Label(Card(hint), "Price", {0.0f, 170.0f, 0.0f}, {860.0f, 260.0f}, 72.0f);
  auto hintYes = SceneWidgets::LabelledButton(Card(hint), "YesButton", {-220.0f, -220.0f, 0.0f}, kAnswerButton);
  auto hintNo = SceneWidgets::LabelledButton(Card(hint), "NoButton", {220.0f, -220.0f, 0.0f}, kAnswerButton);
  hintNo->OnClick().AddListener(parts.game, &MainGameManager::HideBuyTipPopup);
  if (parts.game->MainWordCirlceController) {
    hintYes->OnClick().AddListener(parts.game->MainWordCirlceController, &WordCirlceController::ActivateTip);
  }
  language.HintYesButtonLabel = SceneWidgets::ButtonLabel(hintYes);
  language.HintNoButtonLabel = SceneWidgets::ButtonLabel(hintNo);
  parts.game->BuyTipPopup = hint;
}

void PopupScreens::BuildCompletion(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;

  engine::Ref<engine::SceneObject> level = Popup(popups, "LevelCompletePopup", 1100.0f);
  engine::Ref<engine::SceneObject> levelCard = Card(level);
  auto levelContent = levelCard->AddComponent<LevelCompletePopupController>();
  levelContent->LevelNumber = SceneWidgets::Label(levelCard, "Title", {0.0f, 420.0f, 0.0f}, {860.0f, 120.0f}, 80.0f);
  levelContent->ProgressSlider = SceneWidgets::MakeSlider(levelCard, "ProgressSlider", {0.0f, 250.0f, 0.0f}, false);
  levelContent->ProgressSlider->SetInteractable(false);
  levelContent->ProgressLabel =
      SceneWidgets::Label(levelCard, "Progress", {0.0f, 160.0f, 0.0f}, {400.0f, 80.0f}, 48.0f);
  language.LevelCompletePopupRewardLabel =
      SceneWidgets::Label(levelCard, "RewardLabel", {0.0f, 20.0f, 0.0f}, {600.0f, 90.0f}, 56.0f);
  levelContent->RewardAmountLabel =
      SceneWidgets::Label(levelCard, "Reward", {0.0f, -100.0f, 0.0f}, {400.0f, 110.0f}, 80.0f);
  auto nextLevel = SceneWidgets::LabelledButton(levelCard, "NextLevelButton", {0.0f, -360.0f, 0.0f}, {620.0f, 160.0f});
  language.LevelCompletePopupNextLevelButtonLabel = SceneWidgets::ButtonLabel(nextLevel);
  parts.game->LevelCompletePopup = level;
  parts.game->LevelCompletePopupController = levelContent;

  engine::Ref<engine::SceneObject> chapter = Popup(popups, "LocationCompletePopup", 1100.0f);
  engine::Ref<engine::SceneObject> chapterCard = Card(chapter);
  auto chapterContent = chapterCard->AddComponent<LocationCompleteController>();
  language.LocationCompletePopupHeaderLabel =
      SceneWidgets::Label(chapterCard, "Header", {0.0f, 420.0f, 0.0f}, {860.0f, 120.0f}, 80.0f);
  chapterContent->InstructionsLabel =
      SceneWidgets::Label(chapterCard, "Instructions", {0.0f, 240.0f, 0.0f}, {860.0f, 160.0f}, 52.0f);
  language.LocationCompletePopupRewardLabel =
      SceneWidgets::Label(chapterCard, "RewardLabel", {0.0f, 40.0f, 0.0f}, {600.0f, 90.0f}, 56.0f);
  chapterContent->RewardAmountLabel =
      SceneWidgets::Label(chapterCard, "Reward", {0.0f, -90.0f, 0.0f}, {400.0f, 110.0f}, 80.0f);
  auto nextChapter =
      SceneWidgets::LabelledButton(chapterCard, "NextLocationButton", {0.0f, -360.0f, 0.0f}, {620.0f, 160.0f});
  language.LocationCompletePopupNextLocationButtonLabel = SceneWidgets::ButtonLabel(nextChapter);
  parts.game->LocationCompletePopup = chapter;
  parts.game->LocationCompletePopupController = chapterContent;
}

}  // namespace scene
