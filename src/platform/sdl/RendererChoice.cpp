/*
 * Maps renderer names to kinds and back, probes the machine and settles what Auto means. Inspect
 * gathers the facts and Resolve decides from them alone, so a decision can be made for any
 * MachineGraphics without touching the system.
 */
#include "platform/sdl/RendererChoice.h"

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {

std::optional<RendererKind> RendererChoice::Parse(std::string_view name) {
  if (name == "auto") return RendererKind::Auto;
  if (name == "gpu") return RendererKind::Gpu;
  if (name == "software") return RendererKind::Software;
  return std::nullopt;
}

const char* RendererChoice::Name(RendererKind kind) {
  switch (kind) {
    case RendererKind::Gpu: return "gpu";
    case RendererKind::Software: return "software";
    case RendererKind::Auto: break;
  }
  return "auto";
}

MachineGraphics RendererChoice::Inspect() {
  MachineGraphics machine;
  std::error_code error;
  // With the error code overload a missing /dev/dri gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) machine.gpuDevice = true;
  }
  if (std::filesystem::exists("/dev/nvidia0", error)) machine.gpuDevice = true;
  const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  const char* gallium = std::getenv("GALLIUM_DRIVER");
  const std::string_view driver = gallium ? gallium : "";
  // LIBGL_ALWAYS_SOFTWARE does not count when it is unset, empty or "0".
  machine.softwareForced = (always && *always && std::string_view(always) != "0") || driver == "llvmpipe" ||
                           driver == "softpipe" || driver == "swr";
  return machine;
}

RendererKind RendererChoice::Resolve(RendererKind requested, const MachineGraphics& machine) {
  if (requested != RendererKind::Auto) return requested;
  // Forced software rasterising outweighs a GPU that is present.
  return machine.gpuDevice && !machine.softwareForced ? RendererKind::Gpu : RendererKind::Software;
}

}  // namespace engine::sdl
