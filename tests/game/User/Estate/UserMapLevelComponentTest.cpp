// The estate's locked regions and its last opened region, read from the
// region-unlock actions of the location's quests: the quests still without
// their reward lock their regions, and a quest list that arrives later is read
// again.

#include "game/Estate/EstateGroupsFixture.h"

#include "Static/Story/Actions/EstateActions/UnlockUpdateRegionAction.h"
#include "User/Estate/UserMapLevelComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

class UserMapLevelComponentTest : public test::EstateGroupsFixture {
protected:
    static constexpr int HALL = 5; // no region point

    UserMapLevelComponentTest()
    {
        PlaceBubble(HALL, {5, 2});
        for (int region : {2, 3, 5}) {
            PlaceRegion(FirstEstate(), 20 + region, region, {10 + 2 * region, 2}, 2.0f);
        }
        ShowEstate();
    }

    static UserMapLevelComponent& Regions() { return *FirstEstate().GetUserMapComponent<UserMapLevelComponent>(); }
    // A quest whose only task opens the region of the object.
    static QuestOf Opening(int objectId, bool rewarded)
    {
        auto unlock = std::make_shared<UnlockUpdateRegionAction>();
        unlock->ObjectId = objectId;
        return {0, rewarded, {unlock}};
    }
    // Quests 1 to 3 open regions 2, 3 and 5.
    static void GiveRegionQuests(bool first, bool second, bool third)
    {
        GiveQuests({Opening(22, first), Opening(23, second), Opening(25, third)});
    }
};

TEST_F(UserMapLevelComponentTest, TheQuestsWithoutTheirRewardLockTheirRegions)
{
    struct Case {
        const char* Name;
        bool First, Second, Third;
        std::set<int> Locked;
        int LastOpened;
    };
    const Case cases[] = {
        {"none rewarded", false, false, false, {2, 3, 5}, 1},
        {"the first two rewarded", true, true, false, {5}, 4},
        {"only the middle one rewarded", false, true, false, {2, 5}, 1},
        {"all rewarded: the highest region", true, true, true, {}, 5},
    };
    for (const Case& c : cases) {
        GiveRegionQuests(c.First, c.Second, c.Third);
        Regions().RefreshLockedRegions();
        EXPECT_EQ(Regions().LockedRegions, c.Locked) << c.Name;
        EXPECT_EQ(Regions().GetLastOpenedRegion(), c.LastOpened) << c.Name;
        EXPECT_EQ(Regions().MaxRegionToUnlock(), 5) << c.Name;
    }

    GiveQuests({Opening(HALL, false), Opening(22, true)});
    EXPECT_EQ(Regions().GetLastOpenedRegion(), 2) << "an action on an object without a region point locks nothing";
}

TEST_F(UserMapLevelComponentTest, RegionsAskedForBeforeTheLocationsQuestsAreReadAgainOnceTheyArrive)
{
    Regions().LockedRegions.reset();
    EXPECT_EQ(Regions().GetLastOpenedRegion(), 0) << "the estate's own empty quest list";

    GiveRegionQuests(true, true, false);
    EXPECT_EQ(Regions().GetLastOpenedRegion(), 4);

    // Unlocking a region takes it out of the set, which is then kept until asked to refresh.
    Regions().UnlockRegionByAction(5);
    EXPECT_EQ(Regions().LockedRegions, std::set<int>{});
    EXPECT_EQ(Regions().GetLastOpenedRegion(), 5);
    Regions().UnlockRegionByAction(5);
    EXPECT_EQ(Regions().GetLastOpenedRegion(), 5) << "a region open already changes nothing";
}

} // namespace
