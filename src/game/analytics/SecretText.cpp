#include "game/analytics/SecretText.h"

#include <string.h>

namespace analytics {

void WipeSecret(std::string& text) {
  // The whole buffer: a shorter text may sit in a buffer that once held the secret.
  text.resize(text.capacity());
  explicit_bzero(text.data(), text.size());
  text.clear();
}

void WipeSecret(std::optional<std::string>& text) {
  if (text) WipeSecret(*text);
  text.reset();
}

}  // namespace analytics
