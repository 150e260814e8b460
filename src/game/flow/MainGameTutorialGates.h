#pragma once
// The game controller's tutorial gates: which step is on show, which steps were played, the
// gates that let only the move a step asks for through, and the step routine now running. The
// controller keeps it private: its tutorial routines (MainGameManagerTutorial.cpp) and its own
// setters write it, the play screen's handlers read it through the controller.

#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/RoutineHandle.h"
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
  // The definition bar is being swiped (set by the bar).
  bool SwipingDifenitionBar = false;
  TutorialItem CurrentTutorialItem = TutorialItem::DefenitionBar;
  engine::Ref<engine::SceneObject> CurrentTutorialObject;
  // The step routine started last.
  engine::RoutineHandle TutorialRoutine;

  void RemapRefs(const engine::RefRemap& remap);
};
