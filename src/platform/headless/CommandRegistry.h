#pragma once
// The driver's commands by name. A handler answers with the fields that follow "ok":true, or
// throws DriverError for a bad argument. The engine registers the basic commands; the game adds more.

#include "platform/headless/DriverCommand.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::headless {

class CommandRegistry {
 public:
  using Handler = std::function<nlohmann::ordered_json(const DriverCommand&)>;

  // Adds a command, or replaces the handler of one with the same name.
  void Add(const std::string& name, Handler handler);
  bool Has(const std::string& name) const;
  // Runs a command line and returns its one answer, errors included; never throws.
  nlohmann::ordered_json Execute(const DriverCommand& command) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine::headless
