#pragma once
// Our own client for one analytics service. An event it receives is first written to the outbox
// (durable before the call returns, so it survives a crash or the program ending right after),
// then, when the service has an upload endpoint, sent by an uploader on its own thread.
// The product client takes events only after Initialize with a well-formed key.

#include <memory>
#include <optional>
#include <string>

#include "game/analytics/EventRecord.h"
#include "game/analytics/EventUploader.h"
#include "platform/store/Outbox.h"

namespace analytics {

class AnalyticsClient {
 public:
  // At most this many events wait in the outbox; the oldest go first.
  static constexpr std::size_t OutboxCapacity = 10'000;

  // endpoint empty: events are only kept. The app client is on from the start.
  AnalyticsClient(Service service, std::shared_ptr<engine::Outbox> outbox, std::string endpoint);

  // The process's client of a service, made on first use over the current store's database;
  // nullptr when there is no store. It lives while something holds it.
  static std::shared_ptr<AnalyticsClient> Shared(Service service);
  // The client of service if one is alive, without making one.
  static std::shared_ptr<AnalyticsClient> Existing(Service service);

  // The client's own logging: one line per event, naming it.
  void SetLogging(bool on) { logging_ = on; }
  // Turns the client on with key (sent with uploads, kept nowhere else) and starts uploads;
  // a missing or malformed key leaves it off. True when it is on.
  bool Initialize(const std::optional<std::string>& key);
  bool On() const { return on_; }

  // Keeps the event, then wakes the uploader; nothing while the client is off.
  void LogEvent(std::string name, PropertyMap properties = {});

  Service GetService() const { return service_; }
  EventUploader* Uploader() const { return uploader_.get(); }

 private:
  void StartUploads(const std::optional<std::string>& key);

  Service service_;
  std::shared_ptr<engine::Outbox> outbox_;
  std::string endpoint_;
  std::unique_ptr<EventUploader> uploader_;
  bool logging_ = false;
  bool on_ = false;
};

}  // namespace analytics
