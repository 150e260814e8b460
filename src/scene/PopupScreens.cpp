/*
 * Assembles the popups as objects under one container and hands their pieces to the controllers
 * that run them. Popup makes the common shell of shade, rim and card; the builder functions fill
 * the card through the small helpers at the top and connect the buttons. Most labels are left
 * without text and stored in fields of the language manager, while sliders go to the sound manager
 * and the popup objects to the game's screens. Build has to run before BuildStoreNotice, which
 * finds the container by name, and the controllers in SceneParts must already exist.
 */
#include "scene/PopupScreens.h"

#include "game/play/WordCirlceController.h"

#include <array>
#include <vector>

#include "platform/core/InputRaycaster.h"
#include "game/ui/AccessibilitySettingsController.h"
#include "game/ui/InterviewPopupController.h"
#include "game/ui/LevelWordsPopupController.h"
#include "platform/widgets/TextFit.h"
#include "scene/look/CoinCountLook.h"
#include "scene/look/FlowLook.h"
#include "scene/look/PopupShades.h"
#include "scene/look/PriceCoinLook.h"
#include "scene/look/SceneWidgets.h"
#include "scene/look/ToggleLook.h"
#include "game/ui/LevelCompletePopupController.h"
#include "game/ui/LocationCompleteController.h"
#include "game/ui/StoreNoticeController.h"

namespace scene {
namespace {

// Wide enough for a pair: two of these centred 210 either side of the middle cover 780 of the
// card's 920 and leave 60 between them.
constexpr engine::Vector2 kAnswerButton{360.0f, kFingerTarget};
constexpr engine::Vector2 kWideButton{560.0f, 150.0f};
// Tiny but not zero: a 920 wide card measures 0.92 at this scale until the popup is opened.
constexpr float kClosedScale = 0.001f;
// Labels whose texts come with font sizes of their own (9 / 8 and 90 / 75), in units these
// scales bring to the sizes of their neighbours.
constexpr float kEffectsLabelScale = 48.0f / 9.0f;
// A text set at 90 then reads as 56, and one set at 75 as about 46.7.
constexpr float kNextButtonLabelScale = 56.0f / 90.0f;

// Finds the paper panel by the name Popup gives it, so the two strings must stay the same.
// Contents are placed on this panel, with positions counted from its centre and y upwards.
engine::Ref<engine::SceneObject> Card(const engine::Ref<engine::SceneObject>& popup) {
  return popup->FindChild("Card");
}

// A one-line title: kept whole, it cannot reflow while the popup grows (the font is set at each
// frame's own pixel size, whose widths do not scale exactly).
engine::Ref<engine::Text> Title(const engine::Ref<engine::SceneObject>& card, std::string name, float y, float size) {
  engine::Ref<engine::Text> title = SceneWidgets::Label(card, std::move(name), {0.0f, y, 0.0f}, {860.0f, 130.0f}, size);
  title->SetColor(palette::kPaperInk);
  title->SetWrapLines(false);
  return title;
}

// A question that may take two lines.
engine::Ref<engine::Text> Question(const engine::Ref<engine::SceneObject>& card, float y, float size) {
  engine::Ref<engine::Text> title = SceneWidgets::Label(card, "Header", {0.0f, y, 0.0f}, {860.0f, 200.0f}, size);
  title->SetColor(palette::kPaperInk);
  return title;
}

// Ink-coloured running text in a box 840 wide. y is the middle of the box, not its first line, so
// a caller that knows the top edge has to subtract half the height, as BuildLevelWords does.
engine::Ref<engine::Text> Body(const engine::Ref<engine::SceneObject>& card, std::string name, float y, float height,
                               float size) {
  engine::Ref<engine::Text> body = SceneWidgets::Label(card, std::move(name), {0.0f, y, 0.0f}, {840.0f, height}, size);
  body->SetColor(palette::kPaperInk);
  SceneWidgets::MakeBody(body);
  return body;
}

// A yes and a no button side by side, yes the primary one.
std::pair<engine::Ref<engine::Button>, engine::Ref<engine::Button>> YesNo(const engine::Ref<engine::SceneObject>& card,
                                                                          const std::string& prefix, float y) {
  // The prefix keeps the object names apart: "Quit" gives QuitYesButton and QuitNoButton. The pair
  // is returned yes first, and callers unpack it in that order.
  auto yes = SceneWidgets::LabelledButton(card, prefix + "YesButton", {-210.0f, y, 0.0f}, kAnswerButton);
  auto no = SceneWidgets::LabelledButton(card, prefix + "NoButton", {210.0f, y, 0.0f}, kAnswerButton);
  FlowLook::Primary(yes);
  FlowLook::Secondary(no, true);
  return {yes, no};
}

// An answer pill of the questionnaire, named by its answer; on, it fills amber with a check.
engine::Ref<engine::Toggle> Answer(const engine::Ref<engine::SceneObject>& card, const char* name, float y) {
  // The name becomes the object's name, not its text. LabelledToggle makes a child called Label,
  // which is looked up below and again by the questionnaire when it sets the text or passes the
  // label on.
  auto toggle = SceneWidgets::LabelledToggle(card, name, {0.0f, y, 0.0f});
  engine::Ref<engine::SceneObject> pill(toggle->Object());
  auto face = pill->GetComponent<engine::Image>();
  face->SetRoundedRectangle(72.0f);
  // ToggleLook gets the parts it works on but no colours, so an answer keeps the component's own
  // colours for the chosen state. TextSizes sets OnFace and OnInk to differ from that.
  auto look = pill->AddComponent<ToggleLook>();
  look->Toggle = toggle;
  look->Face = face;
  look->Label = pill->FindChild("Label")->GetComponent<engine::Text>();
  look->Check = FlowLook::Check(pill, {290.0f, 0.0f, 0.0f}, 70.0f, palette::kAmberInk);
  return toggle;
}

// The three text sizes as pills, each an "A" at its size; the chosen one deep amber with a check.
std::vector<engine::Ref<engine::Toggle>> TextSizes(const engine::Ref<engine::SceneObject>& card, float y) {
  // The order of these names is the order of the returned toggles, and the settings controller
  // receives them as a plain list. Reordering them here changes which size a position in that list
  // stands for.
  constexpr std::array<const char*, 3> kNames{"TextSize100", "TextSize125", "TextSize150"};
  // The letters show the real proportions: 48 for 100, 48 × 1.25 = 60 for 125 and 48 × 1.5 = 72
  // for 150. The array runs parallel to kNames.
  constexpr std::array<float, 3> kLetterSizes{48.0f, 60.0f, 72.0f};
  constexpr engine::Vector2 kPill{220.0f, kFingerTarget};
  std::vector<engine::Ref<engine::Toggle>> sizes;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // Centres the middle pill: with a pitch of 220 + 40 = 260 the three stand at -260, 0 and 260,
    // leaving 40 between neighbours. The - 1 is the middle index, so a fourth size would need
    // another offset.
    const float x = (static_cast<float>(i) - 1.0f) * (kPill.x + 40.0f);
    // A corner radius of half the height turns the short sides into half circles.
    engine::Ref<engine::Image> face =
        SceneWidgets::Panel(card, kNames[i], {x, y, 0.0f}, kPill, palette::kSecondaryOnPaper, kPill.y / 2.0f);
    engine::Ref<engine::SceneObject> pill(face->Object());
    auto toggle = pill->AddComponent<engine::Toggle>();
    // The letter is shifted left to make room for the check: its box runs from -70 to 30, and the
    // check is centred at 55.
    engine::Ref<engine::Text> letter = SceneWidgets::Label(pill, "Label", {-20.0f, 0.0f, 0.0f}, {100.0f, kPill.y}, kLetterSizes[i], "A");
    auto look = pill->AddComponent<ToggleLook>();
    look->Toggle = toggle;
    look->Face = face;
    look->Label = letter;
    look->OnFace = palette::kSwitchOn;
    look->OnInk = engine::Color::White();
    look->Check = FlowLook::Check(pill, {55.0f, 0.0f, 0.0f}, 50.0f, engine::Color::White());
    sizes.push_back(toggle);
  }
  return sizes;
}

// The reward row: the amount with a coin beside it.
engine::Ref<engine::Text> Reward(const engine::Ref<engine::SceneObject>& card, float y) {
  // The amount's box runs from -180 to 80 and the coin is centred at 110, so the two together look
  // centred on the card. The label is returned without a text and goes to the completion
  // controller.
  engine::Ref<engine::Text> amount =
      SceneWidgets::Label(card, "RewardAmountLabel", {-50.0f, y, 0.0f}, {260.0f, 120.0f}, 96.0f);
  amount->SetColor(palette::kPaperInk);
  FlowLook::Coin(card, "RewardCoin", {110.0f, y, 0.0f}, 100.0f);
  return amount;
}

// A completion popup's two buttons: the primary one goes on, the secondary one back to the levels.
constexpr engine::Vector2 kCompletionButton{640.0f, 160.0f};
// The completion card: the next level first, then the level's words and the way back, each at a
// finger's height with a clear gap between them.
constexpr float kCompletionCard = 1400.0f;
constexpr engine::Vector2 kSecondaryButton{640.0f, 144.0f};
// These heights and the button sizes depend on each other. The next button, 160 high, covers -330
// to -170; the words button, 144 high, -502 to -358; the levels button -682 to -538. That leaves
// gaps of 28 and 36, and 18 above the card's lower edge at -700, so a taller button or another row
// needs a taller card.
constexpr float kNextButtonY = -250.0f;
constexpr float kWordsButtonY = -430.0f;
constexpr float kLevelsButtonY = -610.0f;

// Unlike the other labels, this one gets its text right here and is not stored in the language
// manager.
engine::Ref<engine::Button> LevelsButton(const engine::Ref<engine::SceneObject>& card, std::string name,
                                         const SceneParts& parts) {
  auto back = SceneWidgets::LabelledButton(card, std::move(name), {0.0f, kLevelsButtonY, 0.0f}, kSecondaryButton);
  FlowLook::Secondary(back, true);
  // Read once, while the popup is being built, so the language has to be settled before Build
  // runs. Any language other than English gets the Russian text.
  const bool english = parts.language->CurrentBuildLanguage == LanguageManager::Language::English;
  SceneWidgets::ButtonLabel(back)->SetText(english ? "Back to the levels" : "К уровням");
  SceneWidgets::ButtonLabel(back)->SetFontSize(48.0f);
  return back;
}

// The player's coins where the play screen shows them, over the popup's shade, so the reward
// is seen arriving.
void CoinCounter(const engine::Ref<engine::SceneObject>& popup, const SceneParts& parts) {
  // Placed on the popup and not on the card, so the position counts from the centre of the canvas.
  // The bar reaches 500 of 540 to the right and 910 of 960 upwards, which puts it in the top right
  // corner. As a child of the popup it is shown, hidden and scaled along with it.
  engine::Ref<engine::SceneObject> bar =
      SceneWidgets::Panel(popup, "CoinBar", {360.0f, 860.0f, 0.0f}, {280.0f, 100.0f}, palette::kNight, 50.0f)->Object();
  FlowLook::Coin(bar, "Coin", {-90.0f, 0.0f, 0.0f}, 72.0f);
  engine::Ref<engine::Text> count = SceneWidgets::Label(bar, "CoinCount", {40.0f, 0.0f, 0.0f}, {170.0f, 90.0f}, 54.0f);
  count->SetColor(engine::Color::White());
  count->SetWrapLines(false);
  // The look is given the game and the label to work with. Both completion popups get a bar of
  // their own, so there are two of these components.
  auto look = bar->AddComponent<CoinCountLook>();
  look->Game = parts.game;
  look->Count = count;
}

}  // namespace

// Builds the shell the popups share and returns it closed, for the caller to fill. The shade is a
// sibling of the popup and not its child: it covers the whole canvas and must not shrink with the
// popup's scale. It is added first so that it lies under the popup.
engine::Ref<engine::SceneObject> PopupScreens::Popup(const engine::Ref<engine::SceneObject>& popups, std::string name,
                                                     float cardHeight) {
  // The shade catches presses so the screens below cannot be reached through the popup.
  engine::Ref<engine::Image> shade = SceneWidgets::Panel(popups, name + "Shade", {}, kCanvas, palette::kShade);
  // Hidden separately from the popup, because hiding the popup does not reach a sibling.
  shade->Object()->SetActive(false);
  // The name is given away here, so the shade's name above has to be formed first.
  engine::Ref<engine::SceneObject> popup = SceneWidgets::Box(popups, std::move(name), {}, kCanvas);
  // The two lists run in step: a popup and its shade share one index, so they must be added
  // together. The component has to be on the container before the first popup is made, otherwise
  // the pair is not registered.
  if (auto shades = popups->GetComponent<PopupShades>()) {
    shades->Popups.push_back(popup);
    shades->Shades.push_back(shade);
  }
  // The rim is 8 larger than the card both ways, so 4 shows on each side, and its corner radius of
  // 28 is the card's 24 plus those 4. It is added before the card so that the card covers its
  // middle.
  SceneWidgets::Panel(popup, "CardRim", {}, {928.0f, cardHeight + 8.0f}, palette::kPaperRim, 28.0f);
  SceneWidgets::Panel(popup, "Card", {}, {920.0f, cardHeight}, palette::kPaper, 24.0f);
  // Scaled down as well as inactive, so a popup that is switched on starts from almost nothing and
  // must be scaled up to be seen.
  popup->SetLocalScale({kClosedScale, kClosedScale, kClosedScale});
  popup->SetActive(false);
  return popup;
}

void PopupScreens::Build(const SceneParts& parts) {
  engine::Ref<engine::SceneObject> popups = SceneWidgets::Box(parts.canvas, "Popups", {}, kCanvas);
  popups->AddComponent<engine::InputRaycaster>();
  // Has to come before the builder calls below, since Popup looks for this component on the
  // container. Its darkness is the alpha of the same colour the shades are made with.
  popups->AddComponent<PopupShades>()->Darkness = palette::kShade.a;
  // The order of these calls is also the stacking order, as later siblings are drawn over earlier
  // ones. The completion popups and the words popup opened from them therefore come last.
  BuildQuestionnaire(parts, popups);
  BuildSettings(parts, popups);
  BuildQuestions(parts, popups);
  BuildCompletion(parts, popups);
}

void PopupScreens::BuildStoreNotice(const SceneParts& parts, StoreNotice notice) {
  // With nothing to report the scene gets no extra objects at all.
  if (notice == StoreNotice::None) return;
  // Finds the box made by Build by its name. If that box is not there yet, the notice is silently
  // left out, so this call has to follow Build.
  engine::Ref<engine::SceneObject> popups = parts.canvas->FindChild("Popups");
  if (!popups) return;
  engine::Ref<engine::SceneObject> popup = Popup(popups, "StoreNoticePopup", 900.0f);
  // On the container, which is active from the first frame: the popup starts hidden.
  auto controller = popups->AddComponent<StoreNoticeController>();
  controller->Notice = notice;
  controller->Popup = popup;
  // The message box covers -150 to 370 and the button's top edge is at -225, which leaves 75
  // between them. The message and the button's label go to the notice's controller and not to the
  // language manager.
  controller->MessageLabel = Body(Card(popup), "StoreNoticeLabel", 110.0f, 520.0f, 50.0f);
  auto button = SceneWidgets::LabelledButton(Card(popup), "StoreNoticeButton", {0.0f, -300.0f, 0.0f}, kWideButton);
  FlowLook::Primary(button);
  button->OnClick().AddListener(controller, &StoreNoticeController::Confirm);
  controller->ButtonLabel = SceneWidgets::ButtonLabel(button);
}

// Makes the gender and the age question from the same controller class, told apart by Type. Each
// controller collects its toggles paired with the answer they stand for, and the same controller's
// Next handles the button.
void PopupScreens::BuildQuestionnaire(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;
  using Type = InterviewPopupController::ToggleType;

  engine::Ref<engine::SceneObject> gender = Popup(popups, "GenderPopup", 1300.0f);
  engine::Ref<engine::SceneObject> genderCard = Card(gender);
  auto genderQuestion = gender->AddComponent<InterviewPopupController>();
  genderQuestion->Type = InterviewPopupController::PopupType::Gender;
  language.HeaderLabel = Title(genderCard, "Header", 520.0f, 76.0f);
  language.InstructionLabel = Body(genderCard, "Instruction", 380.0f, 100.0f, 52.0f);
  const std::array<Type, 3> genderAnswers{Type::male, Type::feamle, Type::other};
  // Pointers to the language manager's label fields, parallel to genderAnswers: entry i of both
  // belongs to the same answer. An answer added to one array needs its field at the same place in
  // the other.
  const std::array<engine::Ref<engine::Text> LanguageManager::*, 3> genderLabels{
      &LanguageManager::MaleLabel, &LanguageManager::FemaleLabel, &LanguageManager::OtherLabel};
  for (std::size_t i = 0; i < genderAnswers.size(); ++i) {
    // A step of 170 puts the answers at 180, 10 and -160, above the next button, whose top edge is
    // at -425.
    auto toggle = Answer(genderCard, InterviewPopupController::Name(genderAnswers[i]),
                         180.0f - 170.0f * static_cast<float>(i));
    // The index binds tighter than the member access, so this picks the field pointer first and
    // then assigns to that field of the language manager.
    language.*genderLabels[i] = toggle->Object()->FindChild("Label")->GetComponent<engine::Text>();
    genderQuestion->Togglers.push_back({toggle, genderAnswers[i]});
  }
  auto genderNext = SceneWidgets::LabelledButton(genderCard, "GenderNextButton", {0.0f, -500.0f, 0.0f}, kWideButton);
  FlowLook::Primary(genderNext);
  genderNext->OnClick().AddListener(genderQuestion, &InterviewPopupController::Next);
  genderQuestion->NextButton = genderNext;
  language.NextButtonLabel = SceneWidgets::ButtonLabel(genderNext);
  parts.game->Screens().GenderPopup = gender;

  engine::Ref<engine::SceneObject> age = Popup(popups, "AgePopup", 1700.0f);
  engine::Ref<engine::SceneObject> ageCard = Card(age);
  auto ageQuestion = age->AddComponent<InterviewPopupController>();
  ageQuestion->Type = InterviewPopupController::PopupType::Age;
  language.AgeHeaderLabel = Title(ageCard, "Header", 720.0f, 76.0f);
  language.AgeInstructionLabel = Body(ageCard, "Instruction", 590.0f, 100.0f, 52.0f);
  // The brackets between the lowest and the highest read the same in both languages.
  const std::array<Type, 6> ageAnswers{Type::belowEighteen,        Type::eighteenTwentyfour, Type::twentyfiveThirtyfour,
                                       Type::thirtyfiveFourtyfour, Type::fortyfiveFiftyfour, Type::aboveFiftyfour};
  const std::array<const char*, 6> ageTexts{"", "18-24", "25-34", "35-44", "45-54", ""};
  for (std::size_t i = 0; i < ageAnswers.size(); ++i) {
    // The same step of 170 takes six answers from 450 down to -400. The next button starts at
    // -625, which is why this card is 1700 high and the gender card 1300.
    auto toggle =
        Answer(ageCard, InterviewPopupController::Name(ageAnswers[i]), 450.0f - 170.0f * static_cast<float>(i));
    auto label = toggle->Object()->FindChild("Label")->GetComponent<engine::Text>();
    label->SetText(ageTexts[i]);
    // Just the two end brackets contain words and need translating, so they alone go to the
    // language manager. Testing the index keeps this right as long as the lowest bracket stays
    // first and the highest last.
    if (i == 0) language.BelowEighteenLabel = label;
    if (i + 1 == ageAnswers.size()) language.AboveFiftyFourLabel = label;
    ageQuestion->Togglers.push_back({toggle, ageAnswers[i]});
  }
  auto ageNext = SceneWidgets::LabelledButton(ageCard, "AgeNextButton", {0.0f, -700.0f, 0.0f}, kWideButton);
  FlowLook::Primary(ageNext);
  ageNext->OnClick().AddListener(ageQuestion, &InterviewPopupController::Next);
  ageQuestion->NextButton = ageNext;
  language.AgeNextButtonLabel = SceneWidgets::ButtonLabel(ageNext);
  parts.game->Screens().AgePopup = age;
}

void PopupScreens::BuildSettings(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;
  // Volumes on top, then the switches and the text size, Apply at the foot: tall enough for every
  // row at a finger's height without a scroll.
  engine::Ref<engine::SceneObject> settings = Popup(popups, "SettingsPopup", 1780.0f);
  engine::Ref<engine::SceneObject> card = Card(settings);
  language.SettingsHeaderLabel = Title(card, "Header", 790.0f, 76.0f);
  auto close =
      SceneWidgets::LabelledButton(card, "SettingsCloseButton", {360.0f, 790.0f, 0.0f}, {kFingerTarget, kFingerTarget});
  FlowLook::Secondary(close, true);
  FlowLook::Cross(engine::Ref<engine::SceneObject>(close->Object()), {}, 56.0f, palette::kPaperInk);
  // The cross and Apply call different methods of the game, CloseSettings here and ApplySettings
  // below, so leaving by the cross is not the same path as applying.
  close->OnClick().AddListener(parts.game, &MainGameManager::CloseSettings);
  language.MusicSliderLabel = Body(card, "MusicLabel", 670.0f, 80.0f, 48.0f);
  // The sliders are stored in the sound manager, while the switches and text sizes further down go
  // to the accessibility controller. Each slider stands 90 below the middle of its label, here 580
  // under 670.
  parts.sound->MusicSlider = SceneWidgets::MakeSlider(card, "MusicSlider", {0.0f, 580.0f, 0.0f}, false);
  FlowLook::ShowValue(parts.sound->MusicSlider, true);
  language.EffectsSliderLabel = Body(card, "EffectsLabel", 470.0f, 80.0f, 48.0f);
  // The texts give this label sizes 9 and 8 in a smaller unit; scaled, 9 reads as the music label's 48.
  SceneWidgets::ScaleLabel(language.EffectsSliderLabel, kEffectsLabelScale);
  parts.sound->EffectsSlider = SceneWidgets::MakeSlider(card, "EffectsSlider", {0.0f, 380.0f, 0.0f}, false);
  FlowLook::ShowValue(parts.sound->EffectsSlider, true);
  // Vibration is an on/off slider drawn as a switch; a small phone with waves marks it.
  engine::Ref<engine::SceneObject> phone = SceneWidgets::Box(card, "VibrationIcon", {-360.0f, 200.0f, 0.0f}, {120.0f, 90.0f});
  // The icon is only a picture, so its pieces let presses through. The phone covers -22 to 22 and
  // the waves 39 to 49 on either side, all within the 120 wide box.
  SceneWidgets::Panel(phone, "Phone", {}, {44.0f, 80.0f}, palette::kPaperInk, 10.0f)->SetRaycastTarget(false);
  SceneWidgets::Panel(phone, "WaveLeft", {-44.0f, 0.0f, 0.0f}, {10.0f, 50.0f}, palette::kPaperInk, 5.0f)
      ->SetRaycastTarget(false);
  SceneWidgets::Panel(phone, "WaveRight", {44.0f, 0.0f, 0.0f}, {10.0f, 50.0f}, palette::kPaperInk, 5.0f)
      ->SetRaycastTarget(false);
  parts.sound->VibrationSlider = SceneWidgets::MakeSlider(card, "VibrationSlider", {kSwitchX, 200.0f, 0.0f}, true);
  FlowLook::ShowAsSwitch(parts.sound->VibrationSlider, kSwitchSize);

  // Switch returns the toggle for this controller and is also handed the language manager's label
  // field. With the vibration row at 200, the two switches at 30 and -140 keep an even step of
  // 170.
  auto choices = card->AddComponent<AccessibilitySettingsController>();
  choices->TapToSpellToggle =
      FlowLook::Switch(card, "TapToSpellToggle", "TapToSpellLabel", 30.0f, language.TapToSpellLabel);
  choices->ReduceMotionToggle =
      FlowLook::Switch(card, "ReduceMotionToggle", "ReduceMotionLabel", -140.0f, language.ReduceMotionLabel);
  language.TextSizeLabel = Body(card, "TextSizeLabel", -280.0f, 80.0f, 48.0f);
  choices->TextSizeToggles = TextSizes(card, -420.0f);

  auto apply = SceneWidgets::LabelledButton(card, "ApplyButton", {0.0f, -720.0f, 0.0f}, kWideButton);
  FlowLook::Primary(apply);
  apply->OnClick().AddListener(parts.game, &MainGameManager::ApplySettings);
  language.ApplyButtonLabel = SceneWidgets::ButtonLabel(apply);
  parts.game->Screens().SettingsPopup = settings;
}

// Builds the three popups that ask for a yes or a no. The quit and main menu answers are methods
// of the game, while the hint's yes goes to the word circle.
void PopupScreens::BuildQuestions(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;

  engine::Ref<engine::SceneObject> quit = Popup(popups, "QuitPopup", 700.0f);
  language.QuitHeaderLabel = Title(Card(quit), "Header", 160.0f, 72.0f);
  auto [quitYes, quitNo] = YesNo(Card(quit), "Quit", -160.0f);
  quitYes->OnClick().AddListener(parts.game, &MainGameManager::Quit);
  quitNo->OnClick().AddListener(parts.game, &MainGameManager::HideQuitPopup);
  language.QuitYesButtonLabel = SceneWidgets::ButtonLabel(quitYes);
  language.QuitNoButtonLabel = SceneWidgets::ButtonLabel(quitNo);
  parts.game->Screens().QuitPopup = quit;

  engine::Ref<engine::SceneObject> mainMenu = Popup(popups, "MainMenuPopup", 700.0f);
  language.MainMenuPopupHeaderLabel = Question(Card(mainMenu), 170.0f, 64.0f);
  auto [menuYes, menuNo] = YesNo(Card(mainMenu), "MainMenu", -160.0f);
  menuYes->OnClick().AddListener(parts.game, &MainGameManager::ShowMainMenu);
  menuNo->OnClick().AddListener(parts.game, &MainGameManager::HideMainMenuPopup);
  language.MainMenuPopupYesButtonLabel = SceneWidgets::ButtonLabel(menuYes);
  language.MainMenuPopupNoButtonLabel = SceneWidgets::ButtonLabel(menuNo);
  parts.game->Screens().MainMenuPopup = mainMenu;

  engine::Ref<engine::SceneObject> hint = Popup(popups, "BuyTipPopup", 800.0f);
  // Stored in the game's screens before the lines below ask the game for its HintPriceLabel.
  parts.game->Screens().HintPriceLabel = Body(Card(hint), "HintPriceLabel", 150.0f, 260.0f, 72.0f);
  // The price line ends in blanks before its question mark: the coin stands there.
  auto priceCoin = Card(hint)->AddComponent<PriceCoinLook>();
  priceCoin->Label = parts.game->HintPriceLabel();
  priceCoin->Coin = FlowLook::Coin(Card(hint), "PriceCoin", {105.0f, 105.0f, 0.0f}, 64.0f);
  auto [hintYes, hintNo] = YesNo(Card(hint), "Hint", -220.0f);
  hintNo->OnClick().AddListener(parts.game, &MainGameManager::HideBuyTipPopup);
  // Yes is connected only when the game already has its word circle, so the play screen must be
  // built before the popups. Without it the popup still appears and can be closed with no.
  if (parts.game->MainWordCirlceController()) {
    hintYes->OnClick().AddListener(parts.game->MainWordCirlceController(), &WordCirlceController::ActivateTip);
  }
  language.HintYesButtonLabel = SceneWidgets::ButtonLabel(hintYes);
  language.HintNoButtonLabel = SceneWidgets::ButtonLabel(hintNo);
  parts.game->Screens().BuyTipPopup = hint;
}

// Builds the level and the chapter completion popups to one layout, then the words popup they
// share. Their buttons call the popup's own controller, which sits on the card, and the game is
// given both the popup object and that controller.
void PopupScreens::BuildCompletion(const SceneParts& parts, const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;

  engine::Ref<engine::SceneObject> level = Popup(popups, "LevelCompletePopup", kCompletionCard);
  engine::Ref<engine::SceneObject> levelCard = Card(level);
  auto levelContent = levelCard->AddComponent<LevelCompletePopupController>();
  levelContent->LevelNumber = Title(levelCard, "Title", 420.0f, 84.0f);
  levelContent->ProgressSlider = SceneWidgets::MakeSlider(levelCard, "ProgressSlider", {0.0f, 270.0f, 0.0f}, false);
  // The slider is used as a progress bar here, so the player must not be able to drag it.
  levelContent->ProgressSlider->SetInteractable(false);
  FlowLook::ShowValue(levelContent->ProgressSlider, false);
  levelContent->ProgressLabel = Body(levelCard, "Progress", 180.0f, 80.0f, 48.0f);
  language.LevelCompletePopupRewardLabel = Body(levelCard, "RewardLabel", 40.0f, 90.0f, 56.0f);
  levelContent->RewardAmountLabel = Reward(levelCard, -90.0f);
  auto nextLevel =
      SceneWidgets::LabelledButton(levelCard, "NextLevelButton", {0.0f, kNextButtonY, 0.0f}, kCompletionButton);
  FlowLook::Primary(nextLevel);
  nextLevel->OnClick().AddListener(levelContent, &LevelCompletePopupController::NextLevel);
  LevelsButton(levelCard, "LevelCompleteLevelsButton", parts)
      ->OnClick()
      .AddListener(levelContent, &LevelCompletePopupController::BackToLevels);
  CoinCounter(level, parts);
  language.LevelCompletePopupNextLevelButtonLabel = SceneWidgets::ButtonLabel(nextLevel);
  SceneWidgets::ScaleLabel(language.LevelCompletePopupNextLevelButtonLabel, kNextButtonLabelScale);
  parts.game->Screens().LevelCompletePopup = level;
  parts.game->Screens().LevelCompletePopupController = levelContent;

  engine::Ref<engine::SceneObject> chapter = Popup(popups, "LocationCompletePopup", kCompletionCard);
  engine::Ref<engine::SceneObject> chapterCard = Card(chapter);
  auto chapterContent = chapterCard->AddComponent<LocationCompleteController>();
  language.LocationCompletePopupHeaderLabel = Title(chapterCard, "Header", 420.0f, 84.0f);
  // This box fills the space the level popup uses for its progress bar and line: it covers 150 to
  // 330, between the title's lower edge at 355 and the reward label's upper edge at 85. The reward
  // row and the buttons below stand at the same heights in both popups.
  chapterContent->InstructionsLabel = Body(chapterCard, "InstructionsLabel", 240.0f, 180.0f, 50.0f);
  language.LocationCompletePopupRewardLabel = Body(chapterCard, "RewardLabel", 40.0f, 90.0f, 56.0f);
  chapterContent->RewardAmountLabel = Reward(chapterCard, -90.0f);
  auto nextChapter =
      SceneWidgets::LabelledButton(chapterCard, "NextChapterButton", {0.0f, kNextButtonY, 0.0f}, kCompletionButton);
  FlowLook::Primary(nextChapter);
  nextChapter->OnClick().AddListener(chapterContent, &LocationCompleteController::NextLocation);
  LevelsButton(chapterCard, "LocationCompleteLevelsButton", parts)
      ->OnClick()
      .AddListener(chapterContent, &LocationCompleteController::BackToLevels);
  CoinCounter(chapter, parts);
  language.LocationCompletePopupNextLocationButtonLabel = SceneWidgets::ButtonLabel(nextChapter);
  SceneWidgets::ScaleLabel(language.LocationCompletePopupNextLocationButtonLabel, kNextButtonLabelScale);
  parts.game->Screens().LocationCompletePopup = chapter;
  parts.game->Screens().LocationCompletePopupController = chapterContent;

  // Built after both completion popups so that it lies over whichever one opened it, and before
  // the two buttons, which need its controller. One words popup serves both cards, but each
  // button's label has its own language field.
  auto words = BuildLevelWords(parts, popups);
  language.LevelWordsButtonLabel = WordsButton(levelCard, words);
  language.LocationLevelWordsButtonLabel = WordsButton(chapterCard, words);
}

// Lays out three blocks of a word with its definition and returns the controller, so that the
// buttons on the completion cards can be connected to it.
engine::Ref<LevelWordsPopupController> PopupScreens::BuildLevelWords(const SceneParts& parts,
                                                                     const engine::Ref<engine::SceneObject>& popups) {
  LanguageManager& language = *parts.language;
  engine::Ref<engine::SceneObject> popup = Popup(popups, "LevelWordsPopup", 1640.0f);
  engine::Ref<engine::SceneObject> card = Card(popup);
  // On the always-active popups box, so its closing routine outlives the popup it hides.
  auto words = popups->AddComponent<LevelWordsPopupController>();
  words->Popup = popup;
  language.LevelWordsHeaderLabel = Title(card, "Header", 700.0f, 72.0f);
  for (int i = 0; i < 3; ++i) {
    // The upper edges lie at 560, 160 and -240. In the first block the word's box covers 460 to
    // 570 and the definition's 190 to 460, so they meet exactly, and the next word starts at 170.
    // The last definition ends at -610, just 15 above the close button, so the step of 400 and the
    // box heights can only change together.
    const float top = 560.0f - 400.0f * static_cast<float>(i);
    engine::Ref<engine::Text> word = SceneWidgets::Label(card, "LevelWord" + std::to_string(i + 1),
                                                         {0.0f, top - 45.0f, 0.0f}, {820.0f, 110.0f}, 60.0f);
    word->SetColor(palette::kPaperInk);
    word->SetAlignment(engine::TextAlignment::MiddleLeft);
    engine::Ref<engine::Text> definition =
        Body(card, "LevelWordDefinition" + std::to_string(i + 1), top - 100.0f - 135.0f, 270.0f, 44.0f);
    // Body gives the general look first; the font, the alignment and the size are then replaced
    // for a longer text read from the top left.
    definition->SetFont("Inter-Regular");
    definition->SetAlignment(engine::TextAlignment::UpperLeft);
    // Body makes its box 840 wide. Narrowed to 820 it has the same left edge as the word above it,
    // at -410.
    definition->Object()->SetSize({820.0f, 270.0f});
    // A long gloss shrinks to fit its box; it keeps every word down to the smallest size.
    auto fit = definition->Object()->AddComponent<engine::TextFit>();
    // Equal to the size the label was made with, so a definition that fits keeps its 44 and the
    // fitting only makes text smaller.
    fit->MaxSize = 44.0f;
    fit->MinSize = 28.0f;
    fit->Room = 0.92f;
    // Both lists grow together, so one index gives a word's label and the label of its definition.
    words->WordLabels.push_back(word);
    words->DefinitionLabels.push_back(definition);
  }
  auto close = SceneWidgets::LabelledButton(card, "LevelWordsCloseButton", {0.0f, -700.0f, 0.0f}, kWideButton);
  FlowLook::Primary(close);
  close->OnClick().AddListener(words, &LevelWordsPopupController::Close);
  language.LevelWordsCloseButtonLabel = SceneWidgets::ButtonLabel(close);
  parts.game->Screens().LevelWordsPopup = popup;
  parts.game->Screens().LevelWordsPopupController = words;
  return words;
}

engine::Ref<engine::Text> PopupScreens::WordsButton(const engine::Ref<engine::SceneObject>& card,
                                                    const engine::Ref<LevelWordsPopupController>& words) {
  // Both completion cards get a button with this same name, so a search for it has to start from
  // the card and not from the popups box.
  auto button = SceneWidgets::LabelledButton(card, "LevelWordsButton", {0.0f, kWordsButtonY, 0.0f}, kSecondaryButton);
  FlowLook::Secondary(button, true);
  button->OnClick().AddListener(words, &LevelWordsPopupController::ShowLevelWords);
  engine::Ref<engine::Text> label = SceneWidgets::ButtonLabel(button);
  // Set directly to the size the levels button below it uses, so the two secondary buttons match.
  // The label is returned because the caller knows which language field it belongs to.
  label->SetFontSize(48.0f);
  return label;
}

}  // namespace scene
