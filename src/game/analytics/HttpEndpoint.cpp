// Which endpoints an upload may go to, the same for every transport.

#include "game/analytics/HttpPoster.h"

#include <array>

namespace analytics {
namespace {

bool StartsWithHost(std::string_view url, std::string_view prefix) {
  if (!url.starts_with(prefix)) return false;
  const std::string_view rest = url.substr(prefix.size());
  return rest.empty() || rest.front() == ':' || rest.front() == '/';
}

}  // namespace

bool HttpPoster::IsAllowedEndpoint(std::string_view url) {
  if (url.starts_with("https://") && url.size() > 8) return true;
  constexpr std::array<std::string_view, 3> loopback{"http://127.0.0.1", "http://localhost", "http://[::1]"};
  for (const std::string_view prefix : loopback) {
    if (StartsWithHost(url, prefix)) return true;
  }
  return false;
}

}  // namespace analytics
