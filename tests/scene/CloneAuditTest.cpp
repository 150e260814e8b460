// Every component of the game, cloned as a template clone would be: no reference may be left
// pointing into the original. This finds any Ref field missing from a component's ENGINE_REFS list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/CloneAudit.h"
#include "platform/core/Component.h"
#include "platform/store/KeyValueStore.h"
#include "scene/GameScene.h"

namespace {

void CollectTypes(const engine::SceneObject& object, std::set<std::string>& types) {
  for (const auto& component : object.GetComponents<engine::Component>()) types.insert(typeid(*component).name());
  for (const auto& child : object.Children()) CollectTypes(*child, types);
}

TEST(CloneAudit, NoComponentOfTheGameKeepsAReferenceIntoItsOriginal) {
  auto store = engine::KeyValueStore::OpenInMemory();
  engine::KeyValueStore::SetCurrent(store.get());
  engine::LogCapture log;  // clones of the singletons say they are refused; that is expected
  {
    engine::World world;
    scene::GameScene::Build(world, scene::GameOptions{"en", {}});
    world.Step();

    std::vector<engine::Ref<engine::SceneObject>> originals = world.Roots();
    for (const auto& prototype : world.Templates()) originals.push_back(prototype);
    std::set<std::string> types;
    for (const auto& original : originals) CollectTypes(*original, types);
    EXPECT_GE(types.size(), 15u) << "the scene should hold the game's components";

    // The whole scene under one object, so that every reference between objects of the scene
    // lies inside one clone; clones sit under an inactive holder, so none of them wakes up.
    engine::Ref<engine::SceneObject> everything = world.CreateObject("Everything");
    for (const auto& root : world.Roots()) {
      if (root != everything) root->SetParent(everything);
    }
    engine::Ref<engine::SceneObject> holder = world.CreateObject("AuditHolder");
    holder->SetActive(false);
    engine::CloneAudit audit;
    world.Instantiate(everything, holder);
    for (const auto& prototype : world.Templates()) world.Instantiate(prototype, holder);
    for (const auto& leak : audit.Leaks()) ADD_FAILURE() << leak.component << " on " << leak.object << " kept a reference into its original";
  }
  engine::KeyValueStore::SetCurrent(nullptr);
}

}  // namespace
