// The browser build's transport. The browser has no thread for the uploader to block on, so a
// post made here answers as an unreachable network would: the events wait in the outbox.

#include "game/analytics/HttpPoster.h"

namespace analytics {

bool HttpPoster::HttpsAvailable() { return true; }

HttpPoster::Reply HttpPoster::Post(const std::string&, const std::vector<std::string>&, const std::string&,
                                   const std::atomic<bool>&) {
  return {};
}

}  // namespace analytics
