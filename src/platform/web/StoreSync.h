#pragma once
// Makes the store durable in the browser: the store file lives on emscripten's IndexedDB-backed
// file system (mounted and loaded by the page before the game starts), and every committed write
// asks the page to copy it into IndexedDB. The page runs one copy at a time; writes made while
// one runs are taken by the next, so a save counts once the copy after it has finished.

#include <string>

namespace engine::web {

class StoreSync {
 public:
  // The folder the page mounted IndexedDB on; the store file goes inside it.
  static std::string Folder();
  // From now on every committed store write asks for a copy into IndexedDB.
  static void Start();
};

}  // namespace engine::web
