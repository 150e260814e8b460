// Templates: kept out of the scene, deep-cloned by Instantiate with their components, Refs into
// the cloned subtree re-pointed at the clone, outside Refs kept, Awake on the new components.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/base/Log.h"
#include "platform/core/CloneAudit.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/World.h"

using ::testing::ElementsAre;
using namespace engine;

namespace {

// Builds one button template with references inside and outside its own subtree, clones it, and
// checks what the copies hold. Button logs Awake and Update with its object's path and carries the
// kinds of reference a clone must handle; ENGINE_REFS names the members that RemapRefs re-points.
// FancyButton adds a plain field to show that the derived type survives, and Forgetful leaves a
// member off its list so that CloneAudit has something to report.
class Button : public ComponentOf<Button> {
 public:
  explicit Button(EventLog* log) : log(log) {}
  void Awake() override { log->Add("Awake " + Object()->Path() + " label=" + (label ? label->Name() : "none")); }
  void Update() override { log->Add("Update " + Object()->Path()); }
  void RemapRefs(const RefRemap& remap) override;

  EventLog* log;
  int presses = 0;
  Ref<SceneObject> label;
  std::vector<Ref<SceneObject>> icons;
  Ref<Button> partner;
  Ref<SceneObject> outside;
};

// A Ref member added to Button has to be added here too, or its clones keep pointing into the
// template. Vectors of Refs are listed like single ones.
ENGINE_REFS(Button, label, icons, partner, outside)

// A component whose list forgot one of its references, as the clone audit must notice.
class Forgetful : public ComponentOf<Forgetful> {
 public:
  void RemapRefs(const RefRemap& remap) override;
  Ref<SceneObject> listed;
  std::vector<Ref<SceneObject>> forgotten;
};
ENGINE_REFS(Forgetful, listed)

// Derived components clone as their own type.
class FancyButton : public ComponentOf<FancyButton, Button> {
 public:
  using ComponentOf<FancyButton, Button>::ComponentOf;
  // Not a Ref, so the RemapRefs inherited from Button is enough for this type. The value reaches a
  // clone only if the clone is a FancyButton too.
  int sparkle = 0;
};

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prototype = world.CreateTemplate("LevelButton");
    prototype->SetLocalPosition({5, 6, 0});
    prototype->SetSize({100, 50});
    label = prototype->CreateChild("Label");
    auto icon = prototype->CreateChild("Icon");
    icon->SetActive(false);
    button = prototype->AddComponent<FancyButton>(&log);
    button->presses = 3;
    button->sparkle = 7;
    button->label = label;
    button->icons = {icon, label};
    // A reference to itself: in a clone it must name the clone's component, not this one.
    button->partner = button;
    button->outside = container;
  }

  EventLog log;
  World world;
  Ref<SceneObject> container = world.CreateObject("Content");
  Ref<SceneObject> prototype;
  Ref<SceneObject> label;
  Ref<FancyButton> button;
};

TEST_F(InstantiateTest, TemplateStaysOutOfTheScene) {
  world.StepFrames(2);
  EXPECT_TRUE(log.entries.empty()) << "no Awake or Update on a template";
  EXPECT_TRUE(prototype->IsTemplate());
  EXPECT_FALSE(prototype->ActiveInHierarchy());
  EXPECT_FALSE(world.FindObject("LevelButton"));
  // The one root is "Content"; the template is not counted.
  EXPECT_EQ(world.RootCount(), 1);
}

TEST_F(InstantiateTest, CloneCopiesTheSubtreeComponentsAndSettings) {
  auto clone = world.Instantiate(prototype, container);
  ASSERT_TRUE(clone);
  EXPECT_FALSE(clone->IsTemplate());
  EXPECT_EQ(clone->Parent(), container);
  EXPECT_EQ(clone->LocalPosition(), Vector3(5, 6, 0));
  EXPECT_EQ(clone->Size(), Vector2(100, 50));
  ASSERT_EQ(clone->ChildCount(), 2);
  EXPECT_FALSE(clone->FindChild("Icon")->ActiveSelf());

  auto copy = clone->GetComponent<FancyButton>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, button);
  EXPECT_EQ(copy->presses, 3);
  EXPECT_EQ(copy->sparkle, 7);
  // Refs into the template now point into the clone; the Ref to the outside is kept.
  EXPECT_EQ(copy->label, clone->FindChild("Label"));
  // The order of the list is kept, and "Label" is found both here and through the single Ref.
  EXPECT_THAT(copy->icons, ElementsAre(clone->FindChild("Icon"), clone->FindChild("Label")));
  EXPECT_EQ(copy->partner, copy);
  EXPECT_EQ(copy->outside, container);
  EXPECT_EQ(button->label, label) << "the template is untouched";
}

TEST_F(InstantiateTest, AwakeRunsAtOnceOnTheFinishedCloneAndUpdatesFollow) {
  world.Instantiate(prototype, container);
  // Taken before any Step, so Awake ran inside Instantiate. The path shows the clone was already
  // under its parent, with the template's name unchanged.
  EXPECT_THAT(log.Take(), ElementsAre("Awake Content/LevelButton label=Label"));
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("Update Content/LevelButton"));
}

TEST_F(InstantiateTest, ClonesAreIndependentAndCanBeDestroyedAlone) {
  auto first = world.Instantiate(prototype, container);
  auto second = world.Instantiate(prototype, container);
  first->GetComponent<Button>()->presses = 99;
  EXPECT_EQ(second->GetComponent<Button>()->presses, 3);
  world.Destroy(first);
  world.Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_TRUE(prototype);
  // Two clones less the destroyed one; the template is no child of "Content".
  EXPECT_EQ(container->ChildCount(), 1);
}

TEST_F(InstantiateTest, CloningASceneObjectOrNothing) {
  auto live = world.CreateObject("Live", container);
  live->AddComponent<Button>(&log);
  // Drops the Awake of "Live" itself, so the one entry counted below belongs to its copy.
  log.Take();
  auto copy = world.Instantiate(live);
  EXPECT_EQ(copy->Path(), "Live") << "no parent: a root";
  EXPECT_EQ(log.Take().size(), 1u);

  LogCapture capture;
  EXPECT_FALSE(world.Instantiate(Ref<SceneObject>{}));
  EXPECT_TRUE(capture.Contains("Instantiate: the template is missing"));
}

TEST_F(InstantiateTest, TheCloneAuditFindsAReferenceNoListNamed) {
  auto forgetful = prototype->AddComponent<Forgetful>();
  forgetful->listed = label;
  forgetful->forgotten = {container, label};  // the first points outside and may stay
  // Set up before the clone is made, so that it can observe it.
  CloneAudit audit;
  world.Instantiate(prototype, container);
  // Of the two unlisted Refs only label lies inside the template, so one leak is expected, not
  // two.
  ASSERT_EQ(audit.Leaks().size(), 1u);
  EXPECT_NE(audit.Leaks()[0].component.find("Forgetful"), std::string::npos) << audit.Leaks()[0].component;
  EXPECT_EQ(audit.Leaks()[0].object, "LevelButton");
}

TEST_F(InstantiateTest, WithEveryReferenceListedTheAuditFindsNothing) {
  CloneAudit audit;
  world.Instantiate(prototype, container);
  // Clones a clone as well: the inner call makes a scene root, and the outer one copies that under
  // "Content".
  world.Instantiate(world.Instantiate(prototype), container);
  EXPECT_TRUE(audit.Leaks().empty());
}

}  // namespace
