// Hierarchy and transforms: local/world position, rotation and scale through parents,
// reparenting with and without keeping the world pose, RotateAround, sibling order, lookup.

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// The tolerance is absolute, 0.001 on each axis, to absorb rounding. The checks are non-fatal, so
// one call can report all three axes.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class TransformTest : public ::testing::Test {
 protected:
  // Declaration order matters: parent is made from world, and child from parent, during member
  // initialisation.
  World world;
  Ref<SceneObject> parent = world.CreateObject("Parent");
  Ref<SceneObject> child = parent->CreateChild("Child");
};

TEST_F(TransformTest, WorldPoseComposesPositionRotationAndScaleOfParents) {
  parent->SetLocalPosition({100, 50, 10});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  child->SetLocalPosition({10, 0, 5});
  child->SetLocalEulerAngles({0, 0, 30});
  // The child's x axis is the parent's y axis after a quarter turn, doubled.
  ExpectNear(child->Position(), {100, 70, 15}, "position");
  ExpectNear(child->EulerAngles(), {0, 0, 120}, "rotation");
  ExpectNear(child->LossyScale(), {2, 2, 1}, "scale");

  // Setting a world position amounts to undoing the parent's transform: the offset (-20, 0, 0)
  // from the parent turns back by 90 degrees to (0, 20, 0), and halving it gives (0, 10, 0).
  child->SetPosition({80, 50, 10});
  ExpectNear(child->LocalPosition(), {0, 10, 0}, "world position set back to local");
  child->SetEulerAngles({0, 0, 0});
  ExpectNear(child->LocalEulerAngles(), {0, 0, -90}, "world rotation set back to local");
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, 4, 5})), {3, 4, 5}, "round trip");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOneAsAsked) {
  auto other = world.CreateObject("Other");
  other->SetLocalPosition({-200, 0, 0});
  other->SetLocalScale({0.5f, 0.5f, 1});
  parent->SetLocalPosition({100, 0, 0});
  child->SetLocalPosition({10, 20, 0});

  // By default the world pose is kept, so the local values are solved again for the new parent:
  // (110 + 200) / 0.5 = 620 and 20 / 0.5 = 40.
  child->SetParent(other);
  EXPECT_EQ(child->Parent(), other);
  ExpectNear(child->Position(), {110, 20, 0}, "world kept");
  ExpectNear(child->LocalPosition(), {620, 40, 0}, "local recomputed");
  ExpectNear(child->LossyScale(), {1, 1, 1}, "world scale kept");

  // Passing false keeps the local values instead, so the object jumps in the world: 100 + 620 puts
  // it at x 720.
  child->SetParent(parent, false);
  ExpectNear(child->LocalPosition(), {620, 40, 0}, "local kept");
  EXPECT_EQ(parent->ChildCount(), 1);
  EXPECT_EQ(other->ChildCount(), 0);

  child->SetParent(nullptr);
  EXPECT_FALSE(child->Parent());
  EXPECT_EQ(world.RootCount(), 3);
}

TEST_F(TransformTest, ReparentingUnderItsOwnSubtreeIsRefused) {
  LogCapture capture;
  auto grandchild = child->CreateChild("Grandchild");
  // Either call would close a loop in the tree, and a walk up to the root would then never end.
  // The path check shows that the existing links survive.
  parent->SetParent(grandchild);
  parent->SetParent(parent);
  EXPECT_FALSE(parent->Parent());
  EXPECT_EQ(grandchild->Path(), "Parent/Child/Grandchild");
  EXPECT_TRUE(capture.Contains("SetParent refused"));
}

TEST_F(TransformTest, RotateAroundTurnsCounterClockwiseAboutPlusZ) {
  struct Case {
    Vector3 axis;
    float degrees;
    Vector3 position;
    float rotation;
  };
  // The pivot is at (100, 100); the object starts 50 above it.
  for (const Case& c : {Case{{0, 0, 1}, 90, {50, 100, 0}, 90}, Case{{0, 0, 1}, -90, {150, 100, 0}, -90},
                        Case{{0, 0, -1}, 90, {150, 100, 0}, -90}, Case{{0, 0, 1}, 180, {100, 50, 0}, 180},
                        Case{{0, 0, 2}, 45, {100 - 35.3553f, 135.3553f, 0}, 45}}) {
    // A fresh world per case keeps one turn from adding to the next. The offset (0, 50) turned by
    // 90 becomes (-50, 0), so the tile lands at (50, 100). An axis of length 2 still turns by the
    // plain 45 degrees, as only its direction counts.
    World local;
    auto pivot = local.CreateObject("Pivot");
    pivot->SetLocalPosition({100, 100, 0});
    auto tile = local.CreateObject("Tile", pivot);
    tile->SetLocalPosition({0, 50, 0});
    tile->RotateAround(pivot->Position(), c.axis, c.degrees);
    ExpectNear(tile->Position(), c.position, "position");
    EXPECT_NEAR(tile->EulerAngles().z, c.rotation, 1e-3f);
  }
}

TEST_F(TransformTest, ForwardIsPlusZUnlessTiltedOutOfThePlane) {
  ExpectNear(child->Forward(), {0, 0, 1}, "flat");
  child->SetLocalEulerAngles({0, 0, 75});
  ExpectNear(child->Forward(), {0, 0, 1}, "turning in the plane keeps forward");
  child->SetLocalEulerAngles({0, 90, 0});
  ExpectNear(child->Forward(), {1, 0, 0}, "yawed");
}

TEST_F(TransformTest, SiblingOrderAndLookups) {
  auto second = parent->CreateChild("Second");
  auto third = parent->CreateChild("Third");
  // Moving Third to the front gives Third, Child, Second; sending Child to the end then gives
  // Third, Second, Child. Index 3 is past the end and yields an empty reference.
  third->SetSiblingIndex(0);
  EXPECT_EQ(parent->GetChild(0), third);
  EXPECT_EQ(child->SiblingIndex(), 1);
  child->SetAsLastSibling();
  EXPECT_EQ(parent->GetChild(2), child);
  EXPECT_FALSE(parent->GetChild(3));

  auto label = second->CreateChild("Label");
  EXPECT_EQ(parent->Find("Second/Label"), label);
  EXPECT_FALSE(parent->Find("Second/Nothing"));
  EXPECT_EQ(parent->FindChild("Third"), third);
  EXPECT_EQ(world.FindObject("Label"), label);
  EXPECT_EQ(world.FindObject("Parent/Second/Label"), label);
  // Deactivating Second hides Label from the lookup, yet Label's own flag stays set, which the
  // last check states as a double negative.
  second->SetActive(false);
  EXPECT_FALSE(world.FindObject("Label")) << "only active objects are found";
  EXPECT_FALSE(label->ActiveInHierarchy());
  EXPECT_FALSE(label->ActiveSelf() == false);
}

TEST_F(TransformTest, HitRectangleFollowsPositionRotationAndScale) {
  parent->SetLocalPosition({100, 0, 0});
  parent->SetLocalScale({2, 2, 1});
  child->SetSize({20, 10});
  child->SetLocalEulerAngles({0, 0, 90});
  // 20 x 10 local, doubled and turned upright: 20 wide, 40 tall around (100, 0).
  EXPECT_TRUE(child->ContainsWorldPoint({109, 19}));
  // An x of 112 would fall inside the unrotated box, which spans 80 to 120, so this point proves
  // that the rotation counts.
  EXPECT_FALSE(child->ContainsWorldPoint({112, 0}));
  EXPECT_FALSE(child->ContainsWorldPoint({100, 21}));
  child->SetLocalScale({0, 0, 1});
  EXPECT_FALSE(child->ContainsWorldPoint({100, 0})) << "a zero scale catches nothing";
}

}  // namespace
