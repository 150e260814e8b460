// The browser build's transport: the page's fetch. The page has no thread for a post to block,
// so a post is started here and its answer asked for on later frames (see FrameUploader).
// Endpoints are judged as the browser's own URL parser reads them, by the same rule as on the
// desktop, and the post goes to that very parse. As with libcurl on the desktop, no redirect is
// followed; no cookie or other credential of the page's goes along, nor the page's address.

#include "game/analytics/HttpPoster.h"
#include "game/analytics/SecretText.h"

#include <emscripten/emscripten.h>

#include <string>

// The page's posts, by number: started, answered (the status, 0 for no answer) and forgotten.
// Installed once, on the first use.
EM_JS(void, web_uploads_install, (), {
  if (Module.glossringUploads) return;
  var LOOPBACK = ['127.0.0.1', 'localhost', '[::1]'];
  var TIMEOUT_MS = 30000;  // as long as the desktop's whole transfer may take
  var posts = {};
  var next = 1;
  Module.glossringUploads = {
    // The URL as the browser reads it when it may be posted to: https anywhere, plain http only
    // to this machine's loopback, never with credentials; else null.
    allowed: function (text) {
      var url;
      try {
        url = new URL(text);
      } catch (error) {
        return null;
      }
      if (url.username || url.password) return null;
      if (url.protocol === 'https:') return url.hostname ? url : null;
      return url.protocol === 'http:' && LOOPBACK.indexOf(url.hostname) >= 0 ? url : null;
    },
    start: function (text, headerLines, body) {
      var url = this.allowed(text);
      if (!url) return 0;
      var headers = new Headers({ 'Content-Type': 'application/json' });
      headerLines.split('\n').forEach(function (line) {
        var colon = line.indexOf(':');
        if (colon > 0) headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
      });
      var id = next++;
      var controller = new AbortController();
      var post = { status: -1, controller: controller };
      post.timer = setTimeout(function () { controller.abort(); }, TIMEOUT_MS);
      posts[id] = post;
      function done(status) {
        clearTimeout(post.timer);
        if (post.status < 0) post.status = status;
      }
      fetch(url.href, { method: 'POST', headers: headers, body: body, signal: controller.signal, mode: 'cors',
                        credentials: 'omit', redirect: 'error', cache: 'no-store', referrerPolicy: 'no-referrer' })
          .then(function (response) {
            done(response.status);
            // The answer's body is not read: let it go.
            if (response.body) response.body.cancel().catch(function () {});
          }, function () { done(0); });
      return id;
    },
    // -1 while on its way; the status once answered.
    answer: function (id) {
      var post = posts[id];
      return post ? post.status : 0;
    },
    forget: function (id) {
      var post = posts[id];
      if (!post) return;
      delete posts[id];
      clearTimeout(post.timer);
      if (post.status < 0) post.controller.abort();
    }
  };
});

EM_JS(int, web_endpoint_allowed, (const char* text), {
  return Module.glossringUploads.allowed(UTF8ToString(text)) ? 1 : 0;
});

EM_JS(int, web_post_start, (const char* url, const char* headers, const char* body, int size), {
  return Module.glossringUploads.start(UTF8ToString(url), UTF8ToString(headers), HEAPU8.slice(body, body + size));
});

EM_JS(int, web_post_answer, (int id), { return Module.glossringUploads.answer(id); });

EM_JS(void, web_post_forget, (int id), { Module.glossringUploads.forget(id); });

namespace analytics {
namespace {

void Install() {
  static const bool installed = (web_uploads_install(), true);
  (void)installed;
}

class FetchPost : public HttpPoster::Pending {
 public:
  explicit FetchPost(int id) : id_(id) {}
  ~FetchPost() override { web_post_forget(id_); }
  FetchPost(const FetchPost&) = delete;
  FetchPost& operator=(const FetchPost&) = delete;

  std::optional<HttpPoster::Reply> Answer() override {
    const int status = web_post_answer(id_);
    if (status < 0) return std::nullopt;
    return HttpPoster::Reply{status};
  }

 private:
  int id_;
};

}  // namespace

bool HttpPoster::IsAllowedEndpoint(std::string_view url) {
  // A NUL would end the text the browser reads before the text judged here.
  if (url.find('\0') != std::string_view::npos) return false;
  Install();
  return web_endpoint_allowed(std::string(url).c_str()) == 1;
}

bool HttpPoster::HttpsAvailable() { return true; }

bool HttpPoster::AnswersLater() { return true; }

std::unique_ptr<HttpPoster::Pending> HttpPoster::Start(const std::string& url, const std::vector<std::string>& headers,
                                                       const std::string& body) {
  if (url.find('\0') != std::string::npos) return nullptr;
  std::string lines;
  for (const std::string& header : headers) {
    // A header is one line: one that holds a line break is no header of ours.
    if (header.find_first_of("\r\n") != std::string::npos) return nullptr;
    lines.append(header).push_back('\n');
  }
  Install();
  const int id = web_post_start(url.c_str(), lines.c_str(), body.data(), static_cast<int>(body.size()));
  WipeSecret(lines);  // it holds the key's header
  if (id <= 0) return nullptr;
  return std::make_unique<FetchPost>(id);
}

// No thread to block in a page: posts go through Start.
HttpPoster::Reply HttpPoster::Post(const std::string&, const std::vector<std::string>&, const std::string&,
                                   const std::atomic<bool>&) {
  return {};
}

}  // namespace analytics
