// MainGameManager: the tutorial steps the play screen starts. MINIMAL: the steps are not built
// yet; starting one does nothing, so a level plays as it does once the tutorial was watched.
#include "game/flow/MainGameManager.h"

void MainGameManager::PlayDefenitionTutorial(float) {}
void MainGameManager::PlayWordCircleTutorial(float) {}
void MainGameManager::PlayTipTutorial(float) {}
