#pragma once
// How many processors this process may really use, for sizing thread pools. The machine's
// count (std::thread::hardware_concurrency) says 15 under `taskset -c 13-14` or in a container
// held to two CPUs; this takes the process's affinity mask and, where one is set, the CPU limit
// of its cgroup (v2 cpu.max, v1 cpu.cfs_quota_us over cpu.cfs_period_us) on it or an ancestor.

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// At least 1.
std::size_t UsableCores();

// The processors a cgroup v2 cpu.max text allows ("150000 100000": 2, a started one counted
// whole); nothing for "max" or text that is not a limit.
std::optional<std::size_t> CoresOfCpuMax(std::string_view text);
// The same for cgroup v1's quota and period files (a quota of -1: no limit).
std::optional<std::size_t> CoresOfQuota(std::string_view quota, std::string_view period);

}  // namespace engine
