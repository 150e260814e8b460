// MainGameManager: the two analytics reports, turning an event into the service's event name
// and properties. A client that is absent (or off) drops the event. The circle keeps the times an
// event measures from, so the reports read them there; a found word's report gets its record
// handed over by the match.
#include "game/flow/MainGameManager.h"

#include "game/analytics/AmplitudeManager.h"
#include "game/analytics/ElapsedTime.h"
#include "game/analytics/FireBaseInit.h"
#include "game/play/WordCirlceController.h"

namespace {

using analytics::Event;
using analytics::PropertyMap;

// Goes out as "SN" with Play, Settings and Quit, the three events that carry no chapter or level.
constexpr const char* kScreenName = "Main Menu";
// Both places that attach a Firebase parameter give it this one value, so the parameter's name
// alone tells what happened.
constexpr const char* kAppParameterValue = "Hello";

}  // namespace

// Takes the word from the circle's current card; with no circle or no card the name goes on as an
// empty string. SendAmplitudeReport uses the name only for a found word, so the other events lose
// nothing by that.
void MainGameManager::SendAmplitudeEvent(analytics::Event ev) {
  const WordCirlceController* circle = Circle();
  const WordItemController* card = circle ? circle->CurrentWordItem() : nullptr;
  SendAmplitudeReport(ev, GetWordIndex(), card ? card->OriginalWord : std::string());
}

// Index and name both come from the record passed in, not from the card the circle holds at the
// moment, so the two describe the same word. A null record gives an empty name.
void MainGameManager::SendAmplitudeEvent(analytics::Event ev, const std::shared_ptr<SerializedWord>& word) {
  SendAmplitudeReport(ev, GetWordIndex(word.get()), word ? word->word : std::string());
}

// Shared end of both SendAmplitudeEvent overloads. The numbers sent count from one while the
// indexes count from zero: level index 0 goes out as "LID" 1.
void MainGameManager::SendAmplitudeReport(analytics::Event ev, std::int32_t wordIndex, const std::string& wordName) {
  const std::int32_t levelNumber = GetLevelIndex() + 1;
  const std::int32_t wordNumber = wordIndex + 1;
  PropertyMap properties;
  const std::shared_ptr<analytics::AnalyticsClient> client = AmplitudeManager::Client();
  if (!client) return;

  WordCirlceController* circle = Circle();
  // Without a chosen chapter there is no chapter number to give: 0 says so.
  const std::int32_t chapterNumber = CurrentSelectedLocation ? CurrentSelectedLocation->LocationLevelIndex + 1 : 0;
  const std::int32_t coins = profile_.Player ? profile_.Player->Coins : 0;
  // Taken once on entry; a later change to the circle's times does not show in this copy.
  const analytics::TimeReferences times = analytics::TimeReferences::Of(circle);
  // Both helpers move the shared property map into the client, so a single call of this method can
  // use only one of them, once.
  auto menuEvent = [&](const char* name) {
    properties.Add("SN", std::string(kScreenName));
    client->LogEvent(name, std::move(properties));
  };
  auto placedEvent = [&](const char* name) {
    properties.Add("TID", chapterNumber);
    properties.Add("LID", levelNumber);
    client->LogEvent(name, std::move(properties));
  };

  switch (ev) {
    case Event::Play: return menuEvent("Play");
    case Event::Settings: return menuEvent("Settings");
    case Event::Quit: return menuEvent("Quit");
    case Event::Hint: return placedEvent("Use hint");
    case Event::MixLetters: return placedEvent("Mix letters");
    case Event::GoToMainMenu: return placedEvent("Go to main menu");
    case Event::WordSuccessfullyIntroduced: {
      properties.Add("TID", chapterNumber);
      properties.Add("LID", levelNumber);
      properties.Add("WID", wordNumber);
      properties.Add("TfPE", analytics::ElapsedSince(times.word));
      properties.Add("Wordname", wordName);
      return client->LogEvent("Word successfully introduced", std::move(properties));
    }
    case Event::LevelSuccessfullyFinished:
      properties.Add("TID", chapterNumber);
      properties.Add("LID", levelNumber);
      properties.Add("Value", coins);
      properties.Add("TfPE", analytics::ElapsedSince(times.level));
      return client->LogEvent("Level successfully finished", std::move(properties));
    case Event::ThemeSuccessfullyFinished: {
      // The level report must go first: it measures from the level's old start, and setting the
      // new time beforehand would bring its "TfPE" down to about zero. The nested call fills its
      // own map, so the chapter's properties start empty here.
      SendAmplitudeEvent(Event::LevelSuccessfullyFinished);
      // The next level's time runs from here.
      if (circle != nullptr) circle->SetPreviousLevelCompleteTime(analytics::TimeSinceStart());
      properties.Add("TID", chapterNumber);
      // Reads the circle again instead of using the copy in times, which dates from before the
      // nested report and the new level time.
      properties.Add("TfPE", analytics::ElapsedSince(analytics::TimeReferences::Of(circle).chapter));
      properties.Add("Value", profile_.Player ? profile_.Player->Coins : 0);
      return client->LogEvent("Theme successfully finished", std::move(properties));
    }
    case Event::EnteredAge:
      // Without a player profile the event is still logged, with an empty "Read".
      properties.Add("Read", profile_.Player ? profile_.Player->age : std::string());
      return client->LogEvent("Entered age", std::move(properties));
    case Event::EnteredGender:
      properties.Add("Read", profile_.Player ? profile_.Player->gender : std::string());
      return client->LogEvent("Entered gender", std::move(properties));
  }
}

// Needs both the Firebase object and its client; with either absent the event is dropped.
void MainGameManager::SendFireBaseEvent(analytics::Event ev) {
  const FireBaseInit* firebase = FireBaseInit::Instance();
  if (firebase == nullptr || !firebase->Client()) return;
  analytics::AnalyticsClient& client = *firebase->Client();
  // Six different events share one Firebase event name and differ only in the parameter: Hint
  // sends "Hint" = "Hello". Each call builds its own map.
  auto addToCart = [&client](const char* parameter) {
    PropertyMap properties;
    properties.Add(parameter, std::string(kAppParameterValue));
    client.LogEvent(FireBaseInit::AddToCartEvent, std::move(properties));
  };

  switch (ev) {
    case Event::Play: return addToCart("Play");
    case Event::Settings: return addToCart("Settings");
    case Event::Quit: return addToCart("Quit");
    case Event::Hint: return addToCart("Hint");
    case Event::MixLetters: return addToCart("Mix Letters");
    // Parameter names are separate from the Amplitude event names, here "Play main menu" against
    // "Go to main menu", so changing one set leaves the other as it was.
    case Event::GoToMainMenu: return addToCart("Play main menu");
    case Event::WordSuccessfullyIntroduced: {
      PropertyMap properties;
      properties.Add("Word Successfully Introduced", std::string(kAppParameterValue));
      return client.LogEvent(FireBaseInit::BeginCheckoutEvent, std::move(properties));
    }
    // A finished level sends nothing to Firebase, and the chapter case below does not report its
    // last level first, so a chapter's end gives one event here and two in Amplitude.
    case Event::LevelSuccessfullyFinished: return;
    case Event::ThemeSuccessfullyFinished: return client.LogEvent("Theme successfully finished");
    case Event::EnteredAge: return client.LogEvent("Entered age");
    case Event::EnteredGender: return client.LogEvent("Entered gender");
  }
}
