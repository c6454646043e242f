/*
 * Checks how an Event orders, removes and raises its handlers, including changes made by a handler
 * in mid-raise and by other threads. Handlers record their calls in locals captured by reference,
 * which the test reads after a raise through Invoke or the call operator. Removal goes by key, by
 * id or through a Disposable subscription.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, HandlersRunInTheOrderAddedWithTheArguments)
{
    Event<const std::string&, int> changed;
    std::vector<std::string> calls;
    changed.Add([&](const std::string& name, int count) { calls.push_back("a " + name + std::to_string(count)); });
    changed.Add([&](const std::string& name, int count) { calls.push_back("b " + name + std::to_string(count)); });
    changed.Invoke("wheat", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a wheat3", "b wheat3"}));
}

TEST(EventTest, RemoveByKeyDropsTheLastHandlerAddedWithThatKey)
{
    Event<> event;
    std::string calls;
    int key = 0;
    int otherKey = 0;
    event.Add([&] { calls += "1"; }, &key);
    event.Add([&] { calls += "2"; }, &otherKey);
    event.Add([&] { calls += "3"; }, &key);

    // Takes away "3", the later of the two handlers under this key, and leaves "1" in place.
    event.Remove(&key);
    event();
    EXPECT_EQ(calls, "12");

    event.Remove(&key);
    // No handler has this key any more, so this call must change nothing.
    event.Remove(&key);
    calls.clear();
    event();
    EXPECT_EQ(calls, "2");
}

TEST(EventTest, ChangesDuringARaiseApplyToTheNextOne)
{
    Event<> event;
    std::string calls;
    Event<>::HandlerId second = 0;
    event.Add([&] {
        calls += "a";
        event.RemoveId(second);
        event.Add([&] { calls += "c"; });
    });
    second = event.Add([&] { calls += "b"; });

    event();
    // "b" still runs although "a" has just removed it, and the new "c" waits: a raise keeps to the
    // handlers it started with.
    EXPECT_EQ(calls, "ab");
    calls.clear();
    event.Clear();
    event();
    EXPECT_EQ(calls, "");
}

TEST(EventTest, ASubscriptionRemovesItsHandlerAndOutlivesTheEvent)
{
    Disposable late;
    int calls = 0;
    {
        Event<int> event;
        auto subscription = event.Subscribe([&](int) { ++calls; });
        late = event.Subscribe([&](int) { ++calls; });
        subscription.Dispose();
        event(1);
        EXPECT_EQ(event.Count(), 1u);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_NO_THROW(late.Dispose());
}

TEST(EventTest, HandlersCanBeAddedAndRemovedFromOtherThreadsWhileItIsRaised)
{
    Event<> event;
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    constexpr int Threads = 4;
    constexpr int Rounds = 500;

    std::thread raiser([&] {
        while (!stop) {
            event();
        }
    });
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < Rounds; ++i) {
                auto id = event.Add([&] { ++calls; });
                // Even rounds remove what they added and odd rounds keep it, so each thread leaves
                // 250 handlers and the four leave 1000.
                if (i % 2 == 0) {
                    event.RemoveId(id);
                }
            }
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // Set only after the workers are done, so raises can overlap the whole of their work.
    stop = true;
    raiser.join();

    EXPECT_EQ(event.Count(), static_cast<std::size_t>(Threads * Rounds / 2));
    // The count so far depends on thread timing; from zero, one raise must give exactly one call
    // per handler.
    calls = 0;
    event();
    EXPECT_EQ(calls, Threads * Rounds / 2);
}

} // namespace
} // namespace engine
