// The HUD's button rules as a table: the place (map kind by owner), the main
// tutorial, the bad-connection sign and the level gates.

#include "UI/HUD/HudButtonsVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Inputs = HudButtonsVisibility::Inputs;
using Shown = HudButtonsVisibility::Shown;

// Every gate passed, no tutorial, a good connection.
Inputs AllGates(Inputs in)
{
    // Sets only the gates. The wishes, the tutorial, the connection and MobileCodeNetwork keep
    // what the caller passed, so a test that needs one of them sets it itself.
    in.Buffs = in.Racing = in.Community = in.Dynamite = in.Train = in.HelicopterBase = in.Airship = true;
    in.StoryIslands = in.News = in.NeedDrawFPButton = true;
    return in;
}

// The two farms differ in a single flag, so any difference between their widgets comes from that
// flag. Fields not named in the braces keep their defaults.
Inputs OwnFarm() { return AllGates({.F = true, .OF = true}); }
Inputs FriendFarm() { return AllGates({.F = true}); }

// The names of the widgets shown, in the table's order.
std::vector<std::string> Names(const Shown& s)
{
    // Pairs each flag with a short name. The lists are compared element by element, so the
    // expected names must follow this order, and a flag left out of the table would go unnoticed
    // in every comparison that uses it.
    const std::pair<bool, const char*> all[] = {{s.homeButton, "home"}, {s.btnBackpack, "backpack"},
        {s.btnBuffs, "buffs"}, {s.shopButton, "shop"}, {s.btnCar, "car"}, {s.btnRacing, "racing"},
        {s.chatButton, "chat"}, {s.friendsButton, "friends"}, {s.btnPlane, "plane"}, {s.btnDynamite, "dynamite"},
        {s.btnTrain, "train"}, {s.trainAlarm, "trainAlarm"}, {s.btnTree, "tree"}, {s.btnMarket, "market"},
        {s.btnHelicopter, "helicopter"}, {s.btnAirship, "airship"}, {s.popInCounters, "tokens"},
        {s.btnMap, "map"}, {s.mapIndicators, "mapIndicators"}, {s.ExpDisplay, "exp"},
        {s.EstateExpDisplay, "estateExp"}, {s.btnEstateHelicopter, "estateHelicopter"},
        {s.btnEstateLocations, "estateLocations"}, {s.estate2Widgets, "estate2"}, {s.partyHUD, "party"},
        {s.btnNews, "news"}, {s.btnRating, "rating"}, {s.btnMobileCode, "mobileCode"},
        {s.badConnectionText, "badConnection"}, {s.inviteFriendsLocked, "inviteLocked"},
        {s.farmerPassButton, "farmerPass"}, {s.ZooPanel, "zoo"}};
    std::vector<std::string> names;
    for (const auto& [shown, name] : all) {
        if (shown) {
            names.emplace_back(name);
        }
    }
    return names;
}

using Names_ = std::vector<std::string>;

TEST(HudButtonsVisibilityTest, EachPlaceShowsItsOwnWidgets)
{
    // A place, the inputs that describe it and the full list of widgets expected there, so a
    // widget that shows up by mistake fails the case just as a missing one does.
    struct Case {
        const char* Place;
        Inputs In;
        Names_ Expected;
    };
    // Every gate is passed in these cases, so what is absent is absent because of the place. The
    // story island, for example, has "map" but not "mapIndicators". Another player's estate is the
    // case with no place flag set at all.
    const Case cases[] = {
        {"own farm", OwnFarm(),
            {"buffs", "shop", "car", "racing", "chat", "friends", "train", "helicopter", "airship", "tokens", "map",
                "mapIndicators", "exp", "news", "rating", "farmerPass"}},
        {"friend's farm", FriendFarm(), {"home", "buffs", "chat", "friends", "exp", "inviteLocked"}},
        {"own zoo", AllGates({.Z = true, .OZ = true}), {"home", "buffs", "chat", "exp", "inviteLocked", "zoo"}},
        {"friend's zoo", AllGates({.Z = true}), {"home", "buffs", "chat", "exp", "inviteLocked"}},
        {"story island", AllGates({.S = true}),
            {"home", "backpack", "buffs", "chat", "plane", "dynamite", "map", "exp", "inviteLocked"}},
        {"own estate", AllGates({.E1 = true}),
            {"home", "buffs", "chat", "estateExp", "estateHelicopter", "estateLocations", "inviteLocked"}},
        {"own second estate", AllGates({.E2 = true}),
            {"home", "buffs", "chat", "estateLocations", "estate2", "inviteLocked"}},
        {"another player's estate", AllGates({}), {"home", "buffs", "exp", "inviteLocked"}},
        {"party map", AllGates({.P = true}), {"home", "buffs", "party", "inviteLocked"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(HudButtonsVisibility::Evaluate(c.In)), c.Expected) << c.Place;
    }
}

TEST(HudButtonsVisibilityTest, TheMainTutorialAndTheBadConnectionHideTheirButtons)
{
    // Against the own farm in the table above, only "car" and "friends" drop out, taking the list
    // from 16 names to 14.
    Inputs tutorial = OwnFarm();
    tutorial.T = true;
    EXPECT_EQ(Names(HudButtonsVisibility::Evaluate(tutorial)),
        (Names_{"buffs", "shop", "racing", "chat", "train", "helicopter", "airship", "tokens", "map", "mapIndicators",
            "exp", "news", "rating", "farmerPass"}));

    Inputs bad = OwnFarm();
    bad.B = true;
    // Needed for the mobile code check to mean anything: without it the button is missing on the
    // own farm even with a good connection, as the table above shows.
    bad.MobileCodeNetwork = true;
    const Shown offline = HudButtonsVisibility::Evaluate(bad);
    EXPECT_FALSE(offline.btnNews);
    EXPECT_FALSE(offline.btnRating);
    EXPECT_FALSE(offline.btnMobileCode);
    EXPECT_TRUE(offline.inviteFriendsLocked);
    EXPECT_TRUE(offline.badConnectionText);
    // Only this one input changes between the two evaluations, so every difference between offline
    // and online comes from it.
    bad.B = false;
    const Shown online = HudButtonsVisibility::Evaluate(bad);
    EXPECT_TRUE(online.btnNews && online.btnRating && online.btnMobileCode);
    EXPECT_FALSE(online.inviteFriendsLocked || online.badConnectionText);
}

TEST(HudButtonsVisibilityTest, LevelGatesHoldTheirButtonsBack)
{
    Inputs low = AllGates({.F = true, .OF = true});
    // Nine gates are closed on the own farm and eleven of its 16 widgets go with them, so some
    // gates hold back more than one. The five left, such as the shop and the car, depend on none
    // of these gates.
    low.Buffs = low.Racing = low.Community = low.Train = low.HelicopterBase = low.Airship = false;
    low.StoryIslands = low.News = low.NeedDrawFPButton = false;
    EXPECT_EQ(Names(HudButtonsVisibility::Evaluate(low)), (Names_{"shop", "car", "friends", "tokens", "exp"}));

    Inputs island = AllGates({.S = true});
    island.Dynamite = false;
    // On the own farm closing this gate along with the others takes the map button away; here the
    // button must stay. The indicators are missing on an island even with the gate open.
    island.StoryIslands = false;
    const Shown onIsland = HudButtonsVisibility::Evaluate(island);
    EXPECT_FALSE(onIsland.btnDynamite);
    EXPECT_TRUE(onIsland.btnMap) << "on an island the map button needs no level";
    EXPECT_FALSE(onIsland.mapIndicators);
}

TEST(HudButtonsVisibilityTest, TheTrainShowsOnAFriendsFarmOnlyWithWishesAndThenWithItsAlarm)
{
    Inputs friendFarm = FriendFarm();
    // The train's level gate is passed here, yet that is not enough on a friend's farm while
    // TrainHasWishes is still false.
    EXPECT_FALSE(HudButtonsVisibility::Evaluate(friendFarm).btnTrain);
    friendFarm.TrainHasWishes = true;
    friendFarm.TreeWishes = true;
    const Shown wishes = HudButtonsVisibility::Evaluate(friendFarm);
    EXPECT_TRUE(wishes.btnTrain && wishes.trainAlarm && wishes.btnTree);

    Inputs own = OwnFarm();
    // The same wishes on the own farm change nothing: the train shows through its level gate
    // alone, as it does without wishes, and neither the alarm nor the tree button appears.
    own.TrainHasWishes = own.TreeWishes = true;
    const Shown home = HudButtonsVisibility::Evaluate(own);
    EXPECT_TRUE(home.btnTrain);
    EXPECT_FALSE(home.trainAlarm || home.btnTree);
}

} // namespace
