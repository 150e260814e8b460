#pragma once
// Keeps made bitmaps (text lines, shapes, sprites) by a key within a byte budget: the least
// recently used go first once the budget is passed, so a label that changes every frame leaves
// memory flat. Bitmaps are shared, so one in use this frame outlives its eviction.

#include "platform/raster/Bitmap.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::raster {

class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

  // The bitmap under key (now the most recently used), or null.
  std::shared_ptr<const Bitmap> Find(const std::string& key);
  // Keeps bitmap under key (replacing any), then evicts the least recently used past the budget;
  // the newest stays even when it alone is larger than the budget.
  void Put(const std::string& key, std::shared_ptr<const Bitmap> bitmap);
  void Clear();

  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return index_.size(); }
  std::size_t Budget() const { return budget_; }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<const Bitmap> bitmap;
  };

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace engine::raster
