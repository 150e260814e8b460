// The player's text size on the built scene: the menus', popups' and cards' labels grow by it
// without leaving their boxes, and come back to the scene's sizes at 100 %.
#include <gtest/gtest.h>

#include "game/flow/MainGameManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextFit.h"
#include "scene/GameScene.h"

namespace {

class TextScaleTest : public testing::Test {
 protected:
  TextScaleTest() {
    engine::KeyValueStore::SetCurrent(store.get());
    EXPECT_TRUE(store->Set("Player", R"({"Coins":12,"gender":"male","age":"belowEighteen","tutorialWatched":true})"));
    scene::GameOptions options;
    options.language = "en";
    built = scene::GameScene::Build(world, options);
    world.Step();
  }
  ~TextScaleTest() override { engine::KeyValueStore::SetCurrent(nullptr); }

  engine::Text& Label(const std::string& path) {
    return *world.FindObject("Canvas")->Find(path)->GetComponent<engine::Text>();
  }

  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  engine::World world;
  scene::GameScene built;
};

TEST_F(TextScaleTest, LabelsGrowInsideTheirBoxesAndComeBack) {
  // The main menu's play label, a popup's title and a definition card, at 100 %.
  const char* play = "Menus/MainMenu/PlayButton/Label";
  const char* title = "Popups/QuitPopup/Card/Header";
  const float playBase = Label(play).FontSize();
  const float titleBase = Label(title).FontSize();
  engine::Ref<engine::SceneObject> card = world.FindObject("Canvas")->Find("Play/DefenitionBar");
  ASSERT_TRUE(card);
  const auto fits = card->GetComponentsInChildren<engine::TextFit>(true);
  ASSERT_FALSE(fits.empty());
  const float cardBase = fits.front()->MaxSize;

  MainGameManager::Instance()->Player()->textScale = 1.5f;
  world.Step();
  EXPECT_GT(Label(play).FontSize(), playBase);
  EXPECT_LE(Label(play).FontSize(), playBase * 1.5f);
  EXPECT_FALSE(Label(play).IsTruncated());
  EXPECT_GT(Label(title).FontSize(), titleBase);
  EXPECT_FALSE(Label(title).IsTruncated());
  EXPECT_EQ(fits.front()->MaxSize, cardBase * 1.5f) << "cards start larger and re-wrap";

  MainGameManager::Instance()->Player()->textScale = 1.0f;
  world.Step();
  EXPECT_EQ(Label(play).FontSize(), playBase);
  EXPECT_EQ(Label(title).FontSize(), titleBase);
  EXPECT_EQ(fits.front()->MaxSize, cardBase);
}

}  // namespace
