// Widget notifications: listeners that change the listener list while it runs, removal by id,
// bound listeners that survive a template clone re-pointed at the clone, and plain ones that do not.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Event.h"

namespace engine {
namespace {

class Counter : public ComponentOf<Counter> {
 public:
  int count = 0;
  void Bump() { ++count; }
};

TEST(Event, ListenersMayAddAndRemoveListenersWhileItRuns) {
  Event<int> event;
  std::vector<int> calls;
  int second = 0;
  event.AddListener([&](int v) {
    calls.push_back(v);
    event.RemoveListener(second);                          // not called this time
    if (v == 1) event.AddListener([&](int w) { calls.push_back(w * 10); });  // from the next time
  });
  second = event.AddListener([&](int v) { calls.push_back(-v); });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 20}));
  event.RemoveAllListeners();
  event.Invoke(3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST(Event, BoundListenerSkipsADestroyedTarget) {
  World world;
  auto counter = world.CreateObject("Owner")->AddComponent<Counter>();
  Event<> event;
  event.AddListener(counter, &Counter::Bump);
  event.Invoke();
  EXPECT_EQ(counter->count, 1);
  world.Destroy(counter->Object());
  world.Step();
  event.Invoke();  // must not touch the destroyed component
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, TemplateCloneCallsItsOwnControllerAndDropsPlainListeners) {
  World world;
  auto prototype = world.CreateTemplate("LevelButton");
  auto controller = prototype->AddComponent<Counter>();
  auto button = prototype->AddComponent<Button>();
  button->OnClick().AddListener(controller, &Counter::Bump);
  int plainCalls = 0;
  button->OnClick().AddListener([&] { ++plainCalls; });

  auto clone = world.Instantiate(prototype);
  auto cloneButton = clone->GetComponent<Button>();
  auto cloneController = clone->GetComponent<Counter>();
  ASSERT_TRUE(cloneButton);
  EXPECT_EQ(cloneButton->OnClick().ListenerCount(), 1u);
  cloneButton->Click();
  EXPECT_EQ(cloneController->count, 1);
  EXPECT_EQ(controller->count, 0);
  EXPECT_EQ(plainCalls, 0);
}

}  // namespace
}  // namespace engine
