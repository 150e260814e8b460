#pragma once
// The play screen in the thick of a trace, shared by the play benches: an eight-letter ring with
// seven tiles traced, the finger on the seventh. Wiggle steps it back and forth over the last
// tile, so that every frame adds or takes off a letter.
#include "game/flow/MainGameManager.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"

#include <cstdint>
#include <memory>
#include <vector>

struct PlayScene {
  std::unique_ptr<engine::KeyValueStore> store;
  std::unique_ptr<engine::World> world;
  engine::Ref<MainGameManager> game;
  std::vector<engine::Vector2> tiles;  // screen centres in "triangle" order

  PlayScene();
  ~PlayScene();
  PlayScene(const PlayScene&) = delete;
  PlayScene& operator=(const PlayScene&) = delete;

  // Back onto the sixth tile (takes the seventh off) or on to the seventh again.
  void Wiggle(std::int64_t frame);
};
