/*
 * Builds the scene that the game tests run in and the word, level and chapter records they feed
 * it. The constructor opens an in-memory store, makes it the current one, then creates managers,
 * menus, play screen and popups and links them by hand. It runs no frame, so a test can still fill
 * the store or add components before calling Start(). ShowLevel puts a level's word on the first
 * card. The record builders nest: Chapter makes its levels with Level, which makes its words with
 * Word.
 */
#include "GameTestScene.h"

#include <string>

#include "platform/base/Text.h"

namespace {

// Screens and popups start inactive, so a test can tell from ActiveSelf() whether the game has
// opened one.
engine::Ref<engine::SceneObject> Hidden(engine::World& world, const std::string& name,
                                        const engine::Ref<engine::SceneObject>& parent) {
  engine::Ref<engine::SceneObject> object = world.CreateObject(name, parent);
  object->SetActive(false);
  return object;
}

engine::Ref<engine::Slider> SliderObject(engine::World& world, const std::string& name) {
  return world.CreateObject(name)->AddComponent<engine::Slider>();
}

}  // namespace

GameTestScene::GameTestScene() : store(engine::KeyValueStore::OpenInMemory()) {
  // Done before any component exists, so that whichever of them asks for the current store gets
  // this one. Only a raw pointer is handed over; the scene keeps ownership.
  engine::KeyValueStore::SetCurrent(store.get());

  language = world.CreateObject("LanguageManager")->AddComponent<LanguageManager>();
  sound = world.CreateObject("SoundManager")->AddComponent<SoundManager>();
  sound->MusicSlider = SliderObject(world, "MusicSlider");
  sound->EffectsSlider = SliderObject(world, "EffectsSlider");
  sound->VibrationSlider = SliderObject(world, "VibrationSlider");
  sound->VibrationSlider->SetWholeNumbers(true);

  game = world.CreateObject("GameManager")->AddComponent<MainGameManager>();
  engine::Ref<engine::SceneObject> menus = world.CreateObject("Menus");
  game->Screens().MainMenuGraphicRaycaster = menus->AddComponent<engine::InputRaycaster>();
  game->Screens().MainMenu = Hidden(world, "MainMenu", menus);
  game->Screens().LocationsMenu = Hidden(world, "LocationsMenu", menus);
  game->Screens().LocationMenu = Hidden(world, "LocationMenu", menus);
  game->Screens().MainBackGround = world.CreateObject("Background");

  engine::Ref<engine::SceneObject> play = world.CreateObject("Play");
  circle = play->AddComponent<WordCirlceController>();
  game->Screens().MainGraphicRaycaster = play->AddComponent<engine::InputRaycaster>();
  // The circle is linked to the game here, while its own cards, tiles and pivot are filled in
  // further down, all before the first frame.
  game->Screens().MainWordCirlceController = circle;
  blur = world.CreateObject("Blur", play);
  circle->BlurObjects.push_back(blur);
  // Three cards of eight slots and a ring of eight tiles, as the play screen has.
  for (int i = 0; i < 3; ++i) {
    engine::Ref<engine::SceneObject> cardObject = world.CreateObject("Card" + std::to_string(i), play);
    auto item = cardObject->AddComponent<WordItemController>();
    item->AssociatedWordBarController = world.CreateObject("WordBar", cardObject)->AddComponent<WordBarController>();
    for (int slot = 0; slot < 8; ++slot) {
      auto letter = world.CreateObject("Slot", cardObject)->AddComponent<LetterController>();
      // Marks the slot letters of a card's bar; the ring tiles made below keep the default, which
      // tells the two uses of LetterController apart.
      letter->IsWordBarLetter = true;
      item->AssociatedWordBarController->Letters.push_back(letter);
    }
    circle->WordItems.push_back(item);
    // The first card is the one that ShowLevel fills and the tests work with.
    if (i == 0) card = item;
  }
  circle->Pivot = world.CreateObject("Pivot", play);
  for (int i = 0; i < 8; ++i) {
    circle->Letters.push_back(world.CreateObject("Letter" + std::to_string(i), circle->Pivot)->AddComponent<LetterController>());
  }

  engine::Ref<engine::SceneObject> popups = world.CreateObject("Popups");
  // Pointers to members pair each popup field with its object name, so one loop body builds and
  // assigns all six.
  for (auto [field, name] :
       {std::pair{&MainGameScreens::GenderPopup, "GenderPopup"}, std::pair{&MainGameScreens::AgePopup, "AgePopup"},
        std::pair{&MainGameScreens::QuitPopup, "QuitPopup"},
        std::pair{&MainGameScreens::MainMenuPopup, "MainMenuPopup"},
        std::pair{&MainGameScreens::BuyTipPopup, "BuyTipPopup"},
        std::pair{&MainGameScreens::SettingsPopup, "SettingsPopup"}}) {
    engine::Ref<engine::SceneObject> popup = Hidden(world, name, popups);
    // Shrunk to a thousandth as well as inactive, so a popup that is switched on without being
    // scaled up stays practically invisible.
    popup->SetLocalScale({0.001f, 0.001f, 0.001f});
    game->Screens().*field = popup;
  }

  engine::Ref<engine::SceneObject> readouts = world.CreateObject("Readouts");
  game->Screens().FPS = world.CreateObject("FPS", readouts)->AddComponent<engine::Text>();
  game->Screens().DebugLine = world.CreateObject("DebugLine", readouts)->AddComponent<engine::Text>();
}

// Members are destroyed in reverse order, so the store goes before the world. Clearing the current
// pointer first keeps components that outlive the store from reaching a destroyed one.
GameTestScene::~GameTestScene() { engine::KeyValueStore::SetCurrent(nullptr); }

// Takes the first word not yet passed: with "cat" passed and "act" open, the card gets "act". When
// all are passed it falls back to the first word, and an empty level leaves the record null and
// the card's text empty.
void GameTestScene::ShowLevel(const std::shared_ptr<data::LevelCollection>& level) {
  circle->SetCurrentLevel(level);
  std::shared_ptr<data::SerializedWord> record;
  for (const auto& word : level->words) {
    if (word && !word->wordPassed) {
      record = word;
      break;
    }
  }
  if (!record && !level->words.empty()) record = level->words.front();
  card->OriginalWord = record ? record->word : std::string();
  // True only in the fallback case, when the word shown has already been passed.
  card->SetWordIsMatched(record && record->wordPassed);
  card->AssociatedWordBarController->AssociatedSerializedWord = record;
  // Comes last, so the circle is given a card that already holds its word.
  circle->SetCurrentWordItem(card);
}

namespace testdata {

std::shared_ptr<data::SerializedWord> Word(const std::string& word) {
  auto record = std::make_shared<data::SerializedWord>();
  record->word = word;
  record->defenition = "definition of " + word;
  record->partOfSpeech = "noun";
  return record;
}

std::shared_ptr<data::LevelCollection> Level(const std::vector<std::string>& words) {
  auto level = std::make_shared<data::LevelCollection>();
  // This value remains only for a level without words; otherwise the length of the first word
  // replaces it below.
  level->MaxLetterCount = 5;
  for (const auto& word : words) level->words.push_back(Word(word));
  // The ring spells the first word; the test words of a level are its anagrams.
  if (!words.empty()) {
    // UTF-16 makes a Cyrillic letter one unit, where UTF-8 takes two bytes. "кот" therefore gives
    // a ring of 3 letters, not 6.
    const std::u16string ring = engine::text::ToUtf16(words.front());
    level->Letters.assign(ring.begin(), ring.end());
    level->MaxLetterCount = static_cast<std::int32_t>(ring.size());
  }
  return level;
}

std::shared_ptr<data::Location> Chapter(int index, int levelCount) {
  auto chapter = std::make_shared<data::Location>();
  chapter->LocationLevelIndex = index;
  for (int i = 0; i < levelCount; ++i) {
    // Index and level number make the words differ from level to level: chapter 3, level 2 holds
    // "cat3_2", "act3_2" and "tac3_2". A lookup by text thus can't hit a word of another level.
    const std::string suffix = std::to_string(index) + "_" + std::to_string(i);
    chapter->Levels.push_back(Level({"cat" + suffix, "act" + suffix, "tac" + suffix}));
  }
  return chapter;
}

}  // namespace testdata
