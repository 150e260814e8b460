/*
 * Keeps named providers in a vector, so an answer lists fields in the order they were first added;
 * names are found by linear search, and no provider runs until Fill asks for its value.
 */
#include "platform/headless/StateRegistry.h"

#include <algorithm>

namespace engine::headless {

void StateRegistry::Add(const std::string& field, Provider provider) {
  auto found = std::find_if(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == field; });
  if (found != fields_.end()) {
    found->second = std::move(provider);
  } else {
    fields_.emplace_back(field, std::move(provider));
  }
}

void StateRegistry::Remove(const std::string& field) {
  std::erase_if(fields_, [&](const auto& f) { return f.first == field; });
}

bool StateRegistry::Has(const std::string& field) const {
  return std::any_of(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == field; });
}

void StateRegistry::Fill(nlohmann::ordered_json& answer) const {
  // A field whose provider is empty still appears, as null.
  for (const auto& [field, provider] : fields_) answer[field] = provider ? provider() : nullptr;
}

}  // namespace engine::headless
