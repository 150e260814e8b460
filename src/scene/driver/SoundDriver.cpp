#include "scene/driver/SoundDriver.h"

#include <charconv>
#include <deque>
#include <memory>
#include <string>

#include "game/audio/SoundManager.h"

namespace scene {
namespace {

using Json = nlohmann::ordered_json;

// A run nobody asks for a while must not grow without bound; the oldest calls go first.
constexpr std::size_t kKeptCalls = 4096;

// The float as its shortest decimal form, so 0.898f reads 0.898 and not 0.8980000019073486.
Json Number(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
  return Json(std::stod(std::string(text, end)));
}

Json Describe(const SoundCall& call) {
  const bool play = call.op == SoundCall::Op::Play;
  Json entry;
  entry["op"] = play ? "play" : "stop";
  entry["sound"] = InteractibleAudioTypeName(call.sound);
  entry["volume"] = play ? Number(call.volume) : Json(nullptr);
  entry["pitch"] = play ? Number(call.pitch) : Json(nullptr);
  entry["loop"] = play ? Json(call.loop) : Json(nullptr);
  entry["vibrate"] = call.vibrate;
  entry["vibrated"] = call.vibrated;
  return entry;
}

}  // namespace

void SoundDriver::Register(engine::headless::Driver& driver) {
  auto calls = std::make_shared<std::deque<Json>>();
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->OnSoundCall().AddListener([calls](const SoundCall& call) {
      if (calls->size() >= kKeptCalls) calls->pop_front();
      calls->push_back(Describe(call));
    });
  }
  driver.Commands().Add("sounds", [calls](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(0, 0, "sounds");
    Json answer;
    answer["sounds"] = Json::array();
    for (Json& entry : *calls) answer["sounds"].push_back(std::move(entry));
    calls->clear();
    return answer;
  });
}

}  // namespace scene
