// The three ways a component takes its instance slot, and what a destroyed instance leaves.
#include <gtest/gtest.h>

#include "game/flow/LevelManager.h"
#include "game/flow/InstanceSlot.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "game/ui/PrefabManager.h"
#include "game/ui/TutorialManager.h"

namespace {

// An empty component with its own type, and so its own slot: registering it cannot disturb the
// slots of the real managers.
class Probe : public engine::ComponentOf<Probe> {};

// One rule and its expected outcome. secondWins stands for both the answer of the second Register
// call and the instance the slot holds afterwards.
struct RuleCase {
  const char* name;
  game::SlotRule rule;
  bool secondWins;
  bool logs;
};

class InstanceSlotRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(InstanceSlotRuleTest, SecondRegistrationFollowsTheRule) {
  const RuleCase& c = GetParam();
  engine::World world;
  // The slot is reached through static calls and does not belong to the world, so it is emptied
  // first in case an earlier test left something in it.
  game::InstanceSlot<Probe>::Clear();
  auto first = world.CreateObject("First")->AddComponent<Probe>();
  auto second = world.CreateObject("Second")->AddComponent<Probe>();
  engine::LogCapture log;

  EXPECT_TRUE(game::InstanceSlot<Probe>::Register(*first, c.rule, "Probe"));
  EXPECT_EQ(game::InstanceSlot<Probe>::Register(*second, c.rule, "Probe"), c.secondWins);
  EXPECT_EQ(game::InstanceSlot<Probe>::Get(), c.secondWins ? second.Get() : first.Get());
  if (c.logs) {
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Probe instance has beed already set"});
  } else {
    EXPECT_TRUE(log.Lines().empty());
  }
  // Under the two rules that keep the first, this repeats the registration of the current holder.
  // Under NewestReplaces the second holds the slot by now, and the first takes it back.
  EXPECT_TRUE(game::InstanceSlot<Probe>::Register(*first, c.rule, "Probe")) << "registering again is harmless";
}

// The last argument names each run after its case, so a failure reads as RefuseSecond instead of
// an index. GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, InstanceSlotRuleTest,
                         testing::Values(RuleCase{"RefuseSecond", game::SlotRule::RefuseSecond, false, true},
                                         RuleCase{"KeepFirstSilently", game::SlotRule::KeepFirstSilently, false, false},
                                         RuleCase{"NewestReplaces", game::SlotRule::NewestReplaces, true, false}),
                         [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(InstanceSlotTest, DestroyedInstanceEmptiesTheSlotAndLetsANewOneIn) {
  engine::World world;
  game::InstanceSlot<Probe>::Clear();
  engine::Ref<engine::SceneObject> object = world.CreateObject("First");
  auto first = object->AddComponent<Probe>();
  game::InstanceSlot<Probe>::Register(*first, game::SlotRule::RefuseSecond, "Probe");
  world.Destroy(object);
  // A frame is run between Destroy and the check, so the test asks for an empty slot after the
  // next step and not straight after the call.
  world.Step();
  EXPECT_EQ(game::InstanceSlot<Probe>::Get(), nullptr);

  auto second = world.CreateObject("Second")->AddComponent<Probe>();
  // RefuseSecond turns away a newcomer while the slot is taken, so success here shows that the
  // destroyed instance no longer counts.
  EXPECT_TRUE(game::InstanceSlot<Probe>::Register(*second, game::SlotRule::RefuseSecond, "Probe"));
}

// No frame is run and Register is not called here, so adding the component must be enough to claim
// the slot. The capture starts before the first three are added, which also shows that they log
// nothing.
TEST(InstanceSlotTest, FactoriesAndChapterHolderRefuseASecondInstanceByName) {
  engine::World world;
  engine::LogCapture log;
  auto levels = world.CreateObject("A")->AddComponent<LevelManager>();
  auto prefabs = world.CreateObject("B")->AddComponent<PrefabManager>();
  auto tutorials = world.CreateObject("C")->AddComponent<TutorialManager>();
  world.CreateObject("D")->AddComponent<LevelManager>();
  world.CreateObject("E")->AddComponent<PrefabManager>();
  world.CreateObject("F")->AddComponent<TutorialManager>();

  EXPECT_EQ(LevelManager::Instance(), levels.Get());
  EXPECT_EQ(PrefabManager::Instance(), prefabs.Get());
  EXPECT_EQ(TutorialManager::Instance(), tutorials.Get());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"LevelManager instance has beed already set",
                                                   "PrefabManager instance has beed already set",
                                                   "TutorialManager instance has beed already set"}));
}

}  // namespace
