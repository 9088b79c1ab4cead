/*
 * Checks ui::Event, the listener list behind callbacks such as a button's click. It holds two
 * groups, persistent listeners and run-time ones, which are called in that order and cleared
 * separately. The tests record calls in a local log and compare the exact sequence, including when
 * a listener changes the list or invokes the event again while it is running. The last test needs
 * a running engine because its listener is tied to a game object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Event.hpp"
#include "tests/support/EngineTest.hpp"

namespace {

using Log = std::vector<std::string>;

TEST(UiEvent, PersistentListenersRunFirstThenRunTimeOnesInAddOrder) {
    ui::Event<int> e;
    Log log;
    e.AddListener([&](int v) { log.push_back("run1:" + std::to_string(v)); });
    e.AddPersistentListener([&](int v) { log.push_back("wired1:" + std::to_string(v)); });
    e.AddListener([&](int v) { log.push_back("run2:" + std::to_string(v)); });
    e.AddPersistentListener([&](int v) { log.push_back("wired2:" + std::to_string(v)); });
    // Invoke returns how many listeners it called. The two wired ones come first although each was
    // added after a run-time one.
    EXPECT_EQ(e.Invoke(7), 4);
    EXPECT_EQ(log, (Log{"wired1:7", "wired2:7", "run1:7", "run2:7"}));
}

TEST(UiEvent, RemoveAllListenersKeepsTheTemplatesOnes) {
    ui::Event<> e;
    Log log;
    e.AddPersistentListener([&] { log.push_back("wired"); });
    e.AddListener([&] { log.push_back("run"); });
    e.RemoveAllListeners();
    EXPECT_EQ(e.persistentListenerCount(), 1);
    // listenerCount covers the run-time group alone; the surviving persistent listener is counted
    // separately.
    EXPECT_EQ(e.listenerCount(), 0);
    e.AddListener([&] { log.push_back("new"); });
    e.Invoke();
    EXPECT_EQ(log, (Log{"wired", "new"}));
    // The reverse case: clearing the persistent group leaves "new" in place.
    e.RemovePersistentListeners();
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (Log{"new"}));
}

TEST(UiEvent, RemoveListenerById) {
    ui::Event<> e;
    Log log;
    const ui::ListenerId a = e.AddListener([&] { log.push_back("a"); });
    const ui::ListenerId w = e.AddPersistentListener([&] { log.push_back("w"); });
    e.AddListener([&] { log.push_back("b"); });
    EXPECT_TRUE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(a)) << "an id is removed once";
    // Ids of both groups are accepted by the same function.
    EXPECT_TRUE(e.RemoveListener(w));
    EXPECT_FALSE(e.RemoveListener(12345));
    e.Invoke();
    EXPECT_EQ(log, (Log{"b"}));
}

// The pop-up rewires the button that was just clicked: the rest of this click
// still runs as it was wired, the new wiring waits for the next click.
TEST(UiEvent, InvokeRunsOverASnapshot) {
    ui::Event<> e;
    Log log;
    e.AddPersistentListener([&] { log.push_back("wired"); });
    e.AddListener([&] {
        log.push_back("first");
        // This drops the listener that is running and also "second". The current Invoke still
        // reaches "second", and the loss shows from the next call on.
        e.RemoveAllListeners();
        e.AddListener([&] { log.push_back("added during"); });
    });
    e.AddListener([&] { log.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(log, (Log{"wired", "first", "second"}));
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (Log{"wired", "added during"}));
}

TEST(UiEvent, ARecursiveInvokeSkipsWhatWasRemovedBeforeIt) {
    ui::Event<int> e;
    Log log;
    // Declared first because the listener below captures it by reference; its value is filled in
    // before the event is invoked.
    ui::ListenerId second = 0;
    e.AddListener([&](int depth) {
        log.push_back("first" + std::to_string(depth));
        // Stops the recursion after one level: the inner call passes 1 and skips this branch.
        if (depth == 0) {
            e.RemoveListener(second);
            e.Invoke(1);
        }
    });
    second = e.AddListener([&](int depth) { log.push_back("second" + std::to_string(depth)); });
    e.Invoke(0);
    // The inner call started after the removal; the outer one began before it.
    EXPECT_EQ(log, (Log{"first0", "first1", "second0"}));
    EXPECT_EQ(e.listenerCount(), 1);
}

class UiEventWithEngine : public testing_support::EngineTest {};

TEST_F(UiEventWithEngine, AListenerBoundToADestroyedObjectIsSkipped) {
    ui::Event<> e;
    Log log;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    e.AddListener(owner, [&] { log.push_back("owner"); });
    e.AddListener([&] { log.push_back("free"); });
    e.Invoke();
    engine::GameObject::Destroy(owner);
    // Destroy alone is not relied on; the step lets the destruction finish before the second
    // Invoke. The listener bound to the owner is then passed over, and the unbound one runs both
    // times.
    Step();
    e.Invoke();
    EXPECT_EQ(log, (Log{"owner", "free", "free"}));
}

} // namespace
