// The estate map: made for both estate kinds, its components for the player
// and for a friend, and the pictures it preloads: every level of each grouped
// object, and the region pictures of the rooms the player can reach now.

#include "game/User/Estate/EstateFixture.h"

#include "BuildSettings/BuildSettings.h"
#include "Static/Areas/Areas.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "Utils/TypeName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Checks how an estate map is put together and which pictures it asks to preload. FurnishRooms
// gives a map three rooms, and the tests then vary what decides the list: the locked regions, the
// owner, the kind of estate and the game type. An object's skin names its bubble and the bubble
// names its region, and through this chain a chair's region pictures are chosen. The list starts
// with the plain level pictures of grouped objects and the region pictures, marked "_a_", follow,
// so the comparisons depend on order.
class UserMapEstateTest : public test::EstateFixture {
protected:
    static std::vector<std::string> MapComponentNames(const UserMap& map)
    {
        std::vector<std::string> names;
        for (const auto& component : map.GetAllMapComponents()) {
            // The dynamic type is named, because the elements are held through a base pointer.
            names.push_back(ShortTypeName(typeid(*component)));
        }
        return names;
    }
    // Bubbles 5 (region 0), 6 (region 1) and 7 (region 2), levels 1 and 2; a
    // chair grouped with each, and an ungrouped lamp.
    void FurnishRooms(UserMap& map)
    {
        // One bubble entity serves all three bubbles; what differs is the region set on each
        // placed object.
        auto bubble = EstateEntity(1, "bubble", {{1, -1}, {2, -1}});
        for (int region = 0; region <= 2; ++region) {
            Place(map, 5 + region, bubble)->GetUserMapComponent<UserMapEstateBubbleComponent>()->SetRegion(region);
            auto chair = Place(map, 20 + region, EstateEntity(10 + region, "estate", {}, "chair" + std::to_string(region)));
            // Room 1, for example, has bubble 6 and chair object 21 of entity 11, whose pictures
            // start with "chair1". The group id must match the bubble's object id or the chair has
            // no region.
            chair->GetUserMapComponent<UserEstateSkinComponent>()->SetGroupBubbleId(5 + region);
        }
        // The lamp has no bubble, so its pictures must not turn up in any list below.
        Place(map, 30, EstateEntity(30, "estate", {}, "lamp"));
    }
};

TEST_F(UserMapEstateTest, BothEstateKindsAreEstateMapsAndOnlyThePlayersHasViewedAndEvents)
{
    auto second = std::make_shared<Area>();
    second->Type = 4;
    EXPECT_NE(dynamic_cast<UserMapEstate*>(UserMap::Of("me", second).get()), nullptr);
    EXPECT_NE(dynamic_cast<UserMapEstate*>(UserMap::Of("me", Game::Static->Areas->Get(ESTATE_AREA)).get()), nullptr);

    const std::vector<std::string> everyone = {
        "UserMapQuestComponent", "UserMapInteractiveStatesComponent", "UserMapLevelComponent",
        "UserMapLevelsComponent", "UserMapEstateRegionsComponent", "UserMapRegexComponent"};
    std::vector<std::string> mine = {"UserMapViewedComponent", "UserMapEstateEventsComponent"};
    // The player's own two components come before the shared ones, so the friend's map has the
    // same list without its first two entries.
    mine.insert(mine.end(), everyone.begin(), everyone.end());
    EXPECT_EQ(MapComponentNames(Estate()), mine);
    EXPECT_EQ(MapComponentNames(*UserMap::Of("friend", Game::Static->Areas->Get(ESTATE_AREA))), everyone);
}

TEST_F(UserMapEstateTest, PreloadingTakesEveryLevelOfGroupedObjectsAndTheRegionsInReach)
{
    FurnishRooms(Estate());
    const std::vector<std::string> levels = {"Entities/chair0_1", "Entities/chair0_2", "Entities/chair1_1",
        "Entities/chair1_2", "Entities/chair2_1", "Entities/chair2_2"};
    struct Case {
        int LastOpened;
        std::vector<std::string> Additional;
    };
    // The expected regions are 0, the last opened one and the one after it. With 0 opened that
    // gives 0 and 1, with 1 opened 0, 1 and 2, and with 2 opened 0, 2 and 3, where 3 has no
    // furniture and adds nothing.
    const std::vector<Case> cases = {
        {0, {"Entities/chair0_a_1", "Entities/chair0_a_2", "Entities/chair1_a_1", "Entities/chair1_a_2"}},
        {1, {"Entities/chair0_a_1", "Entities/chair0_a_2", "Entities/chair1_a_1", "Entities/chair1_a_2",
                "Entities/chair2_a_1", "Entities/chair2_a_2"}},
        {2, {"Entities/chair0_a_1", "Entities/chair0_a_2", "Entities/chair2_a_1", "Entities/chair2_a_2"}},
    };
    for (const Case& c : cases) {
        // The last opened region is the one below the lowest locked region, so locking 3 alone
        // makes it 2. Setting the set directly avoids the need for quests.
        Estate().GetUserMapComponent<UserMapLevelComponent>()->LockedRegions = std::set<int>{c.LastOpened + 1};
        std::vector<std::string> expected = levels;
        expected.insert(expected.end(), c.Additional.begin(), c.Additional.end());
        EXPECT_EQ(Estate().GetPreloadAssets(), expected) << "last opened region " << c.LastOpened;
    }
}

TEST_F(UserMapEstateTest, RegionPicturesAreLeftToTheRegionsOpeningOnAFriendsOrASecondEstate)
{
    auto friends = UserMap::Of("friend", Game::Static->Areas->Get(ESTATE_AREA));
    FurnishRooms(*friends);
    FurnishRooms(Estate(ESTATE2_AREA));
    // Six is three chairs times two levels, with no region pictures among them.
    EXPECT_EQ(dynamic_cast<UserMapEstate&>(*friends).GetPreloadAssets().size(), 6u);
    EXPECT_EQ(Estate(ESTATE2_AREA).GetPreloadAssets().size(), 6u);
    // The pictures left out of preloading can still be asked for region by region.
    EXPECT_EQ(Estate(ESTATE2_AREA).GetAdditionalAssets(1),
        (std::vector<std::string>{"Entities/chair1_a_1", "Entities/chair1_a_2"}));

    // Object 21 is the chair of region 1. Without its bubble it no longer leads to a region, and
    // the list for region 1 becomes empty.
    Estate(ESTATE2_AREA)[21]->GetUserMapComponent<UserEstateSkinComponent>()->SetGroupBubbleId(-1);
    EXPECT_TRUE(Estate(ESTATE2_AREA).GetAdditionalAssets(1).empty()) << "an ungrouped object";
}

TEST_F(UserMapEstateTest, TheFarmEditorPreloadsTheRegionPicturesOfEveryRegionPoint)
{
    FurnishRooms(Estate());
    // Region 2 is placed before region 0 so that the result shows map order and not the order of
    // placing. Region 1 gets no point, which is why chair1 is missing from the region pictures.
    for (int region : {2, 0}) {
        Place(Estate(), 40 + region, EstateEntity(40, "region_point"))
            ->GetUserMapComponent<UserMapEstateRegionComponent>()
            ->SetRegion(region);
    }
    const GameTypeEnum before = BuildSettings::GameType();
    BuildSettings::SetGameType(GameTypeEnum::FarmEditor);
    const std::vector<std::string> paths = Estate().GetPreloadAssets();
    BuildSettings::SetGameType(before);
    // The first six paths are the level pictures of the three chairs, which the editor lists too;
    // the rest are the region pictures.
    const std::vector<std::string> additional(paths.begin() + 6, paths.end());
    EXPECT_EQ(additional, (std::vector<std::string>{"Entities/chair0_a_1", "Entities/chair0_a_2", "Entities/chair2_a_1",
                              "Entities/chair2_a_2"}))
        << "region points 40 (region 0) and 42 (region 2), in map order";
}

} // namespace
