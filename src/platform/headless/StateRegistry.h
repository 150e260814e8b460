#pragma once
// The fields of the driver's `state` answer. Each field has a provider that reads what a player
// would see right now; the engine adds the basic ones and the game adds its own by name.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::headless {

class StateRegistry {
 public:
  using Provider = std::function<nlohmann::ordered_json()>;

  // Adds a field, or replaces the provider of an existing one in its place.
  void Add(const std::string& field, Provider provider);
  void Remove(const std::string& field);
  bool Has(const std::string& field) const;
  // Adds every field, in the order they were added, to answer.
  void Fill(nlohmann::ordered_json& answer) const;

 private:
  std::vector<std::pair<std::string, Provider>> fields_;
};

}  // namespace engine::headless
