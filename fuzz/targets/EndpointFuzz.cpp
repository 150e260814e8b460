// The upload endpoint check against libcurl's own reading of the same text: an address the
// check lets through must be one that libcurl, parsing it as a transfer does, sends over https,
// or over plain http only to this machine, and never with credentials of its own.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "FuzzTarget.h"
#include "game/analytics/HttpPoster.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string Part(CURLU* url, CURLUPart part, bool& present) {
  char* text = nullptr;
  present = curl_url_get(url, part, &text, 0) == CURLUE_OK && text != nullptr;
  std::string copy = present ? text : "";
  curl_free(text);
  return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::AsText(data, size));
  if (!analytics::HttpPoster::IsAllowedEndpoint(text)) return 0;
  if (text.find('\0') != std::string::npos) fuzz::Fail("an address with a NUL in it was let through");
  CURLU* url = curl_url();
  if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) fuzz::Fail("let through, but libcurl refuses it");
  bool present = false;
  for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
    Part(url, part, present);
    if (present) fuzz::Fail("let through with credentials in the address");
  }
  const std::string scheme = Lower(Part(url, CURLUPART_SCHEME, present));
  const std::string host = Lower(Part(url, CURLUPART_HOST, present));
  curl_url_cleanup(url);
  if (host.empty()) fuzz::Fail("let through without a host");
  if (scheme == "https") return 0;
  if (scheme != "http") fuzz::Fail("let through with a scheme other than http or https");
  if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") fuzz::Fail("plain http to another host");
  return 0;
}
