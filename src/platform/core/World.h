#pragma once
// The one current scene with its frame loop. It owns the root objects and templates, the
// clock, input, application state, the routine scheduler and per-frame systems. Step() runs
// one frame in a fixed order (see Step). Structural edits made during a frame are safe:
// destruction waits for the end of the frame, new components start in the next frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"

namespace engine {

class World {
 public:
  enum class ClockKind { Simulated, System };

  // Makes this world the current one (until it is destroyed).
  explicit World(ClockKind clock = ClockKind::Simulated);
  explicit World(std::unique_ptr<Clock> clock);
  // Destroys every object (OnDestroy included) and restores the previous current world.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; stops the program with a log line when there is none.
  static World& Current();
  static bool HasCurrent();

  // A new active root object (or a child of parent).
  Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});
  // A new root template: kept out of the scene, only cloned by Instantiate.
  Ref<SceneObject> CreateTemplate(std::string name);
  // Deep clone of original (subtree, transforms, components; Refs into the subtree re-pointed)
  // under parent (null: a root), keeping the original's local transform. Awake runs on the
  // clone's components when the clone is active. The clone is never a template.
  Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
  // Destroys at the end of this frame (or of the first frame delay seconds on); asking again
  // only ever brings the moment forward.
  void Destroy(Ref<SceneObject> object, float delay = 0.0f);
  void Destroy(Ref<Component> component, float delay = 0.0f);
  // First active object with this name, depth first over the roots; a name with '/' is a path
  // from a root ("Canvas/Popup").
  Ref<SceneObject> FindObject(std::string_view nameOrPath) const;
  // The scene roots in order (templates excluded).
  std::vector<Ref<SceneObject>> Roots() const;
  // The root templates in order of creation.
  std::vector<Ref<SceneObject>> Templates() const;
  int RootCount() const { return static_cast<int>(roots_.size()); }
  SceneObject* RootAt(int index) const { return roots_[static_cast<std::size_t>(index)].get(); }

  // Runs one frame: advance the clock; deliver queued input; Start for new components; Update
  // for active components in creation order; resume routines whose wait is over; run the
  // systems (tweens); destroy what was destroyed; render.
  void Step();
  void StepFrames(int frames);

  // A per-frame system, run after the routines in the order added. Returns an id to remove it.
  int AddSystem(std::function<void()> system);
  void RemoveSystem(int id);
  // Called as the last step of every frame (the backend draws the tree there).
  void SetRenderHook(std::function<void(World&)> render) { render_ = std::move(render); }

  Clock& GetClock() { return *clock_; }
  const Clock& GetClock() const { return *clock_; }
  Input& GetInput() { return input_; }
  Application& GetApplication() { return application_; }
  RoutineScheduler& Routines() { return routines_; }

  // A per-world service of type T (made on first use, destroyed after the scene).
  template <class T>
  T& Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  friend class SceneObject;
  friend class Component;

  struct PendingDestroy {
    std::weak_ptr<SceneObject> object;
    std::weak_ptr<Component> component;
    double deadline;
    std::int64_t requestFrame;
  };

  std::shared_ptr<SceneObject> MakeObject(std::string name);
  void Register(Component& component);
  void Awaken(Component& component);
  void RunStarts();
  void RunUpdates();
  void RunSystems();
  void RunDestroys();
  void RemoveObject(SceneObject& object);
  void RemoveComponent(Component& component);
  void TearDownComponent(Component& component);
  std::shared_ptr<SceneObject> CloneTree(const SceneObject& original, RefRemap& remap);
  std::vector<std::shared_ptr<SceneObject>>& ListOf(SceneObject* parent);
  std::vector<std::shared_ptr<SceneObject>>& SiblingsOf(const SceneObject& object);
  void DestroyEverything();

  std::unique_ptr<Clock> clock_;
  World* previous_;
  Input input_;
  Application application_;
  RoutineScheduler routines_;
  std::vector<std::shared_ptr<SceneObject>> roots_;
  std::vector<std::shared_ptr<SceneObject>> templates_;
  std::vector<std::weak_ptr<Component>> creationOrder_;
  // Set when a component is torn down: only then has the update order entries to drop.
  bool creationOrderStale_ = false;
  std::vector<std::weak_ptr<Component>> awaitingStart_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::pair<int, std::function<void()>>> systems_;
  int nextSystemId_ = 1;
  std::function<void(World&)> render_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

// The current world's Instantiate and Destroy.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
void Destroy(Ref<SceneObject> object, float delay = 0.0f);
void Destroy(Ref<Component> component, float delay = 0.0f);

}  // namespace engine
