/*
 * Works out a processor count from three sources, each narrowing what the one before allows: the
 * hardware count, the affinity mask and the cgroup limits. CgroupCores finds the process's cgroups
 * and has LowestLimit climb from each towards its root, while the two public parsers turn file
 * texts into counts. A source that cannot be read or sets no limit yields nothing and leaves the
 * count as it was.
 */
#include "platform/base/UsableCores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace engine {
namespace {

// The whole text must be a number once its trailing newline and spaces are gone, so "max", "12x"
// and an empty text give nothing. "-1" parses; CoresOf turns it down.
std::optional<long long> NumberOf(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Rounds up, so part of a processor counts as one: 250000 over 100000 gives 349999 / 100000 = 3.
std::optional<std::size_t> CoresOf(long long quota, long long period) {
  if (quota <= 0 || period <= 0) return std::nullopt;
  return static_cast<std::size_t>(std::max(1LL, (quota + period - 1) / period));
}

// Nothing when the file cannot be opened, which is the normal case for a cgroup layout this system
// does not use.
std::optional<std::string> FileText(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lowest limit set on the cgroup at path (under root) or on any of its ancestors.
template <class LimitAt>
std::optional<std::size_t> LowestLimit(const std::string& root, std::string path, const LimitAt& limitAt) {
  std::optional<std::size_t> lowest;
  while (true) {
    if (std::optional<std::size_t> limit = limitAt(root + path)) lowest = std::min(lowest.value_or(*limit), *limit);
    if (path.empty() || path == "/") break;
    path.erase(path.find_last_of('/'));
  }
  return lowest;
}

std::optional<std::size_t> CgroupCores() {
  const std::optional<std::string> membership = FileText("/proc/self/cgroup");
  if (!membership) return std::nullopt;
  std::optional<std::size_t> lowest;
  auto lower = [&](std::optional<std::size_t> limit) {
    if (limit) lowest = std::min(lowest.value_or(*limit), *limit);
  };
  std::istringstream lines(*membership);
  // Lines are "id:controllers:path"; cgroup v2 has one line with no controllers.
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find(':');
    // Only the first two colons separate fields; later ones belong to the path.
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (controllers.empty()) {
      // The v2 tree is mounted at the first place when used alone and at the second beside v1.
      // Both are tried, and the absent one adds no limit.
      for (const std::string& root : {std::string("/sys/fs/cgroup"), std::string("/sys/fs/cgroup/unified")}) {
        lower(LowestLimit(root, path, [](const std::string& at) -> std::optional<std::size_t> {
          const std::optional<std::string> text = FileText(at + "/cpu.max");
          return text ? CoresOfCpuMax(*text) : std::nullopt;
        }));
      }
      continue;
    }
    std::istringstream names(controllers);
    for (std::string name; std::getline(names, name, ',');) {
      // Compares whole names, so "cpuset" and "cpuacct" do not match. For "cpu,cpuacct" the roots
      // tried are /sys/fs/cgroup/cpu and /sys/fs/cgroup/cpu,cpuacct.
      if (name != "cpu") continue;
      for (const std::string& root : {std::string("/sys/fs/cgroup/cpu"), "/sys/fs/cgroup/" + controllers}) {
        lower(LowestLimit(root, path, [](const std::string& at) -> std::optional<std::size_t> {
          const std::optional<std::string> quota = FileText(at + "/cpu.cfs_quota_us");
          const std::optional<std::string> period = FileText(at + "/cpu.cfs_period_us");
          return quota && period ? CoresOfQuota(*quota, *period) : std::nullopt;
        }));
      }
    }
  }
  return lowest;
}

}  // namespace

std::optional<std::size_t> CoresOfCpuMax(std::string_view text) {
  const std::size_t space = text.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<long long> quota = NumberOf(text.substr(0, space));
  const std::optional<long long> period = NumberOf(text.substr(space + 1));
  if (!quota || !period) return std::nullopt;  // "max": no limit
  return CoresOf(*quota, *period);
}

std::optional<std::size_t> CoresOfQuota(std::string_view quota, std::string_view period) {
  const std::optional<long long> microseconds = NumberOf(quota);
  const std::optional<long long> every = NumberOf(period);
  if (!microseconds || !every) return std::nullopt;
  return CoresOf(*microseconds, *every);
}

std::size_t UsableCores() {
  // hardware_concurrency may return 0 when the count is unknown.
  std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // If the call fails, the hardware count stands. With 16 processors, a mask of 4 and a quota
  // worth 2, the result is 2.
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    cores = std::max(1, CPU_COUNT(&allowed));
  }
  if (std::optional<std::size_t> limit = CgroupCores()) cores = std::min(cores, *limit);
  return std::max<std::size_t>(1, cores);
}

}  // namespace engine
