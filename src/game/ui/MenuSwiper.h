#pragma once
// The definition bar: three cards side by side on a strip, the middle one in view. The player
// drags the strip to bring the left or right card into view; the game moves it by code after a
// found word. The cards form an endless ring, and the card that ends in the middle becomes the
// word circle's current card.

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Task.h"
#include "platform/tween/Tween.h"
#include "game/play/WordItemController.h"

class WordCirlceController;

class MenuSwiper : public engine::ComponentOf<MenuSwiper> {
 public:
  // Local units between neighbouring cards, and the length of one move.
  static constexpr float kCardPitch = 920.0f;
  static constexpr float kMoveSeconds = 0.2f;

  // The strip that carries the three cards.
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<WordItemController> DefenitionOne;
  engine::Ref<WordItemController> DefenitionTwo;
  engine::Ref<WordItemController> DefenitionThree;
  engine::Ref<WordCirlceController> AssociatedWordCirlceController;

  WordItemController* LeftItem() const { return leftItem_.Get(); }
  WordItemController* MidleItem() const { return midleItem_.Get(); }
  WordItemController* RightItem() const { return rightItem_.Get(); }
  // A player drag is in progress; a move is running when AllowSwipe is false.
  bool Dragging() const { return IsDragging; }
  bool AllowSwipe() const { return allowSwipe; }

  // Moves one card by code: goLeft brings RightItem into view.
  void SwipeToNextWordItem(bool goLeft);
  // Puts the strip and the cards back to the rest layout with DefenitionOne in view.
  void ResetMenuPosition();
  // Turns the strip at rest so that card stands in view, its neighbours beside it in the order
  // a swipe brings them; a card not on the strip changes nothing.
  void BringIntoView(const WordItemController* card);

  void Start() override;
  unsigned HandledPointerEvents() const override { return engine::PointerEvents::AnyDrag; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void CheckContentPosition(bool forceSwipe);
  void StartMove(bool goLeft);
  engine::Task UpdateContentPositionAsync(bool goLeft);
  // The pointer's world position: the first touch (depth 0), or the mouse on the desktop.
  engine::Vector3 PointerWorldPosition() const;

  bool IsDragging = false;
  float xDifference = 0.0f;
  engine::Vector3 startDragPos;
  engine::Ref<WordItemController> leftItem_;
  engine::Ref<WordItemController> midleItem_;
  engine::Ref<WordItemController> rightItem_;
  engine::Vector3 startDragContentPosition;
  float xActionValue = 200.0f;
  bool allowSwipe = false;
  engine::Tween move_;
};
