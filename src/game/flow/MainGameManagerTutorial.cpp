// MainGameManager: the first-play tutorial's steps. Ending a step is here; the steps themselves
// grow in this file.
#include "game/flow/MainGameManager.h"

void MainGameManager::StopTutorial() {
  if (TutorialRoutine) {
    TutorialRoutine.Stop();
    TutorialRoutine.Reset();
  }
  if (CurrentTutorialObject) CurrentTutorialObject->SetActive(false);
  const TutorialItem stopped = CurrentTutorialItem;
  CurrentTutorialItem = TutorialItem::None;
  PlayingTutorial = false;
  WordCircleTutorialPlayed = stopped == TutorialItem::WordCircle;
  DefenitionBarTutorialPlayed = stopped == TutorialItem::DefenitionBar;
}
