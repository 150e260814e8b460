#pragma once
// Which renderer a window uses. A GPU renderer is worth its start-up only on a real GPU: where
// OpenGL would run on a CPU rasteriser (no GPU device, or Mesa told to rasterise in software)
// the window's own framebuffer drawn by the software canvas starts faster, smaller and draws
// faster. `auto` decides from what the machine has; `gpu` and `software` force either.

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

enum class RendererKind { Auto, Gpu, Software };

// What auto looks at.
struct MachineGraphics {
  bool gpuDevice = false;       // a GPU device node (DRM render node or the NVIDIA device)
  bool softwareForced = false;  // LIBGL_ALWAYS_SOFTWARE, or GALLIUM_DRIVER naming a CPU rasteriser
};

class RendererChoice {
 public:
  // "auto", "gpu" or "software"; none for anything else.
  [[nodiscard]] static std::optional<RendererKind> Parse(std::string_view name);
  static const char* Name(RendererKind kind);
  // This machine's graphics as found in /dev and the environment.
  static MachineGraphics Inspect();
  // The renderer to use: requested unless it is Auto, which picks Gpu only on a real GPU.
  static RendererKind Resolve(RendererKind requested, const MachineGraphics& machine);
};

}  // namespace engine::sdl
