#pragma once
// One analytics event as a client received it: which service, the event name and its properties
// in sending order. Its JSON form is what the outbox keeps and the upload sends.

#include <string>

#include <nlohmann/json.hpp>

#include "game/analytics/PropertyMap.h"

namespace analytics {

enum class Service { Product, App };

// "product" or "app": the outbox channel and the name the driver reports.
const char* ServiceName(Service service);

struct EventRecord {
  Service service = Service::Product;
  std::string name;
  PropertyMap properties;

  // {"service", "name", "properties": [[key, value], ...]}, numbers typed as they were given.
  nlohmann::ordered_json ToJson() const;
};

}  // namespace analytics
