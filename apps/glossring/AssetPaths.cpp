/*
 * Looks for content/sprites beside the file that /proc/self/exe links to; a failed read or a
 * missing folder leads to the compiled-in source path without throwing.
 */
#include "AssetPaths.h"

#include <filesystem>

namespace app {

std::string AssetPaths::SpriteFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path installed = exe.parent_path() / "content" / "sprites";
    if (std::filesystem::is_directory(installed, error)) return installed.string();
  }
  return std::string(GLOSSRING_SOURCE_DIR) + "/content/sprites";
}

}  // namespace app
