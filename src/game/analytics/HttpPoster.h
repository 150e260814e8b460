#pragma once
// Posts one JSON body to an upload endpoint: with libcurl on the desktop, blocking a worker
// thread; with the page's fetch in the browser, answering on a later frame. Only https endpoints
// are taken, and plain http only to this machine's loopback address (a local test server); no
// redirect is followed and certificates are checked. Headers may hold secrets: nothing here logs
// them.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analytics {

class HttpPoster {
 public:
  struct Reply {
    long status = 0;    // the HTTP status, 0 when no answer came
    bool Accepted() const { return status >= 200 && status < 300; }
    // Worth sending again later: no answer, too many requests, or the server's own trouble. Any
    // other 4xx refuses the batch itself, and it would be refused again.
    bool Retryable() const { return !Accepted() && !(status >= 400 && status < 500 && status != 429); }
  };

  // https://..., or http://127.0.0.1, http://localhost or http://[::1] with any port and path, as
  // libcurl itself parses the URL; an address with user, password or options is refused.
  static bool IsAllowedEndpoint(std::string_view url);
  // Whether this libcurl can speak https (the app client's dependency check).
  static bool HttpsAvailable();

  // Posts body; a transfer stops early once cancel becomes true.
  static Reply Post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
                    const std::atomic<bool>& cancel);

  // A post on its way, asked for its answer once a frame; dropping it gives up the transfer.
  class Pending {
   public:
    virtual ~Pending() = default;
    // The reply once it came (status 0: no answer), nothing while the post is on its way.
    virtual std::optional<Reply> Answer() = 0;
  };
  // Whether posts here answer later (the page's fetch; no thread to block) rather than block.
  static bool AnswersLater();
  // Starts a post without waiting for it; nullptr where posts block (see Post) or the endpoint
  // is not allowed.
  static std::unique_ptr<Pending> Start(const std::string& url, const std::vector<std::string>& headers,
                                        const std::string& body);
};

}  // namespace analytics
