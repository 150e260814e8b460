// The object factory: the first template of a type is used, and a missing type says so.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "game/ui/PrefabManager.h"

namespace {

// Each test fills the factory's Prefabs list with typed templates, asks for one type, and checks
// both the object returned and the exact log lines. The world holds only the factory and the
// templates, so no game scene is needed.
class PrefabManagerTest : public testing::Test {
 protected:
  engine::Ref<engine::SceneObject> Template(const std::string& name) { return world.CreateTemplate(name); }

  engine::World world;
  // The initializer uses world, so world must stay declared above this member.
  engine::Ref<PrefabManager> factory = world.CreateObject("Factory")->AddComponent<PrefabManager>();
};

TEST_F(PrefabManagerTest, MakesARootObjectFromTheFirstTemplateOfTheType) {
  // Two rows share the Gear type, so the name of the object made shows that list order decides.
  factory->Prefabs = {{Template("Letter"), PrefabManager::PrefabType::Letter},
                      {Template("FirstGear"), PrefabManager::PrefabType::Gear},
                      {Template("SecondGear"), PrefabManager::PrefabType::Gear}};
  // The capture begins after the templates are made, so it holds only what the factory call logs.
  engine::LogCapture log;
  engine::Ref<engine::SceneObject> made = factory->CreateObject(PrefabManager::PrefabType::Gear);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->Name(), "FirstGear");
  EXPECT_FALSE(made->IsTemplate());
  EXPECT_FALSE(made->Parent());
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"GEAR prefab type was created"});
}

TEST_F(PrefabManagerTest, MissingTypeLogsOneLineAndMakesNothing) {
  struct Case {
    std::vector<PrefabManager::PrefabObject> prefabs;
    PrefabManager::PrefabType asked;
    const char* line;
  };
  const Case cases[] = {
      {{{Template("Gear"), PrefabManager::PrefabType::Gear}},
       PrefabManager::PrefabType::Safe,
       "There's no SAFE prefab type object to create"},
      {{}, PrefabManager::PrefabType::LetterPlate, "There's no LETTERPLATE prefab type object to create"},
  };
  for (const Case& c : cases) {
    // The second row has an empty list, which must take the same path as a list without the type.
    factory->Prefabs = c.prefabs;
    // A new capture for each case keeps the previous case's line out of the comparison.
    engine::LogCapture log;
    EXPECT_FALSE(factory->CreateObject(c.asked));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
  }
}

}  // namespace
