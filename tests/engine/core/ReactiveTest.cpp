/*
 * Checks when and in what order properties and subjects notify, and how subscriptions end.
 * Subscribers are called inside SetValue and OnNext, so a test records the calls in a local and
 * compares it straight afterwards. Subscribing returns a Disposable for that one subscription, and
 * a CompositeDisposable ends several together. The delicate cases are subscribers that come or go
 * during a notification and handles that outlive their source.
 */
#include "engine/core/Reactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ReactivePropertyTest, SubscribingDeliversTheCurrentValueAtOnce)
{
    ReactiveProperty<int> coins(40);
    std::vector<int> seen;
    auto subscription = coins.Subscribe([&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{40}));
}

TEST(ReactivePropertyTest, NotifiesOnAChangeOnlyUnlessForced)
{
    ReactiveProperty<std::string> name("farm");
    std::vector<std::string> seen;
    auto subscription = name.SubscribeSkipFirst([&](const std::string& value) { seen.push_back(value); });

    // "farm" equals the current value and is silent, the first "ranch" notifies, its repeat
    // doesn't and the forced one does, which makes two entries.
    name.SetValue("farm");
    name.SetValue("ranch");
    name.SetValue("ranch");
    name.SetValueAndForceNotify("ranch");

    EXPECT_EQ(seen, (std::vector<std::string>{"ranch", "ranch"}));
    EXPECT_EQ(name.Value(), "ranch");
}

TEST(ReactivePropertyTest, SubscribersAreCalledInTheOrderTheySubscribed)
{
    ReactiveProperty<int> level(1);
    std::string order;
    auto a = level.SubscribeSkipFirst([&](int) { order += "a"; });
    auto b = level.SubscribeSkipFirst([&](int) { order += "b"; });
    auto c = level.SubscribeSkipFirst([&](int) { order += "c"; });
    level.SetValue(2);
    EXPECT_EQ(order, "abc");
}

TEST(ReactivePropertyTest, ADisposedSubscriberHearsNothingMore)
{
    ReactiveProperty<int> gems;
    int calls = 0;
    auto subscription = gems.SubscribeSkipFirst([&](int) { ++calls; });
    gems.SetValue(1);
    subscription.Dispose();
    gems.SetValue(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gems.HasObservers());
}

TEST(ReactivePropertyTest, SubscribersMayDisposeThemselvesAndOthersDuringANotification)
{
    ReactiveProperty<int> energy;
    std::string order;
    // Declared ahead of the lambdas and captured by reference, because the first subscriber
    // disposes handles that are assigned only later.
    Disposable first;
    Disposable second;
    Disposable third;
    first = energy.SubscribeSkipFirst([&](int) {
        order += "1";
        first.Dispose();
        third.Dispose();
    });
    second = energy.SubscribeSkipFirst([&](int) { order += "2"; });
    third = energy.SubscribeSkipFirst([&](int) { order += "3"; });

    // The first subscriber ends itself and the third before the third's turn comes, so this change
    // gives "12". The next one reaches the second subscriber alone and adds "2".
    energy.SetValue(1);
    energy.SetValue(2);

    EXPECT_EQ(order, "122");
}

TEST(ReactivePropertyTest, ASubscriberAddedDuringANotificationHearsTheNextOne)
{
    ReactiveProperty<int> stars;
    std::vector<int> late;
    Disposable lateSubscription;
    auto adder = stars.SubscribeSkipFirst([&](int) {
        // An empty Disposable counts as disposed, so the late subscriber is added on the first
        // notification only.
        if (lateSubscription.IsDisposed()) {
            lateSubscription = stars.SubscribeSkipFirst([&](int value) { late.push_back(value); });
        }
    });
    stars.SetValue(1);
    stars.SetValue(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(ReactivePropertyTest, DisposingAfterThePropertyIsGoneIsSafe)
{
    // Outlives the property, so Dispose runs when there is nothing left to unsubscribe from.
    Disposable subscription;
    {
        ReactiveProperty<int> shortLived;
        subscription = shortLived.Subscribe([](int) {});
    }
    EXPECT_NO_THROW(subscription.Dispose());
}

TEST(SubjectTest, PushesEveryValueToItsObservers)
{
    Subject<int> stream;
    std::vector<int> seen;
    auto subscription = stream.Subscribe([&](int value) { seen.push_back(value); });
    stream.OnNext(3);
    // Unlike a property, a subject doesn't compare with the last value, so the repeated 3 is
    // delivered too.
    stream.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
    EXPECT_TRUE(stream.HasObservers());

    // Clear drops the observers, so 4 reaches nobody, and the handle they left behind can still be
    // disposed.
    stream.Clear();
    stream.OnNext(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 3}));
    EXPECT_NO_THROW(subscription.Dispose());
}

TEST(CompositeDisposableTest, EndsEverySubscriptionOnDisposeOrDestruction)
{
    Subject<Unit> ticks;
    int calls = 0;
    {
        CompositeDisposable owner;
        owner.Add(ticks.Subscribe([&](const Unit&) { ++calls; }));
        owner.Add(ticks.Subscribe([&](const Unit&) { ++calls; }));
        // Both subscriptions count this tick, giving 2. Leaving the block destroys the owner and
        // with it both, so the next tick adds nothing.
        ticks.OnNext({});
    }
    ticks.OnNext({});
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ticks.HasObservers());
}

TEST(CompositeDisposableTest, AddingToADisposedCompositeDisposesAtOnceAndClearKeepsItUsable)
{
    int disposed = 0;
    CompositeDisposable owner;
    owner.Add(Disposable([&] { ++disposed; }));
    // Clear runs the held action but leaves the composite open. After Dispose, an added Disposable
    // is ended on the spot and not kept, hence the count of 0.
    owner.Clear();
    EXPECT_EQ(disposed, 1);
    EXPECT_FALSE(owner.IsDisposed());

    owner.Dispose();
    owner.Add(Disposable([&] { ++disposed; }));
    EXPECT_EQ(disposed, 2);
    EXPECT_EQ(owner.Count(), 0u);
}

TEST(DisposableTest, RunsItsActionOnceAcrossCopies)
{
    int calls = 0;
    Disposable original([&] { ++calls; });
    // Copies share one action: the first Dispose runs it, and the other copy then counts as
    // disposed as well.
    Disposable copy = original;
    copy.Dispose();
    original.Dispose();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(original.IsDisposed());
    EXPECT_TRUE(Disposable().IsDisposed());
}

} // namespace
} // namespace engine
