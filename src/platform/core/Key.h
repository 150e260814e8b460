#pragma once
// Keys the game reads. On the desktop Escape is the back key.

namespace engine {

enum class Key { Back };

}  // namespace engine
