/*
 * Finds the chapters file for a language and reads files whole. The lookup prefers the content
 * folder beside the running executable, then the source directory fixed at build time.
 */
#include "scene/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace scene {
namespace {

std::filesystem::path ExecutableDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // With an empty result the caller's path becomes relative, so it is looked up from the working
  // directory.
  if (error) return {};
  return exe.parent_path();
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error-code overload reports a failed check as false instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path ContentFiles::ChapterFile(const std::string& languageCode) {
  const auto name = "chapters." + languageCode + ".json";
  const auto besideBinary = ExecutableDirectory() / "content" / name;
  if (IsFile(besideBinary)) return besideBinary;
  const auto sourceTree = std::filesystem::path(GLOSSRING_CONTENT_SOURCE_DIR) / name;
  if (IsFile(sourceTree)) return sourceTree;
  // When neither file exists the path is still returned, and ReadText answers nullopt for it.
  return besideBinary;
}

std::optional<std::string> ContentFiles::ReadText(const std::filesystem::path& path) {
  if (path.empty() || !IsFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace scene
