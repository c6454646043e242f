// The storage and service buildings of the farm scene: when their icons show,
// what a tap opens on the own farm and on a friend's, and the reward box that
// disappears once the server has opened it.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/MapObjectFishStorage.h"
#include "Map/MapObjects/MapObjectHome.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/MapObjectRewardBox.h"
#include "Map/MapObjects/MapObjectShed.h"
#include "Map/MapObjects/MapObjectSilo.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/ServerObjects/Drop/ServerDrop.h"
#include "User/Map/UserMapObjectFishStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Opened = test::RecordingMapObjectPanels::Opened;

// A test puts a building with a given level, changes what its icon depends on (player level, eggs
// in stock or a switch in Features), lets time pass with Later and then reads the icon. Taps are
// checked through two separate records, PanelsOpened for panels and WindowsOpened for windows.
// Putting an id again updates the building already on the scene, so references taken earlier stay
// in use.
class MapObjectServiceBuildingsTest : public test::ServiceSceneFixture {
protected:
    static constexpr int SILO = 600;
    static constexpr int SHED = 601;
    static constexpr int FISH = 602;
    static constexpr int HOME = 603;
    static constexpr int MARKET = 604;
    static constexpr int MAILBOX = 605;
    static constexpr int ID = 40;
    static constexpr IsoCell CELL{26, 66};

    MapObjectServiceBuildingsTest()
    {
        // Shared by silo, shed and fish storage: level 2 costs one of item 4 and level 3 two. The
        // tests pay with GiveEggs, so the egg counts they give must follow these numbers.
        const std::string levels = R"("lvls": {"1": {}, "2": {"it_bld": [{"id": 4, "cnt": 1}]}, "3": {"it_bld": [{"id": 4, "cnt": 2}]}})";
        // Fish storage, house, market and mailbox all sit in the "decor" section yet appear as
        // four different classes, so the section alone does not decide the class.
        CatalogueFixture::Load({{"entity.json", R"({"silo": {"600": {"id": 600, "#id": "Silo", )" + levels + R"(}},
            "shed": {"601": {"id": 601, "#id": "Shed", )" + levels + R"(}},
            "decor": {"602": {"id": 602, "#id": "FishStorage", )" + levels + R"(},
                "603": {"id": 603, "#id": "GeneralHouse", "lvls": {"1": {}, "2": {}}},
                "604": {"id": 604, "#id": "RaodSideShop", "lvls": {"1": {}}},
                "605": {"id": 605, "#id": "Mailbox", "lvls": {"1": {}}}},
            "rewardbox": {"607": {"id": 607, "#id": "box", "lvls": {"1": {}}}}})"}});
        // The child "build" is the mark by which IsBuildBubble tells this bubble from the alarm
        // panel that later takes its place in alarmIcon.
        AddArt("Panels/BuildBubble", [](engine::GameObject& root) {
            root.AddComponent<BasicButton>();
            engine::GameObject::Create("build", &root);
        });
        Config().LEVEL_NEED_FISH_STORAGE = 5;
    }
    // IsAlive comes first, so that an icon already gone gives false and is not searched.
    static bool IsBuildBubble(const MapObjectPanels::Panel& icon) { return icon.IsAlive() && icon->Find("build") != nullptr; }
};

TEST_F(MapObjectServiceBuildingsTest, TheFishStorageInvitesToBuyFromItsLevelThenShowsItsUpgradeAfterLevelTwo)
{
    SetPlayerLevel(4);
    Put(ID, FISH, CELL, R"({"l": 1})");
    auto& storage = ShownAs<MapObjectFishStorage>(ID);
    EXPECT_EQ(storage.SceneClass, "MapObjectFishStorage");
    // The bubble exists from the start and is merely hidden below level 5, so being alive and
    // being shown are checked separately.
    ASSERT_TRUE(IsBuildBubble(storage.alarmIcon)) << "a build bubble at level 1";
    EXPECT_FALSE(Showing(storage.alarmIcon)) << "below the fish storage's level";

    SetPlayerLevel(5);
    Later(1);
    EXPECT_TRUE(Showing(storage.alarmIcon)) << "at its level the bubble invites to buy";

    // One egg is exactly the price of level 2. The upgrade uses it up, so the icon that follows
    // has nothing to offer until the two eggs for level 3 arrive.
    GiveEggs(1);
    ASSERT_TRUE(storage.Upgrade());
    Later(1);
    ASSERT_TRUE(storage.alarmIcon.IsAlive());
    EXPECT_FALSE(IsBuildBubble(storage.alarmIcon)) << "the alarm panel replaces the build bubble";
    EXPECT_FALSE(Showing(storage.alarmIcon)) << "no eggs for level 3";

    GiveEggs(2);
    Later(1);
    EXPECT_TRUE(Showing(storage.alarmIcon)) << "shown while it can be upgraded";
}

TEST_F(MapObjectServiceBuildingsTest, ATapOnAFirstLevelStorageOpensTheRepairOrThePurchaseNotTheStorage)
{
    Put(ID, SILO, CELL, R"({"l": 1})");
    Put(ID + 1, SHED, CELL + IsoCell{0, 4}, R"({"l": 1})");
    Put(ID + 2, FISH, CELL + IsoCell{4, 0}, R"({"l": 1})");
    for (int id : {ID, ID + 1, ID + 2}) {
        Shown(id).OnClick();
    }
    // Comparing the whole list checks the order of the taps as well, and that no building opened a
    // second panel.
    EXPECT_EQ(PanelsOpened(),
        (std::vector<Opened>{{ID, "Repair", 0}, {ID + 1, "Repair", 0}, {ID + 2, "NeedBuyWindow", 0}}));
    EXPECT_TRUE(WindowsOpened().empty());
}

TEST_F(MapObjectServiceBuildingsTest, TheSiloAndTheShedShowTheirIconOnlyWhileBuiltAndUpgradable)
{
    Put(ID, SILO, CELL, R"({"l": 2})");
    Put(ID + 1, SHED, CELL + IsoCell{0, 4}, R"({"l": 1})");
    auto& silo = ShownAs<MapObjectSilo>(ID);
    auto& shed = ShownAs<MapObjectShed>(ID + 1);
    Later(1);
    EXPECT_FALSE(Showing(silo.alarmIcon)) << "no eggs for level 3";

    // Two eggs pay for the silo's level 3 and would also cover the single egg of the shed's level
    // 2, so the shed's icon stays hidden because of its level and not for lack of stock.
    GiveEggs(2);
    Later(1);
    EXPECT_TRUE(Showing(silo.alarmIcon));
    EXPECT_FALSE(Showing(shed.alarmIcon)) << "a ruin shows no upgrade";
    EXPECT_NE(silo.UserMapObjectSilo(), nullptr);
    EXPECT_NE(shed.UserMapObjectShed(), nullptr);

    // The two eggs are still in stock, so it is the owner that keeps this icon hidden.
    auto& friends = FriendsObject<MapObjectSilo>(ID + 2, SILO, CELL + IsoCell{4, 0});
    Later(1);
    EXPECT_FALSE(Showing(friends.alarmIcon)) << "a friend's silo shows nothing";
    friends.OnClick();
    EXPECT_TRUE(PanelsOpened().empty());
}

TEST_F(MapObjectServiceBuildingsTest, AFirstLevelGeneralHouseOpensTheRepairWithoutSelectingAndLaterTheAchievements)
{
    Put(ID, HOME, CELL, R"({"l": 1})");
    auto& home = ShownAs<MapObjectHome>(ID);
    // The scale is taken before the tap and compared two frames later, when a bounce would be
    // under way.
    const engine::Vector3 scale = home.GetTransform().LocalScale();
    home.OnClick();
    Frames(2);
    EXPECT_EQ(home.GetTransform().LocalScale(), scale) << "no select bounce";
    EXPECT_EQ(PanelsOpened(), (std::vector<Opened>{{ID, "Repair", 0}}));
    EXPECT_TRUE(WindowsOpened().empty());

    // The house has no price for level 2 in the catalogue. Its icon follows the waiting prize, and
    // a tap on the icon, not on the building, opens the achievements.
    Features->Prize = true;
    Put(ID, HOME, CELL, R"({"l": 2})");
    Later(1);
    EXPECT_TRUE(Showing(home.alarmIcon)) << "a prize waits";
    Tap(home.alarmIcon);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"AchievementsScreen.Of"}));
}

TEST_F(MapObjectServiceBuildingsTest, TheMarketShowsTakingsAtHomeAndAFriendsGoodsKeepingTheLastValueSeen)
{
    Put(ID, MARKET, CELL);
    auto& own = ShownAs<MapObjectMarket>(ID);
    Later(1);
    EXPECT_FALSE(Showing(own.alarmIcon));
    Features->Takings = true;
    Later(1);
    EXPECT_TRUE(Showing(own.alarmIcon));

    // Takings are switched off first, so that the friend's icon can only come from FriendSells.
    Features->Takings = false;
    auto& friends = FriendsObject<MapObjectMarket>(ID + 1, MARKET, CELL + IsoCell{4, 0});
    Features->FriendSells = true;
    Later(1);
    EXPECT_TRUE(Showing(friends.alarmIcon)) << "the friend sells";
    // FriendSells has three states: true, false and no value. Without a value the market keeps
    // what it last showed, and only an explicit false hides the icon.
    Features->FriendSells.reset();
    Later(1);
    EXPECT_TRUE(Showing(friends.alarmIcon)) << "the friend's market is away: the last value stays";
    Features->FriendSells = false;
    Later(1);
    EXPECT_FALSE(Showing(friends.alarmIcon));

    Features->MarketFriends = {"ann"};
    EXPECT_EQ(friends.MarketFriends(), (std::vector<std::string>{"ann", "friend"})) << "the owner is added";
}

TEST_F(MapObjectServiceBuildingsTest, BelowItsLevelTheMailboxIsInvisibleAndIgnoresTaps)
{
    // Set before the mailbox is put, since its alpha is read straight afterwards without any frame
    // between.
    Config().LEVEL_NEED_TELETYPE = 12;
    Put(ID, MAILBOX, CELL);
    auto& mailbox = ShownAs<MapObjectTeletype>(ID);
    EXPECT_EQ(mailbox.Alpha(), 0.0f);
    EXPECT_FALSE(mailbox.IsTouchAvailable());

    SetPlayerLevel(12);
    // The new level is applied by putting the mailbox again. The reference from above then shows
    // the change, as the object is updated in place.
    Put(ID, MAILBOX, CELL);
    EXPECT_EQ(mailbox.Alpha(), 1.0f);
    EXPECT_TRUE(mailbox.IsTouchAvailable());
}

TEST_F(MapObjectServiceBuildingsTest, ARewardBoxWithAnEmptyDropLeavesTheMapWithoutARewardWindow)
{
    Put(ID, 607, CELL);
    auto& box = ShownAs<MapObjectRewardBox>(ID);
    // A default response carries no drop, so no window may open, but the box must still go.
    // RemoveMe has to clear it from the farm's data and from the scene, and both are checked.
    box.ShowRewardWindow(BaseApiResponse{});
    box.RemoveMe();
    Frames(2);
    EXPECT_TRUE(WindowsOpened().empty());
    EXPECT_EQ(Farm()[ID], nullptr);
    EXPECT_EQ(Game::Map()->GetById(ID), nullptr);
}

TEST_F(MapObjectServiceBuildingsTest, ARewardBoxListsEveryDroppedItemInOneRewardWindow)
{
    Put(ID, 607, CELL);
    auto& box = ShownAs<MapObjectRewardBox>(ID);
    BaseApiResponse response;
    ServerDrop first;
    first.Items = std::vector<ItemCount>{ItemCount(1, 100)};
    ServerDrop second;
    second.Items = std::vector<ItemCount>{ItemCount(2, 2)};
    // Two drops with one item each must end in a single window, listed in drop order as id x
    // count: 1x100, then 2x2.
    response.Drop = std::vector<ServerDrop>{first, second};
    box.ShowRewardWindow(response);
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"YouGotItemsWindow.Of(1x100, 2x2)"}));
}

} // namespace
