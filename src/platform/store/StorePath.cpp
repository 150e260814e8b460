/*
 * Works out the store file's path from environment variables, falling back to the user database;
 * it creates nothing.
 */
#include "platform/store/StorePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset. The user's password entry comes next, and the working directory
  // is the last resort.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path DefaultStorePath(const std::string& appFolder) {
  std::filesystem::path dataHome;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
    dataHome = xdg;
  } else {
    dataHome = HomeFolder() / ".local" / "share";
  }
  return dataHome / appFolder / "store.sqlite";
}

}  // namespace engine
