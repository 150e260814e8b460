#pragma once
// The controllers every screen builder wires its objects to, made first by the scene builder.

#include "game/audio/SoundManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "game/ui/LanguageManager.h"

namespace scene {

// The portrait phone canvas every screen is laid out on, in design pixels.
inline constexpr engine::Vector2 kCanvas{1080.0f, 1920.0f};

struct SceneParts {
  engine::Ref<MainGameManager> game;
  engine::Ref<LanguageManager> language;
  engine::Ref<SoundManager> sound;
  engine::Ref<LevelManager> levels;
  engine::Ref<engine::SceneObject> canvas;  // the design canvas, origin at its centre
};

}  // namespace scene
