// MainGameManager: the two analytics reports. The clients are not wired in yet, so every event
// is dropped, as the game does when a client is absent.
#include "game/flow/MainGameManager.h"

void MainGameManager::SendAmplitudeEvent(analytics::Event) {}

void MainGameManager::SendFireBaseEvent(analytics::Event) {}
