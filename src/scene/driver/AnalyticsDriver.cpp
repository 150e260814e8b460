/*
 * Switches event recording on before the command can be called, then answers each `events` with
 * what Take hands over, turned into JSON in the order received and wrapped in one object.
 */
#include "scene/driver/AnalyticsDriver.h"

#include "game/analytics/EventJournal.h"

namespace scene {

void AnalyticsDriver::Register(engine::headless::Driver& driver) {
  analytics::EventJournal::SetEnabled(true);
  driver.Commands().Add("events", [](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(0, 0, "events");
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const analytics::EventRecord& record : analytics::EventJournal::Take()) events.push_back(record.ToJson());
    nlohmann::ordered_json answer;
    answer["events"] = std::move(events);
    return answer;
  });
}

}  // namespace scene
