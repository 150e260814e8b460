/*
 * Saves failed store writes in a file whose disk space is claimed beforehand, so that they can
 * still be saved when the disk is full. Reserve fills the file with zeros while there is room,
 * Keep overwrites it from the start, and Read accepts only a complete, matching record. Clear
 * makes the record unrecognisable but keeps the space. Reserve and Clear report no failure.
 */
#include "platform/store/PendingWritesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine::detail {
namespace {

// A profile is a few kilobytes; this leaves room for far larger ones.
constexpr std::size_t kReservedBytes = 128 * 1024;
// Read needs these exact bytes at the start, and Clear wipes just them.
constexpr std::string_view kMagic = "pending store writes 1\n";

// Keep and Read must compute the same value, so changing the arithmetic makes records already on
// disk unreadable.
std::uint64_t Checksum(std::string_view text) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

// pwrite may take only part of the data, so the loop goes on from where it stopped.
bool WriteAt(int fd, const char* data, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t written = ::pwrite(fd, data, size, at);
    if (written <= 0) return false;
    data += written;
    size -= static_cast<std::size_t>(written);
    at += written;
  }
  return true;
}

}  // namespace

void PendingWritesFile::Reserve() const {
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) < kReservedBytes) {
    // Only the missing tail is added: a file of 1000 bytes gets 130072 zeros from offset 1000, so
    // a record still waiting there survives.
    const std::vector<char> zeros(kReservedBytes - static_cast<std::size_t>(info.st_size), '\0');
    // Real blocks, not a hole: writing into a hole would need room the disk may no longer have.
    if (WriteAt(fd, zeros.data(), zeros.size(), info.st_size)) ::fsync(fd);
  }
  ::close(fd);
}

bool PendingWritesFile::Keep(const Writes& writes) const {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : writes) object[key] = value;
  // Invalid UTF-8 is replaced, as the default handler would throw and lose all the writes.
  const std::string body = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string text = std::string(kMagic) + std::to_string(body.size()) + " " +
                           std::to_string(Checksum(body)) + "\n" + body;
  // Opened without O_TRUNC, which would give the reserved blocks back. Old bytes may therefore
  // follow the body, and the size in the header marks its end.
  const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  const bool kept = WriteAt(fd, text.data(), text.size(), 0) && ::fsync(fd) == 0;
  ::close(fd);
  return kept;
}

std::optional<PendingWritesFile::Writes> PendingWritesFile::Read() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[16384];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  if (!std::string_view(text).starts_with(kMagic)) return std::nullopt;
  const std::size_t lineEnd = text.find('\n', kMagic.size());
  if (lineEnd == std::string::npos) return std::nullopt;
  std::size_t size = 0;
  std::uint64_t checksum = 0;
  try {
    const std::string header = text.substr(kMagic.size(), lineEnd - kMagic.size());
    std::size_t used = 0;
    size = std::stoull(header, &used);
    // For "9 123" used is 1, so the checksum is parsed from "123". A header with no second number
    // makes substr or stoull throw, which ends in nullopt.
    checksum = std::stoull(header.substr(used + 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Compared by subtraction, since adding to a huge size from a damaged header could wrap round.
  if (size > text.size() - lineEnd - 1) return std::nullopt;
  const std::string_view body = std::string_view(text).substr(lineEnd + 1, size);
  if (Checksum(body) != checksum) return std::nullopt;
  // With exceptions off, a parse error gives a discarded value, which is_object() rejects.
  const nlohmann::json object = nlohmann::json::parse(body, nullptr, false);
  if (!object.is_object()) return std::nullopt;
  Writes writes;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) writes.emplace(key, value.get<std::string>());
  }
  if (writes.empty()) return std::nullopt;
  return writes;
}

void PendingWritesFile::Clear() const {
  // No O_CREAT: a missing file has nothing to clear.
  const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return;
  const std::string zeros(kMagic.size(), '\0');
  if (WriteAt(fd, zeros.data(), zeros.size(), 0)) ::fsync(fd);
  ::close(fd);
}

}  // namespace engine::detail
