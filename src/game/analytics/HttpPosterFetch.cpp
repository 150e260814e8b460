// The browser build's transport. Endpoints are judged as the browser's own URL parser reads them,
// by the same rule as on the desktop. The browser has no thread for the uploader to block on, so
// a post made here answers as an unreachable network would: the events wait in the outbox.

#include "game/analytics/HttpPoster.h"

#include <emscripten/emscripten.h>

#include <string>

// 1 for https anywhere or plain http to this machine's loopback, with no credentials; else 0.
EM_JS(int, web_endpoint_allowed, (const char* text), {
  var url;
  try {
    url = new URL(UTF8ToString(text));
  } catch (error) {
    return 0;
  }
  if (url.username || url.password) return 0;
  if (url.protocol === 'https:') return url.hostname ? 1 : 0;
  return url.protocol === 'http:' && ['127.0.0.1', 'localhost', '[::1]'].indexOf(url.hostname) >= 0 ? 1 : 0;
});

namespace analytics {

bool HttpPoster::IsAllowedEndpoint(std::string_view url) {
  // A NUL would end the text the browser reads before the text judged here.
  if (url.find('\0') != std::string_view::npos) return false;
  return web_endpoint_allowed(std::string(url).c_str()) == 1;
}

bool HttpPoster::HttpsAvailable() { return true; }

HttpPoster::Reply HttpPoster::Post(const std::string&, const std::vector<std::string>&, const std::string&,
                                   const std::atomic<bool>&) {
  return {};
}

}  // namespace analytics
