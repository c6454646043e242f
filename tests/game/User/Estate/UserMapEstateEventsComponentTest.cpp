// The estate's event hub: each of its seven raises reaches the listeners of
// its own event in the order they were added, and destroying the hub drops
// only the bubble binding listeners.

#include "game/User/Estate/EstateFixture.h"

#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Subscribes two listeners to each event of the hub, raises everything once in a fixed order, and
// compares the log in Heard with the expected text. Each entry names the event and the listener,
// so a raise that reaches the wrong event, the wrong order or nobody shows up as a difference.
class UserMapEstateEventsComponentTest : public test::EstateFixture {
protected:
    UserMapEstateEventsComponent& Events() { return *Estate().GetUserMapComponent<UserMapEstateEventsComponent>(); }

    // Two listeners on every event, each noting the event and who heard it.
    void ListenTwiceToAll()
    {
        UserMapEstateEventsComponent& events = Events();
        for (const std::string who : {"a", "b"}) {
            // The listener's name is copied into the note, and the note into each handler, because
            // both are locals that are gone before anything is raised.
            auto note = [this, who](const std::string& what) { Heard.push_back(what + " " + who); };
            // The handles go into a member, so the subscriptions are held after this helper
            // returns.
            listening.push_back(events.bubbleRemoved.Subscribe([note](UserEstateSkinComponent&) { note("removed"); }));
            listening.push_back(events.bubbleAdded.Subscribe([note](UserEstateSkinComponent&) { note("added"); }));
            listening.push_back(events.estateTimersUpdated.Subscribe([note] { note("timers"); }));
            listening.push_back(
                events.estateLevelUpdateStart.Subscribe([note](UserMapEstateBubbleComponent&) { note("start"); }));
            listening.push_back(
                events.estateLevelUpdateEnd.Subscribe([note](UserMapEstateBubbleComponent&) { note("end"); }));
            // The region number goes into the text, which also checks that the value raised, 4,
            // arrives unchanged.
            listening.push_back(
                events.estateNewRegion.Subscribe([note](int region) { note("region " + std::to_string(region)); }));
            listening.push_back(events.estateNewAvailableBubble.Subscribe([note] { note("bubble"); }));
        }
    }
    void RaiseAll()
    {
        // The order of these calls is the order of the groups in the expected lists, so a change
        // here has to be made there too.
        Events().BubbleRemovedInvoke(skin);
        Events().BubbleAdded(skin);
        Events().EstateTimerUpdated();
        Events().EstateLevelUpdateStart(bubble);
        Events().EstateLevelUpdateEnd(bubble);
        Events().EstateNewRegion(4);
        Events().EstateNewAvailableBubble();
    }

    // Neither component is attached to a map object. They serve as arguments, and the handlers do
    // not look at them.
    UserEstateSkinComponent skin;
    UserMapEstateBubbleComponent bubble;
    std::vector<engine::Disposable> listening;
    std::vector<std::string> Heard;
};

TEST_F(UserMapEstateEventsComponentTest, EachRaiseReachesItsOwnListenersInOrder)
{
    RaiseAll();
    EXPECT_TRUE(Heard.empty()) << "no listeners: nothing happens";
    ListenTwiceToAll();
    RaiseAll();
    // Listener a subscribed to everything before b did, yet the log alternates: each raise runs
    // its own two listeners before the next raise starts.
    EXPECT_EQ(Heard, (std::vector<std::string>{"removed a", "removed b", "added a", "added b", "timers a", "timers b",
                         "start a", "start b", "end a", "end b", "region 4 a", "region 4 b", "bubble a", "bubble b"}));
}

TEST_F(UserMapEstateEventsComponentTest, DestroyingTheHubDropsOnlyTheBubbleBindingListeners)
{
    ListenTwiceToAll();
    // Destroy is called on the component without taking it off the map, so Events() still finds it
    // and can raise. The four removed and added entries are missing afterwards, and the other ten
    // of the fourteen remain.
    Events().Destroy();
    RaiseAll();
    EXPECT_EQ(Heard, (std::vector<std::string>{"timers a", "timers b", "start a", "start b", "end a", "end b",
                         "region 4 a", "region 4 b", "bubble a", "bubble b"}));
}

} // namespace
