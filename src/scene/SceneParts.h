#pragma once
// The controllers every screen builder wires its objects to, made first by the scene builder.

#include "audio/SoundManager.h"
#include "data/LevelManager.h"
#include "game/MainGameManager.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "ui/LanguageManager.h"

namespace scene {

struct SceneParts {
  engine::Ref<MainGameManager> game;
  engine::Ref<LanguageManager> language;
  engine::Ref<SoundManager> sound;
  engine::Ref<LevelManager> levels;
  engine::Ref<engine::SceneObject> canvas;  // 1080x1920 design canvas, origin at its centre
};

}  // namespace scene
