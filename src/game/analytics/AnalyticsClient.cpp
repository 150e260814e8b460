/*
 * Turns game events into JSON text, appends it to a stored outbox and wakes an uploader that works
 * from the same outbox. Shared makes a service's client and remembers it only weakly, so a caller
 * must hold the returned pointer to keep it alive. Being on and uploading are separate states: a
 * client without a usable endpoint still keeps its events.
 */
#include "game/analytics/AnalyticsClient.h"

#include <chrono>
#include <random>

#include "game/analytics/AnalyticsSettings.h"
#include "game/analytics/EventJournal.h"
#include "game/analytics/HttpPoster.h"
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
  // The app client and a client already on just report their state; a second call with another key
  // changes nothing.
  if (service_ != Service::Product || on_) return on_;
  if (!key || !AnalyticsSettings::IsWellFormedKey(*key)) return false;
  on_ = true;
  StartUploads(key);
  return true;
}

void AnalyticsClient::StartUploads(const std::optional<std::string>& key) {
  // An existing uploader is kept, so a client never runs two over one outbox.
  if (endpoint_.empty() || uploader_) return;
  if (!HttpPoster::IsAllowedEndpoint(endpoint_)) {
    // The address may carry credentials of its own: it is not repeated here.
    engine::Log::Write(std::string("Analytics ") + ServiceName(service_) +
                       " uploads off: the endpoint must be an https address");
    return;
  }
  EventUploader::Options options;
  options.endpoint = endpoint_;
  if (key) options.headers.push_back("X-Api-Key: " + *key);
  // The uploader gets the same service name that LogEvent appends under; the two must agree for it
  // to find this client's events.
  uploader_ = std::make_unique<EventUploader>(outbox_, ServiceName(service_), std::move(options));
  uploader_->Start();
}

void AnalyticsClient::LogEvent(std::string name, PropertyMap properties) {
  if (!on_) return;
  EventRecord record{service_, std::move(name), std::move(properties)};
  nlohmann::ordered_json payload = record.ToJson();
  // The id and the time go into the payload only, so the journal's copy of the record lacks them.
  payload["insert_id"] = NewInsertId();
  payload["time"] = UnixMilliseconds();
  // The replace handler matters: by default dump throws on invalid UTF-8, while here the bad bytes
  // become replacement characters and the event survives.
  const std::string text = payload.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // Storing comes first, so an event that could not be kept is neither journaled nor announced to
  // the uploader.
  if (!outbox_->Append(ServiceName(service_), text)) {
    engine::Log::Write("Analytics event " + record.name + " could not be kept");
    return;
  }
  if (logging_) engine::Log::Write(std::string("Analytics ") + ServiceName(service_) + " event: " + record.name);
  EventJournal::Record(record);
  if (uploader_) uploader_->Wake();
}

}  // namespace analytics
