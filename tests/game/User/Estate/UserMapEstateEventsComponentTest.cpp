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

class UserMapEstateEventsComponentTest : public test::EstateFixture {
protected:
    UserMapEstateEventsComponent& Events() { return *Estate().GetUserMapComponent<UserMapEstateEventsComponent>(); }

    // Two listeners on every event, each noting the event and its number.
    void ListenTwiceToAll()
    {
        for (const char* who : {"a", "b"}) {
            const std::string name = who;
            listening.push_back(Events().bubbleRemoved.Subscribe([this, name](UserEstateSkinComponent&) { Heard.push_back("removed " + name); }));
            listening.push_back(Events().bubbleAdded.Subscribe([this, name](UserEstateSkinComponent&) { Heard.push_back("added " + name); }));
            listening.push_back(Events().estateTimersUpdated.Subscribe([this, name] { Heard.push_back("timers " + name); }));
            listening.push_back(Events().estateLevelUpdateStart.Subscribe([this, name](UserMapEstateBubbleComponent&) { Heard.push_back("start " + name); }));
            listening.push_back(Events().estateLevelUpdateEnd.Subscribe([this, name](UserMapEstateBubbleComponent&) { Heard.push_back("end " + name); }));
            listening.push_back(Events().estateNewRegion.Subscribe([this, name](int region) { Heard.push_back("region " + std::to_string(region) + " " + name); }));
            listening.push_back(Events().estateNewAvailableBubble.Subscribe([this, name] { Heard.push_back("bubble " + name); }));
        }
    }
    void RaiseAll()
    {
        Events().BubbleRemovedInvoke(skin);
        Events().BubbleAdded(skin);
        Events().EstateTimerUpdated();
        Events().EstateLevelUpdateStart(bubble);
        Events().EstateLevelUpdateEnd(bubble);
        Events().EstateNewRegion(4);
        Events().EstateNewAvailableBubble();
    }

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
    EXPECT_EQ(Heard, (std::vector<std::string>{"removed a", "removed b", "added a", "added b", "timers a", "timers b",
                         "start a", "start b", "end a", "end b", "region 4 a", "region 4 b", "bubble a", "bubble b"}));
}

TEST_F(UserMapEstateEventsComponentTest, DestroyingTheHubDropsOnlyTheBubbleBindingListeners)
{
    ListenTwiceToAll();
    Events().Destroy();
    RaiseAll();
    EXPECT_EQ(Heard, (std::vector<std::string>{"timers a", "timers b", "start a", "start b", "end a", "end b",
                         "region 4 a", "region 4 b", "bubble a", "bubble b"}));
}

} // namespace
