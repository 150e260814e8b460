#pragma once
// A widget's notification (clicked, value changed) and its listeners. Two kinds: plain
// functions, added at run time, which a copy does not take along; and methods bound to a
// component, which a copy keeps and Instantiate re-points at the clone's component (Remap), so a
// template's button keeps calling its own clone's controller. Listeners may add or remove
// listeners (or destroy things) while the event runs.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // Copies the bound listeners only, under fresh ids.
  Event(const Event& other) {
    for (const Entry& entry : other.entries_) {
      if (entry.bound) entries_.push_back(Entry{nextId_++, entry.target, entry.call, {}, true});
    }
  }
  Event& operator=(const Event& other) {
    if (this != &other) *this = Event(other);
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Adds a plain listener; the id removes it again.
  int AddListener(Listener listener) {
    const int id = nextId_++;
    entries_.push_back(Entry{id, {}, {}, std::move(listener), false});
    return id;
  }
  // Adds `method` of `target`; it is skipped once the target is destroyed.
  template <class T>
  int AddListener(const Ref<T>& target, void (T::*method)(Args...)) {
    const int id = nextId_++;
    entries_.push_back(Entry{id, Ref<Component>(target),
                             [method](Component& component, Args... args) {
                               if (T* typed = dynamic_cast<T*>(&component)) (typed->*method)(args...);
                             },
                             {}, true});
    return id;
  }
  template <class T>
  int AddListener(T* target, void (T::*method)(Args...)) {
    return AddListener(Ref<T>(target), method);
  }
  void RemoveListener(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { entries_.clear(); }
  std::size_t ListenerCount() const { return entries_.size(); }

  // Calls every listener in the order added. Listeners added meanwhile wait for the next
  // Invoke; listeners removed meanwhile are not called.
  void Invoke(Args... args) {
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const Entry& entry : entries_) ids.push_back(entry.id);
    for (const int id : ids) {
      const Entry* entry = Find(id);
      if (entry == nullptr) continue;
      if (entry->bound) {
        Component* target = entry->target.Get();
        if (target == nullptr) continue;
        auto call = entry->call;  // the entry may go while it runs
        call(*target, args...);
      } else {
        auto call = entry->listener;
        call(args...);
      }
    }
  }

  // Re-points bound listeners whose target lies inside a freshly cloned subtree.
  void Remap(const RefRemap& remap) {
    for (Entry& entry : entries_) {
      if (entry.bound) remap.Remap(entry.target);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Ref<Component> target;
    std::function<void(Component&, Args...)> call;
    Listener listener;
    bool bound = false;
  };

  const Entry* Find(int id) const {
    for (const Entry& entry : entries_) {
      if (entry.id == id) return &entry;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
