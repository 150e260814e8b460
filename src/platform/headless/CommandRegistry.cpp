/*
 * Looks up a handler by command name and turns its outcome into one JSON answer. A handler's
 * fields follow "ok":true, while an empty name, an unknown name or an exception goes through
 * Failure.
 */
#include "platform/headless/CommandRegistry.h"

namespace engine::headless {
namespace {

nlohmann::ordered_json Failure(const std::string& message) {
  nlohmann::ordered_json answer;
  answer["ok"] = false;
  answer["error"] = message;
  return answer;
}

}  // namespace

void CommandRegistry::Add(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

bool CommandRegistry::Has(const std::string& name) const { return handlers_.count(name) > 0; }

std::vector<std::string> CommandRegistry::Names() const {
  std::vector<std::string> names;
  // The map is ordered, so names come out sorted, not in the order they were added.
  for (const auto& [name, handler] : handlers_) names.push_back(name);
  return names;
}

nlohmann::ordered_json CommandRegistry::Execute(const DriverCommand& command) const {
  if (command.name.empty()) return Failure("empty command");
  auto found = handlers_.find(command.name);
  if (found == handlers_.end()) return Failure("unknown command: " + command.name);
  try {
    nlohmann::ordered_json fields = found->second(command);
    nlohmann::ordered_json answer;
    answer["ok"] = true;
    // A handler may return something other than an object; the answer is then just "ok":true.
    if (fields.is_object()) {
      for (auto& [key, value] : fields.items()) {
        // Dropped so that a handler cannot overwrite the success flag.
        if (key != "ok") answer[key] = value;
      }
    }
    return answer;
  } catch (const DriverError& error) {
    // This text reaches the user as it stands, while other exceptions get the command name put in
    // front.
    return Failure(error.what());
  } catch (const std::exception& error) {
    return Failure(command.name + " failed: " + error.what());
  }
}

}  // namespace engine::headless
