// The estate's story actions on the first estate: the level-wait task, the
// waits for a build's start and end, the region opening without its window
// and the wait for a region.

#include "game/Estate/EstateGroupsFixture.h"

#include "Core/GameTime.h"
#include "Static/Story/Actions/EstateActions/UnlockUpdateRegionAction.h"
#include "Static/Story/Actions/EstateActions/WaitBuildAction.h"
#include "Static/Story/Actions/EstateActions/WaitRegionAction.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"

#include "engine/core/Disposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A hall with a level bubble and two region points are placed on the first estate, and the story
// actions are run against them. Most tests follow one pattern: execute the action, check that its
// promise is pending, change the estate's level, timer or regions, and check that the promise has
// settled. The helpers change the estate through its level component, which the actions are
// expected to follow.
class EstateActionsTest : public test::EstateGroupsFixture {
protected:
    static constexpr int HALL = 5;
    static constexpr int ROOM = 20;
    static constexpr int FIRST_ROOM = 21;

    EstateActionsTest()
    {
        PlaceBubble(HALL, {5, 2}, 5);
        PlaceRegion(FirstEstate(), ROOM, 3, {12, 2}, 2.0f);
        PlaceRegion(FirstEstate(), FIRST_ROOM, 1, {14, 2}, 2.0f);
        // Region 6 stays locked: regions up to 5 open once 3 is.
        Regions().LockedRegions = std::set<int>{3, 6};
        ShowEstate();
    }

    static UserMapLevelComponent& Regions() { return *FirstEstate().GetUserMapComponent<UserMapLevelComponent>(); }
    // Stores the level and then has the hall's bubble read it. The returned level is dropped, so
    // the read is there for its effect on the bubble; a waiting level action is expected to end
    // within this call.
    static void SetHallLevel(int level)
    {
        Levels().SetLevel(level, false, *FirstEstate().GetMapObjectById(HALL));
        Bubble(HALL).UserBubble()->GetEstateLevel();
    }
    // Builds an action without a story file: the list index of a parameter is its parameter
    // number, so {"2", "2", "0"} sets parameters 0, 1 and 2 in that order.
    template <class T>
    static std::shared_ptr<T> Action(int objectId, const std::vector<std::string>& params = {})
    {
        auto action = std::make_shared<T>();
        action->ObjectId = objectId;
        for (std::size_t i = 0; i < params.size(); ++i) {
            action->SetParam(static_cast<int>(i), params[i]);
        }
        return action;
    }
};

TEST_F(EstateActionsTest, TheLevelWaitEndsAtOnceInsideItsRangeAndElseWhenTheBubbleReachesIt)
{
    SetHallLevel(3);
    const auto inside = WaitLevel(1, HALL, 2, 4);
    EXPECT_TRUE(inside->Execute().IsResolved());

    // Level 5 lies above the range 2 to 4, so the wait starts pending, and going down to 4 ends
    // it: the upper bound belongs to the range.
    SetHallLevel(5);
    const auto above = WaitLevel(2, HALL, 2, 4);
    const engine::Promise<void> waiting = above->Execute();
    EXPECT_TRUE(waiting.IsPending());
    SetHallLevel(4);
    EXPECT_TRUE(waiting.IsResolved()) << "the start of the level's show";
    EXPECT_TRUE(above->IsNeededLevel(2));
    EXPECT_FALSE(above->IsNeededLevel(5));
}

TEST_F(EstateActionsTest, ABuildWaitHearsOnlyTimerEventsAfterItsStart)
{
    SetHallLevel(2);
    Levels().SetTimer(HALL, GameTime::Now() + 100, 1);
    // The first two parameters are the level range, here just level 2; the third chooses the wait,
    // "0" for a build's start and "1" for its end.
    const auto start = Action<WaitBuildAction>(HALL, {"2", "2", "0"});
    const engine::Promise<void> started = start->Execute();
    EXPECT_TRUE(started.IsPending()) << "already building: it waits for the next timer event";
    const auto end = Action<WaitBuildAction>(HALL, {"2", "2", "1"});
    const engine::Promise<void> ended = end->Execute();

    // Setting a timer that still lies ahead counts as a start even though a build was running
    // before, so the start wait ends and the end wait stays.
    Levels().SetTimer(HALL, GameTime::Now() + 90, 1);
    EXPECT_TRUE(started.IsResolved());
    EXPECT_TRUE(ended.IsPending()) << "the build still runs";

    const auto elsewhere = Action<WaitBuildAction>(HALL, {"3", "4", "1"});
    const engine::Promise<void> otherLevels = elsewhere->Execute();
    // A zero timer is the end of the build. The wait for levels 3 to 4 must be executed before
    // this, or it would stay pending merely because it had missed the event.
    Levels().SetTimer(HALL, 0, 0);
    EXPECT_TRUE(ended.IsResolved());
    EXPECT_TRUE(otherLevels.IsPending()) << "level 2 is outside 3 to 4";
}

TEST_F(EstateActionsTest, ARegionOpensWithoutItsWindowAndIsAnnounced)
{
    std::vector<int> announced;
    // The subscription lives as long as this object. It is declared after the list its callback
    // writes to, so it is destroyed first and the callback cannot outlive the list.
    engine::Disposable listening = FirstEstate().GetUserMapComponent<UserMapEstateEventsComponent>()->estateNewRegion.Subscribe(
        [&announced](int region) { announced.push_back(region); });
    const auto unlock = Action<UnlockUpdateRegionAction>(ROOM, {"1"});
    EXPECT_EQ(unlock->Region(), 3);
    EXPECT_TRUE(unlock->Execute().IsResolved());
    // Of the locked regions 3 and 6 just 3 is taken out, so 6 keeps its lock.
    EXPECT_EQ(Regions().LockedRegions, std::set<int>{6});
    EXPECT_EQ(announced, std::vector<int>{3});

    EXPECT_TRUE(Action<UnlockUpdateRegionAction>(ROOM, {"1"})->Execute().IsResolved());
    EXPECT_EQ(announced, std::vector<int>{3}) << "a region open already is not announced again";
    EXPECT_EQ(Action<UnlockUpdateRegionAction>(HALL)->Region(), -1) << "no region point";
}

TEST_F(EstateActionsTest, ARegionWaitEndsOnceItsRegionIsOpen)
{
    EXPECT_TRUE(Action<WaitRegionAction>(FIRST_ROOM)->Execute().IsResolved()) << "region 1 is open";

    const auto third = Action<WaitRegionAction>(ROOM);
    const engine::Promise<void> waiting = third->Execute();
    // With 3 and 6 locked, the regions below the lowest lock are open, that is 1 and 2; unlocking
    // 3 moves that limit up to 5.
    EXPECT_TRUE(waiting.IsPending()) << "regions up to 2 are open";
    Regions().UnlockRegionByAction(3);
    EXPECT_TRUE(waiting.IsResolved());

    // An object without a region point has no region to wait for, so the promise is rejected
    // rather than left pending, which would hold up a chain for good.
    EXPECT_TRUE(Action<WaitRegionAction>(HALL)->Execute().IsRejected()) << "no region point";
}

} // namespace
