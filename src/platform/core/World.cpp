// World: the current world, objects, templates, the frame loop and its systems.

#include "platform/core/World.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/core/CloneAudit.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SimulatedClock.h"
#include "platform/core/SystemClock.h"

namespace engine {
namespace {

// Kept as a function-local static, so it is null before the first world exists, even for a world
// built during static initialisation. Callers read and assign through the returned reference.
World*& CurrentSlot() {
  static World* current = nullptr;
  return current;
}

std::unique_ptr<Clock> MakeClock(World::ClockKind kind) {
  if (kind == World::ClockKind::System) return std::make_unique<SystemClock>();
  return std::make_unique<SimulatedClock>();
}

}  // namespace

World::World(ClockKind clock) : World(MakeClock(clock)) {}

// previous_ takes the old current world before the body replaces it. routines_ is built from
// *clock_, so clock_ must stay declared ahead of it in the class. A null clock falls back to the
// simulated one.
World::World(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SimulatedClock>()),
      previous_(CurrentSlot()),
      routines_(*clock_) {
  CurrentSlot() = this;
}

// The scene goes first, while this world is normally still the current one, so OnDestroy handlers
// can reach it through Current(). previous_ is a plain pointer, so nested worlds must be destroyed
// in the reverse order of their making.
World::~World() {
  DestroyEverything();
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

World& World::Current() {
  World* current = CurrentSlot();
  if (current == nullptr) {
    Log::Write("No world exists yet");
    std::abort();
  }
  return *current;
}

bool World::HasCurrent() { return CurrentSlot() != nullptr; }

// --- objects ---

std::shared_ptr<SceneObject> World::MakeObject(std::string name) {
  return std::shared_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

std::vector<std::shared_ptr<SceneObject>>& World::ListOf(SceneObject* parent) {
  return parent ? parent->children_ : roots_;
}

// The list that holds object, needed to detach it. A parentless object sits in templates_ or
// roots_ depending on its template_ flag, whereas ListOf(nullptr) means the scene roots.
std::vector<std::shared_ptr<SceneObject>>& World::SiblingsOf(const SceneObject& object) {
  if (object.parent_ != nullptr) return object.parent_->children_;
  return object.template_ ? templates_ : roots_;
}

Ref<SceneObject> World::CreateObject(std::string name, Ref<SceneObject> parent) {
  auto object = MakeObject(std::move(name));
  object->parent_ = parent.Get();
  ListOf(object->parent_).push_back(object);
  return Ref<SceneObject>(object);
}

Ref<SceneObject> World::CreateTemplate(std::string name) {
  auto object = MakeObject(std::move(name));
  object->template_ = true;
  templates_.push_back(object);
  return Ref<SceneObject>(object);
}

// Copies the subtree recursively and records each original and its copy in remap. The copies'
// references are not re-pointed here, because one may lead to a sibling that has not been cloned
// yet; Instantiate does that afterwards. template_ and destroyPending_ are not carried over, and
// the returned clone has no parent.
std::shared_ptr<SceneObject> World::CloneTree(const SceneObject& original, RefRemap& remap) {
  auto clone = MakeObject(original.name_);
  clone->activeSelf_ = original.activeSelf_;
  clone->localPosition_ = original.localPosition_;
  clone->localEuler_ = original.localEuler_;
  clone->localScale_ = original.localScale_;
  clone->size_ = original.size_;
  clone->opacity_ = original.opacity_;
  remap.Add(&original, clone.get());
  for (const auto& component : original.components_) {
    // A component torn down earlier may still be in the list; it gets no copy and no entry in
    // remap.
    if (component->destroyed_) continue;
    CloneAudit* audit = CloneAudit::Current();
    if (audit != nullptr) audit->BeginCopy(*component, original);
    auto copy = component->Clone();
    if (audit != nullptr) audit->EndCopy();
    copy->object_ = clone.get();
    remap.Add(component.get(), copy.get());
    clone->components_.push_back(std::move(copy));
  }
  for (const auto& child : original.children_) {
    if (child->destroyed_) continue;
    auto childClone = CloneTree(*child, remap);
    childClone->parent_ = clone.get();
    clone->children_.push_back(std::move(childClone));
  }
  return clone;
}

Ref<SceneObject> World::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  if (!original) {
    Log::Write("Instantiate: the template is missing");
    return {};
  }
  RefRemap remap;
  auto clone = CloneTree(*original, remap);
  clone->parent_ = parent.Get();
  ListOf(clone->parent_).push_back(clone);

  // Remap and register the whole clone before any Awake, so Awake sees a finished subtree.
  std::vector<SceneObject*> stack{clone.get()};
  // Children are pushed in reverse so they pop in their own order. A root with children A (holding
  // A1) and B registers as root, A, A1, B, and that becomes their Update order.
  while (!stack.empty()) {
    SceneObject* node = stack.back();
    stack.pop_back();
    for (const auto& component : node->components_) {
      component->RemapRefs(remap);
      Register(*component);
    }
    for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) stack.push_back(it->get());
  }
  // The audit needs every component remapped, so it waits for the whole walk to finish.
  if (CloneAudit* audit = CloneAudit::Current()) audit->Check(remap);
  clone->RefreshLiveness();
  return Ref<SceneObject>(clone);
}

Ref<SceneObject> World::FindObject(std::string_view nameOrPath) const {
  // Splits at the first slash: "Canvas/Popup" looks for a root "Canvas" and then "Popup" beneath
  // it. Roots may share a name, so a miss under one moves on to the next.
  if (const auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    const auto rootName = nameOrPath.substr(0, slash);
    for (const auto& root : roots_) {
      if (root->name_ != rootName || !root->ActiveInHierarchy()) continue;
      if (auto found = root->Find(nameOrPath.substr(slash + 1)); found && found->ActiveInHierarchy()) return found;
    }
    return {};
  }
  std::vector<SceneObject*> stack;
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    SceneObject* node = stack.back();
    stack.pop_back();
    // An inactive node hides everything below it, so its children are not visited either.
    if (!node->activeSelf_) continue;
    if (node->name_ == nameOrPath) return Ref<SceneObject>(node);
    for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it) stack.push_back(it->get());
  }
  return {};
}

std::vector<Ref<SceneObject>> World::Roots() const { return {roots_.begin(), roots_.end()}; }

std::vector<Ref<SceneObject>> World::Templates() const { return {templates_.begin(), templates_.end()}; }

// --- lifecycle ---

void World::Register(Component& component) { creationOrder_.push_back(component.weak_from_this()); }

void World::Awaken(Component& component) {
  // Set and queued before Awake runs: a teardown from inside Awake still calls OnDestroy, and
  // components awoken by this Awake line up behind this one for Start.
  component.awoken_ = true;
  awaitingStart_.push_back(component.weak_from_this());
  component.Awake();
}

void World::RunStarts() {
  // The queue is moved out because a Start may awaken components, which append to awaitingStart_
  // during the loop.
  auto pending = std::exchange(awaitingStart_, {});
  std::vector<std::weak_ptr<Component>> notYet;
  for (const auto& weak : pending) {
    auto component = weak.lock();
    if (!component || component->destroyed_ || component->started_) continue;
    // A component that is inactive or disabled keeps its place and is tried again each frame until
    // it can start.
    if (!component->IsActiveAndEnabled()) {
      notYet.push_back(weak);
      continue;
    }
    component->started_ = true;
    component->Start();
  }
  // Components awoken during these Starts begin next frame, after the ones still waiting.
  notYet.insert(notYet.end(), awaitingStart_.begin(), awaitingStart_.end());
  awaitingStart_ = std::move(notYet);
}

void World::RunUpdates() {
  // The count is fixed and entries are reached by index, because an Update may register components
  // and reallocate the vector. Entries leave only in RunDestroys, so indexes stay valid during the
  // loop.
  const std::size_t count = creationOrder_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto component = creationOrder_[i].lock();
    if (component && component->started_ && component->IsActiveAndEnabled()) component->Update();
  }
}

int World::AddSystem(std::function<void()> system) {
  const int id = nextSystemId_++;
  systems_.emplace_back(id, std::move(system));
  return id;
}

void World::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const auto& entry) { return entry.first == id; });
}

void World::RunSystems() {
  // Works from a snapshot of ids: a system added during the pass first runs next frame, and one
  // removed before its turn is skipped. Each is looked up afresh because systems_ may have
  // changed.
  std::vector<int> ids;
  for (const auto& entry : systems_) ids.push_back(entry.first);
  for (int id : ids) {
    auto found = std::find_if(systems_.begin(), systems_.end(), [id](const auto& entry) { return entry.first == id; });
    if (found == systems_.end()) continue;
    auto system = found->second;  // a copy: the system may remove itself
    system();
  }
}

void World::DestroyEverything() {
  routines_.StopAll();
  pendingDestroys_.clear();
  // OnDestroy handlers may make new objects; a few rounds clear those too.
  for (int round = 0; round < 8 && (!roots_.empty() || !templates_.empty()); ++round) {
    // Iterates over a copy, since RemoveObject erases from roots_. The round limit keeps a handler
    // that makes a new object each time from holding up shutdown forever.
    const auto roots = roots_;
    for (const auto& root : roots) RemoveObject(*root);
    const auto templates = templates_;
    for (const auto& root : templates) RemoveObject(*root);
    // OnDestroy handlers may have started routines of their own.
    routines_.StopAll();
  }
  roots_.clear();
  templates_.clear();
  creationOrder_.clear();
  awaitingStart_.clear();
  systems_.clear();
  render_ = nullptr;
  // Cleared last, so handlers run by the rounds above can still use Service.
  services_.clear();
}

// --- the frame ---

// The frame order. Everything the game relies on about timing follows from these lines.
void World::Step() {
  // Ticking first gives the whole frame one time. With the simulated clock at 60 frames a second,
  // the first Step runs at 1/60 s.
  clock_->Tick();
  // Comes before the Starts, so a component awoken while input is delivered can start and update
  // in this same frame.
  input_.DeliverQueued(*this);
  RunStarts();
  RunUpdates();
  routines_.Tick();
  RunSystems();
  // Runs before the render hook, so objects removed this frame are not drawn.
  RunDestroys();
  if (render_) render_(*this);
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
  return World::Current().Instantiate(std::move(original), std::move(parent));
}

void Destroy(Ref<SceneObject> object, float delay) { World::Current().Destroy(std::move(object), delay); }

void Destroy(Ref<Component> component, float delay) { World::Current().Destroy(std::move(component), delay); }

}  // namespace engine
