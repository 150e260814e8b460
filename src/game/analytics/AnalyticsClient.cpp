#include "game/analytics/AnalyticsClient.h"

#include <chrono>
#include <utility>
#include <random>

#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/EventJournal.h"
#include "game/analytics/EventUploader.h"
#include "game/analytics/FrameUploader.h"
#include "game/analytics/HttpPoster.h"
#include "game/analytics/SecretText.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace analytics {
namespace {

// Returned by reference so that Shared can fill the slot which Existing locks.
std::weak_ptr<AnalyticsClient>& Slot(Service service) {
  static std::weak_ptr<AnalyticsClient> product;
  static std::weak_ptr<AnalyticsClient> app;
  return service == Service::Product ? product : app;
}

// An id per event, so a server can tell a batch sent twice (the answer to the first was lost).
// Its own generator: the game's seeded random sequence must not depend on analytics.
std::string NewInsertId() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int part = 0; part < 2; ++part) {
    // Each 64-bit draw gives 16 digits, lowest four bits first, so two draws make 32 characters;
    // bits ending in 0x2F start the part with "f2".
    std::uint64_t bits = generator();
    for (int i = 0; i < 16; ++i, bits >>= 4) id += kHex[bits & 0xF];
  }
  return id;
}

std::int64_t UnixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

AnalyticsClient::AnalyticsClient(Service service, std::shared_ptr<engine::Outbox> outbox, std::string endpoint)
    : service_(service), outbox_(std::move(outbox)), endpoint_(std::move(endpoint)) {
  // The app service needs no key, so its uploads start here and send no key header.
  if (service_ == Service::App) {
    on_ = true;
    StartUploads(std::nullopt);
  }
}

AnalyticsClient::~AnalyticsClient() {
  uploader_.reset();
  WriteWaiting();
  if (const std::size_t left = Waiting(); left > 0) {
    engine::Log::Write("Analytics " + std::string(ServiceName(service_)) + ": " + std::to_string(left) +
                       " events could not be kept (" + outbox_->LastError() + ") and are lost");
  }
}

std::size_t AnalyticsClient::Waiting() const {
  std::lock_guard lock(waitingMutex_);
  return waiting_.size();
}

void AnalyticsClient::WriteWaiting(bool mayWait, std::size_t most) {
  std::unique_lock writer(writerMutex_, std::defer_lock);
  if (mayWait) {
    writer.lock();
  } else if (!writer.try_lock()) {
    return;
  }
  for (std::size_t written = 0; written < most; ++written) {
    WaitingEvent event;
    {
      std::lock_guard lock(waitingMutex_);
      if (waiting_.empty()) break;
      event = waiting_.front();
    }
    if (!outbox_->Append(ServiceName(service_), event.text)) {
      if (!outboxFailing_) {
        outboxFailing_ = true;
        engine::Log::Write("Analytics " + std::string(ServiceName(service_)) + ": events cannot be written to the outbox (" +
                           outbox_->LastError() + "); keeping them in memory and trying again");
      }
      return;
    }
    std::lock_guard lock(waitingMutex_);
    // The oldest may have been dropped for a newer one meanwhile: only the written one goes.
    if (!waiting_.empty() && waiting_.front().number == event.number) waiting_.pop_front();
  }
  std::size_t dropped = 0;
  {
    std::lock_guard lock(waitingMutex_);
    if (!waiting_.empty()) return;
    dropped = std::exchange(droppedWaiting_, 0);
  }
  if (outboxFailing_) {
    outboxFailing_ = false;
    engine::Log::Write("Analytics " + std::string(ServiceName(service_)) + ": the events kept in memory are written" +
                       (dropped > 0 ? ", but for the " + std::to_string(dropped) + " oldest" : ""));
  }
}

std::shared_ptr<AnalyticsClient> AnalyticsClient::Existing(Service service) { return Slot(service).lock(); }

std::shared_ptr<AnalyticsClient> AnalyticsClient::Shared(Service service) {
  if (auto existing = Existing(service)) return existing;
  const engine::KeyValueStore* store = engine::KeyValueStore::Current();
  if (store == nullptr) return nullptr;
  auto outbox = engine::Outbox::Open(store->Location(), OutboxCapacity);
  if (!outbox.ok()) {
    engine::Log::Write("Analytics outbox unusable: " + outbox.error().ToString());
    // The slot stays empty on failure, so a later call tries to open the outbox again.
    return nullptr;
  }
  const AnalyticsSettings settings = AnalyticsSettings::FromProcess();
  auto client = std::make_shared<AnalyticsClient>(
      service, std::shared_ptr<engine::Outbox>(std::move(outbox).value()),
      service == Service::Product ? settings.productEndpoint : settings.appEndpoint);
  Slot(service) = client;
  return client;
}

bool AnalyticsClient::Initialize(const std::optional<std::string>& key) {
  if (service_ != Service::Product || on_) return on_;
  if (!key || !AnalyticsSettings::IsWellFormedKey(*key)) return false;
  on_ = true;
  KeepSecretsOutOfDumps();
  StartUploads(key);
  return true;
}

void AnalyticsClient::StartUploads(const std::optional<std::string>& key) {
  // A worker judges its endpoint itself: that loads libcurl, which the frame loop must not wait for.
  if (endpoint_.empty() || uploader_) return;
  UploadOptions options;
  options.endpoint = endpoint_;
  // The one copy of the key the process keeps: the header the uploader sends.
  if (key) {
    std::string header;
    header.reserve(11 + key->size());
    header.append("X-Api-Key: ").append(*key);
    options.headers.push_back(std::move(header));
  }
  if (HttpPoster::AnswersLater()) {
    // From the frame loop: a few waiting events a frame, as LogEvent writes them.
    options.beforeAttempt = [this] { WriteWaiting(false, 16); };
    uploader_ = std::make_unique<FrameUploader>(outbox_, ServiceName(service_), std::move(options));
  } else {
    // The uploader writes events waiting in memory from its own thread, where a wait costs no frame.
    options.beforeAttempt = [this] { WriteWaiting(); };
    uploader_ = std::make_unique<EventUploader>(outbox_, ServiceName(service_), std::move(options));
  }
  uploader_->Start();
}

void AnalyticsClient::LogEvent(std::string name, PropertyMap properties) {
  if (!on_) return;
  EventRecord record{service_, std::move(name), std::move(properties)};
  nlohmann::ordered_json payload = record.ToJson();
  payload["insert_id"] = NewInsertId();
  payload["time"] = UnixMilliseconds();
  const std::string text = payload.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  {
    std::lock_guard lock(waitingMutex_);
    waiting_.push_back({nextNumber_++, text});
    if (waiting_.size() > WaitingCapacity) {
      waiting_.pop_front();
      ++droppedWaiting_;
    }
  }
  // A few at a time from the frame loop: after a long spell the uploader writes the rest.
  WriteWaiting(false, 16);
  if (logging_) engine::Log::Write(std::string("Analytics ") + ServiceName(service_) + " event: " + record.name);
  EventJournal::Record(record);
  if (uploader_) uploader_->Wake();
}

}  // namespace analytics
