/*
 * Cuts a definition at its semicolons and picks one piece; text without a semicolon comes back
 * whole.
 */
#include "data/CardClue.h"

#include <vector>

#include "platform/base/Text.h"

namespace data {

std::string CardClue(const std::string& defenition) {
  if (defenition.find(';') == std::string::npos) return defenition;
  const std::vector<std::string> parts = engine::text::Split(defenition, ';');
  // Kept untrimmed, while a later part loses its leading blanks: " ; b" gives "b".
  if (parts.front().find_first_not_of(" \t") != std::string::npos) return parts.front();
  for (const std::string& part : parts) {
    const std::string::size_type start = part.find_first_not_of(" \t");
    if (start != std::string::npos) return part.substr(start);
  }
  return {};
}

}  // namespace data
