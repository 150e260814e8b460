#pragma once
// The game controller's part that holds the first-play tutorial's state: which step is on show,
// which steps were played, and the gates that let only the move a step asks for through. The
// tutorial's routines (MainGameManagerTutorial.cpp) set them; the play screen's handlers read them.

#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

struct MainGameTutorialGates {
  enum class TutorialItem { DefenitionBar = 0, WordCircle = 1, Tip = 2, None = 3 };

  bool PlayingTutorial = false;
  bool DefenitionBarTutorialPlayed = false;
  bool WordCircleTutorialPlayed = false;
  bool TipTutorialPlayed = false;
  bool AllowSwipeDifinitionBar = false;
  bool AllowHitTip = false;
  bool AllowLineWord = false;
  // The definition bar is being swiped (set by the bar, through SetSwipingDifenitionBar).
  bool SwipingDifenitionBar = false;
  TutorialItem CurrentTutorialItem = TutorialItem::DefenitionBar;
  engine::Ref<engine::SceneObject> CurrentTutorialObject;

  void SetSwipingDifenitionBar(bool swiping) { SwipingDifenitionBar = swiping; }
  void RemapRefs(const engine::RefRemap& remap);
};
