/*
 * Builds the definition bar from the inside out: slots go into a card's word bar, the word bar
 * into its card, and the cards into the swiper and the circle. The builders return controllers
 * rather than objects, so each level can store what the next one drives. A row of dots follows the
 * same cards by index, which makes the order of the card list matter. Slots, coins, hint dots and
 * check marks all start inactive.
 */
#include "scene/PlayScreenCards.h"

#include <string>

#include "game/play/WordCirlceController.h"
#include "game/ui/CardDots.h"
#include "game/ui/MenuSwiper.h"
#include "platform/widgets/TextFit.h"
#include "scene/look/FlowLook.h"
#include "scene/look/FoundMarkLook.h"
#include "scene/look/LetterLook.h"
#include "scene/look/PlayLook.h"
#include "scene/look/SceneWidgets.h"

namespace scene {
namespace {

using namespace playlook;

// With a card height of 560, the cards cover y from 180 to 740 on the screen, clear of the coin
// pill, whose lower edge is at 810.
constexpr engine::Vector3 kBarPosition{0.0f, 460.0f, 0.0f};
constexpr engine::Vector2 kCardSize{860.0f, 560.0f};
// Slots rest at scale 5: 18 units make a 90-pixel square on the 100-unit pitch.
constexpr float kSlotSize = 18.0f;
// The card dots: an open card's dot, and the larger found one that holds a check; the pitch
// leaves a found dot in view (the largest) clear of its neighbours.
constexpr float kDotSize = 20.0f;
constexpr float kFoundDotScale = 1.6f;
// A found dot is 20 * 1.6 = 32 wide, so two found neighbours at this pitch still have 16 units
// between them.
constexpr float kDotPitch = 48.0f;

// A panel that ignores raycasts, so the pictures on the cards do not take input meant for the bar.
engine::Ref<engine::Image> Plain(const engine::Ref<engine::SceneObject>& parent, std::string name,
                                 engine::Vector3 position, engine::Vector2 size, engine::Color color, float radius) {
  engine::Ref<engine::Image> image = SceneWidgets::Panel(parent, std::move(name), position, size, color, radius);
  image->SetRaycastTarget(false);
  return image;
}

// Builds one hidden answer slot in small units that its scale of 5 enlarges. Every slot starts at
// x = 1000, outside the 800-wide container, so it has to be given a place as well as activated
// before it can be seen in the row.
engine::Ref<LetterController> BuildSlot(const engine::Ref<engine::SceneObject>& row, int index) {
  engine::Ref<engine::Image> outline =
      Plain(row, "Slot" + std::to_string(index), {1000.0f, 0.0f, 0.0f}, {kSlotSize, kSlotSize}, kSlotOutline, 3.6f);
  engine::Ref<engine::SceneObject> slot(outline->Object());
  slot->SetLocalScale({5.0f, 5.0f, 5.0f});
  // The face is 1.2 units smaller than the outline, which leaves a border of 0.6, or 3 units after
  // scaling. The empty fill has the same size and is added after the face, so it lies over it; the
  // letter comes later still and stays on top of both.
  engine::Ref<engine::Image> face =
      Plain(slot, "Face", {}, {kSlotSize - 1.2f, kSlotSize - 1.2f}, engine::Color::White(), 3.0f);
  engine::Ref<engine::Image> empty = Plain(slot, "Empty", {}, {kSlotSize - 1.2f, kSlotSize - 1.2f}, kSlotFill, 3.0f);
  engine::Ref<engine::Text> letter = SceneWidgets::Label(slot, "Text", {0.0f, 0.6f, 0.0f}, {kSlotSize, kSlotSize}, 11.0f);
  // The dot's lower edge is at -8.3, just inside the face's edge at -8.4; a larger or lower dot
  // would cross the border.
  engine::Ref<engine::Image> hintDot = Plain(slot, "HintDot", {0.0f, -7.2f, 0.0f}, {2.2f, 2.2f}, kFoundMark, 1.1f);
  letter->SetFont(kLetterFont);
  letter->SetWrapLines(false);
  engine::Ref<engine::Image> coin = Plain(slot, "Coin", {}, {10.0f, 10.0f}, kCoin, 5.0f);
  Plain(engine::Ref<engine::SceneObject>(coin->Object()), "Shine", {-1.8f, 1.8f, 0.0f}, {3.0f, 3.0f},
        {1.0f, 1.0f, 1.0f, 0.6f}, 1.5f);
  // The shine is a child of the coin, so it is hidden and shown with it.
  coin->Object()->SetActive(false);

  auto controller = slot->AddComponent<LetterController>();
  controller->text = letter;
  // The controller gets the inner face, not the outline, as its background, so recolouring it
  // leaves the border alone.
  controller->BackGroundImage = face;
  controller->Coin = engine::Ref<engine::SceneObject>(coin->Object());
  controller->NormalLeterTextColor = kPaperInk;
  controller->SelectedLeterTextColor = kAmberInk;
  controller->MatchedColor = kMatchedSlot;
  // Ring tiles use the same controller class; this flag tells the two kinds apart.
  controller->IsWordBarLetter = true;
  auto look = slot->AddComponent<WordBarSlotLook>();
  look->Letter = controller;
  look->Fill = empty->Object();
  look->HintDot = hintDot->Object();
  look->HintDot->SetActive(false);
  look->HintInk = kFoundMark;
  slot->SetActive(false);
  return controller;
}

// Builds one card at x along the strip. The backing layers are added first and the text, slots and
// mark after them, so the paper does not cover its contents.
engine::Ref<WordItemController> BuildCard(const engine::Ref<engine::SceneObject>& content, const char* name, float x) {
  engine::Ref<engine::SceneObject> card = SceneWidgets::Box(content, name, {x, 0.0f, 0.0f}, kCardSize);
  // Same size as the card but 12 units lower, so only a strip below the card shows.
  Plain(card, "Shadow", {0.0f, -12.0f, 0.0f}, kCardSize, kShadow, 44.0f);
  Plain(card, "Rim", {}, kCardSize, kPaperRim, 44.0f);
  // The paper is 8 units smaller each way, leaving a 4-unit rim; its radius drops by the same 4,
  // from 44 to 40, to keep the rim even round the corners.
  Plain(card, "Paper", {}, {kCardSize.x - 8.0f, kCardSize.y - 8.0f}, kPaper, 40.0f);
  auto item = card->AddComponent<WordItemController>();

  item->WordDefenition = SceneWidgets::Label(card, "Defenition", {0.0f, 80.0f, 0.0f}, {760.0f, 330.0f}, 52.0f);
  item->WordDefenition->SetColor(kPaperInk);
  SceneWidgets::MakeBody(item->WordDefenition);
  auto fit = item->WordDefenition->Object()->AddComponent<engine::TextFit>();
  // The upper limit equals the size the label was made with; change both together. Longer
  // definitions may shrink to 36.
  fit->MaxSize = 52.0f;
  fit->MinSize = 36.0f;

  // Eight slots at the 100-unit pitch fill the 800 units exactly, so a higher kSlots needs a wider
  // bar or a smaller pitch.
  engine::Ref<engine::SceneObject> bar = SceneWidgets::Box(card, "WordBar", {0.0f, -180.0f, 0.0f}, {800.0f, 100.0f});
  auto wordBar = bar->AddComponent<WordBarController>();
  wordBar->LetterContainer = SceneWidgets::Box(bar, "LetterContainer", {}, {800.0f, 100.0f});
  for (int i = 0; i < PlayScreenCards::kSlots; ++i) wordBar->Letters.push_back(BuildSlot(wordBar->LetterContainer, i));
  item->AssociatedWordBarController = wordBar;
  auto found = card->AddComponent<FoundMarkLook>();
  found->Card = item;
  // Deep green, so the check stands 3 : 1 off the paper; named for the contrast check of state marks.
  found->Mark = FlowLook::Check(card, {kCardSize.x / 2.0f - 70.0f, kCardSize.y / 2.0f - 64.0f, 0.0f}, 64.0f, kFoundMark);
  found->Mark->SetName("FoundMark");
  found->Mark->SetActive(false);
  return item;
}

}  // namespace

void PlayScreenCards::Build(const engine::Ref<engine::SceneObject>& screen, const engine::Ref<WordCirlceController>& circle) {
  // The bar is 220 units wider than a card, which gives the drag target a margin of 110 on either
  // side of it.
  engine::Ref<engine::SceneObject> bar = SceneWidgets::Box(screen, "DefenitionBar", kBarPosition, {1080.0f, kCardSize.y});
  auto swiper = bar->AddComponent<MenuSwiper>();
  // The strip has no size of its own: it is only the parent the swiper moves, and the cards keep
  // their offsets within it.
  engine::Ref<engine::SceneObject> content = SceneWidgets::Box(bar, "Content", {}, {});
  swiper->Content = content;
  swiper->DefenitionOne = BuildCard(content, "DefenitionOne", 0.0f);
  swiper->DefenitionTwo = BuildCard(content, "DefenitionTwo", -MenuSwiper::kCardPitch);
  swiper->DefenitionThree = BuildCard(content, "DefenitionThree", MenuSwiper::kCardPitch);
  swiper->AssociatedWordCirlceController = circle;

  // Reading order: the first card in view, the second to its right, the third to its left, so
  // a leftward swipe brings the cards in turn; the dots stand in that order, left to right.
  const std::vector<engine::Ref<WordItemController>> cards{swiper->DefenitionOne, swiper->DefenitionThree,
                                                           swiper->DefenitionTwo};
  // The dots hang on the bar, not on the strip, so they stay put while the cards slide. They sit
  // 50 units below the card's edge.
  engine::Ref<engine::SceneObject> dots = SceneWidgets::Box(bar, "CardDots", {0.0f, -kCardSize.y / 2 - 50.0f, 0.0f}, {});
  auto dotsController = dots->AddComponent<CardDots>();
  dotsController->Swiper = swiper;
  dotsController->Cards = cards;
  dotsController->InViewColor = kAmber;
  dotsController->FoundColor = kRight;
  dotsController->OpenColor = {1.0f, 1.0f, 1.0f, 0.75f};
  dotsController->FoundScale = kFoundDotScale;
  // Dot i stands for cards[i], at x = -48, 0 and 48, so the middle dot belongs to DefenitionThree.
  // The count must match the card list, and Dots and Checks must be filled in the same order.
  for (int i = 0; i < 3; ++i) {
    engine::Ref<engine::Image> dot =
        Plain(dots, "Dot" + std::to_string(i), {kDotPitch * static_cast<float>(i - 1), 0.0f, 0.0f}, {kDotSize, kDotSize},
              engine::Color::White(), kDotSize / 2.0f);
    // Dark ink on the green or amber disc, so the check reads in any colour vision.
    engine::Ref<engine::SceneObject> check =
        FlowLook::Check(engine::Ref<engine::SceneObject>(dot->Object()), {}, kDotSize * 0.75f, kButtonInk);
    check->SetName("DotCheck");
    check->SetActive(false);
    dotsController->Dots.push_back(dot);
    dotsController->Checks.push_back(check);
  }

  // The circle gets the same reading order as the dots, so its second item is the right-hand card,
  // DefenitionThree, not DefenitionTwo.
  circle->WordItems = cards;
  circle->DefenitionBar = bar;
  circle->AssociatedDefenitionBarController = swiper;
}

}  // namespace scene
