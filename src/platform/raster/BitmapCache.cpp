/*
 * Keeps entries in a list ordered by use, with index_ holding iterators into it, so both must
 * change together and bytes_ with them.
 */
#include "platform/raster/BitmapCache.h"

namespace engine::raster {
namespace {

// A null bitmap can be kept too and costs just its key.
std::size_t Cost(const std::string& key, const Bitmap* bitmap) { return key.size() + (bitmap ? bitmap->Bytes() : 0); }

}  // namespace

std::shared_ptr<const Bitmap> BitmapCache::Find(const std::string& key) {
  auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  // Splicing relinks the node without moving the entry, so the iterator in index_ stays valid.
  order_.splice(order_.begin(), order_, found->second);
  return found->second->bitmap;
}

void BitmapCache::Put(const std::string& key, std::shared_ptr<const Bitmap> bitmap) {
  if (auto found = index_.find(key); found != index_.end()) {
    bytes_ -= Cost(key, found->second->bitmap.get());
    order_.erase(found->second);
    index_.erase(found);
  }
  bytes_ += Cost(key, bitmap.get());
  order_.push_front(Entry{key, std::move(bitmap)});
  index_.emplace(key, order_.begin());
  while (bytes_ > budget_ && order_.size() > 1) {
    Entry& last = order_.back();
    bytes_ -= Cost(last.key, last.bitmap.get());
    // The index goes first, since last.key lives in the node that pop_back destroys.
    index_.erase(last.key);
    order_.pop_back();
  }
}

void BitmapCache::Clear() {
  order_.clear();
  index_.clear();
  bytes_ = 0;
}

}  // namespace engine::raster
