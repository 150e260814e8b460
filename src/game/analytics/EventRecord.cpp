/*
 * Builds an event's JSON form, whose fields keep the order they are set in.
 */
#include "game/analytics/EventRecord.h"

namespace analytics {

const char* ServiceName(Service service) { return service == Service::Product ? "product" : "app"; }

nlohmann::ordered_json EventRecord::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [key, value] : properties.Entries()) {
    nlohmann::ordered_json json;
    std::visit([&json](const auto& v) { json = v; }, value);
    // Properties become pairs in a list, such as [["level",3],["word","cat"]], which keeps their
    // order; none gives an empty list.
    list.push_back(nlohmann::ordered_json::array({key, json}));
  }
  nlohmann::ordered_json record;
  record["service"] = ServiceName(service);
  record["name"] = name;
  record["properties"] = std::move(list);
  return record;
}

}  // namespace analytics
