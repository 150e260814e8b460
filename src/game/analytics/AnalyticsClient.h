#pragma once
// Our own client for one analytics service. An event it receives is first written to the outbox
// (durable before the call returns, so it survives a crash or the program ending right after),
// then, when the service has an upload endpoint, sent by an uploader: on its own thread, or from
// the frame loop where a post answers later (the browser's fetch). When the
// outbox cannot take it now (a full disk, a lock another process holds) the event waits in
// memory, the newest ones kept, and is written by the uploader or with a later event; the frame
// never waits for it longer than for a store write.
// The product client takes events only after Initialize with a well-formed key.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "game/analytics/EventRecord.h"
#include "game/analytics/UploadRules.h"
#include "platform/store/Outbox.h"

namespace analytics {

class AnalyticsClient {
 public:
  // At most this many events wait in the outbox; the oldest go first.
  static constexpr std::size_t OutboxCapacity = 10'000;
  // At most this many events wait in memory for the outbox; the oldest go first.
  static constexpr std::size_t WaitingCapacity = 1'000;

  // endpoint empty: events are only kept. The app client is on from the start.
  AnalyticsClient(Service service, std::shared_ptr<engine::Outbox> outbox, std::string endpoint);
  // Stops uploads, then tries once more to write the events still waiting.
  ~AnalyticsClient();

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
  // Events waiting in memory for the outbox.
  std::size_t Waiting() const;
  // Writes at most `most` waiting events to the outbox, oldest first, until one fails. Without
  // mayWait it does nothing while another thread is writing them (the frame must not queue up).
  void WriteWaiting(bool mayWait = true, std::size_t most = WaitingCapacity);
  ChannelUploader* Uploader() const { return uploader_.get(); }

 private:
  void StartUploads(const std::optional<std::string>& key);

  Service service_;
  std::shared_ptr<engine::Outbox> outbox_;
  std::string endpoint_;
  std::unique_ptr<ChannelUploader> uploader_;
  bool logging_ = false;
  bool on_ = false;
  struct WaitingEvent {
    std::uint64_t number;
    std::string text;
  };
  // waitingMutex_ guards the queue only, never held over a write; writerMutex_ is held by the
  // one thread writing waiting events, and guards outboxFailing_ and droppedWaiting_'s report.
  mutable std::mutex waitingMutex_;
  std::deque<WaitingEvent> waiting_;
  std::uint64_t nextNumber_ = 0;
  std::size_t droppedWaiting_ = 0;
  std::mutex writerMutex_;
  bool outboxFailing_ = false;
};

}  // namespace analytics
