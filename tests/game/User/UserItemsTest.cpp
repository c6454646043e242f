// The inventory: areas, the experience rule, story energy, server sections,
// and the counts of items in flight.

#include "game/User/PlayerFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the inventory's counting rules directly, through Set, AddItems, RemoveItems and the
// server updates, and reads back counts, levels and events. Counts are kept per area: 1 is the
// farm, 0 the test area, and higher numbers such as 5 and 7 are story areas. Items in flight are
// tracked beside the shown count, which drops when a flight starts and recovers when it lands.
class UserItemsTest : public test::PlayerFixture {
protected:
    static const Item& ItemOf(int id) { return *Game::Static->Items->Get(id); }
};

TEST_F(UserItemsTest, ExperienceThatCompletesTheLevelMovesUpOnceAndKeepsTheRemainder)
{
    struct Case {
        std::string Name;
        int Level;
        int Set;
        int ExpectedLevel;
        int ExpectedExp;
    };
    const std::vector<Case> cases = {
        {"short of the level", 1, 99, 1, 99},
        {"exactly the level", 1, 100, 2, 0},
        {"twice the level moves up only once", 1, 200, 2, 100},
        {"the last level keeps all of it", 2, 250, 2, 250},
    };
    // The level is set before the experience, because setting experience is what applies the level
    // rule. The third case sets 200 at level 1: 100 pays for the move and 100 remains.
    for (const Case& item : cases) {
        Game::User->Level = Game::Static->GameLevels->Get(item.Level);
        Items().Set(ItemOf(EXP), 1, item.Set);
        EXPECT_EQ(Game::User->Level->Id, item.ExpectedLevel) << item.Name;
        EXPECT_EQ(Items().Exp(), item.ExpectedExp) << item.Name;
    }
}

TEST_F(UserItemsTest, StoryItemsStayInTheirAreaAndEverythingElseGoesToTheFarm)
{
    Items().AddItems(ItemOf(SHELL), 3, 7);
    // Coins are not story items, so although area 7 is named they are added to area 1, where
    // Money1 reads them.
    Items().AddItems(ItemOf(COINS), 4, 7);

    EXPECT_EQ(Items().Get(SHELL, 7), 3);
    EXPECT_EQ(Items().Get(SHELL, 1), 0);
    EXPECT_EQ(Items().Get(COINS, 7), 0);
    EXPECT_EQ(Items().Money1(), 4);
}

TEST_F(UserItemsTest, OnlyAreasOtherThanTheTestAreaAndTheFarmAddTheirOwnCount)
{
    Items().Set(ItemOf(SHELL), 1, 2);
    Items().Set(ItemOf(SHELL), 0, 10);
    Items().Set(ItemOf(SHELL), 5, 3);

    // The farm holds 2, and area 5 adds its own 3 to make 5. The 10 in area 0 are never added,
    // even when area 0 is the one asked about.
    EXPECT_EQ(Items().GetCountFromAreaAndMain(SHELL, false, 0), 2);
    EXPECT_EQ(Items().GetCountFromAreaAndMain(SHELL, false, 1), 2);
    EXPECT_EQ(Items().GetCountFromAreaAndMain(SHELL, false, 5), 5);
    EXPECT_TRUE(Items().HaveItems(ItemCount(SHELL, 5), 5, false));
    // The farm sees its own 2 shells and cannot borrow the 3 in area 5.
    EXPECT_FALSE(Items().HaveItems(ItemCount(SHELL, 3), 1, false));
    // A null item is never held, even when none of it is needed.
    EXPECT_FALSE(Items().HaveItems(nullptr, 0, 1, false));
}

TEST_F(UserItemsTest, RemovingMoreThanHeldLeavesANegativeCount)
{
    Items().AddItems(ItemOf(EGG), 3, 1);
    // The count is neither clamped nor the removal refused: 3 - 5 = -2. A caller that must not
    // overspend has to check first.
    Items().RemoveItems(ItemOf(EGG), 5, 1);
    EXPECT_EQ(Items().Get(EGG, 1), -2);
}

TEST_F(UserItemsTest, StoryEnergyAndUnknownIdsAreNotCounted)
{
    int updates = 0;
    auto subscription = Items().Updated.Subscribe([&] { ++updates; });
    UserItems::ServerCounts counts;
    counts[ENERGY] = 5;
    counts[99] = 7;
    counts[EGG] = 2;

    EXPECT_TRUE(Items().Update(&counts, 1));

    EXPECT_EQ(Items().Get(ENERGY, 1), 0);
    EXPECT_EQ(Items().Get(99, 1), 0);
    EXPECT_EQ(Items().Get(EGG, 1), 2);
    // Updated fires once for the whole section, not once per item.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Items().Update(static_cast<const UserItems::ServerCounts*>(nullptr), 1));
    // The handler refers to a local variable, so it is disconnected before that goes out of scope.
    subscription.Dispose();
}

TEST_F(UserItemsTest, AServerSectionSetsOnlyTheListedCounts)
{
    Items().Set(ItemOf(EGG), 1, 4);
    Items().Set(ItemOf(CRYSTALS), 1, 9);
    std::vector<ItemCount> changes;
    auto subscription = Items().UpdateItem.Subscribe([&](const ItemCount& change) { changes.push_back(change); });
    UserItems::ServerCounts counts;
    counts[EGG] = 1;

    Items().Update(&counts, 1);

    EXPECT_EQ(Items().Get(EGG, 1), 1);
    EXPECT_EQ(Items().Money2(), 9);
    // The event carries the new count, 1, not the difference of -3, and the unlisted crystals
    // raise none.
    EXPECT_EQ(changes, std::vector<ItemCount>{ItemCount(EGG, 1)});
    subscription.Dispose();
}

TEST_F(UserItemsTest, AnEmptyStoryAreaIsForgottenWhileClearKeepsTheObservedCounts)
{
    Items().Set(ItemOf(SHELL), 7, 3);
    Items().Set(ItemOf(EGG), 1, 4);
    auto forgotten = Items().GetAreaItems(7).at(SHELL);
    auto kept = Items().GetAreaItems(1).at(EGG);
    UserItems::ServerAreaCounts areas;
    // Indexing inserts an empty entry, so the section names area 7 and lists nothing in it.
    areas[7];

    Items().UpdateAreaItems(&areas);
    EXPECT_EQ(Items().Get(SHELL, 7), 0);
    EXPECT_TRUE(Items().GetAreaItems(7).empty());
    // Sets the area up anew; the old counter must not follow this value.
    Items().Set(ItemOf(SHELL), 7, 8);
    Items().Clear();

    // The old counter still reads 3, so neither the new 8 nor Clear reached it.
    EXPECT_EQ(forgotten->Value(), 3);
    EXPECT_EQ(kept->Value(), 0);
    // Clear zeroes the farm's counter but keeps the same object, so whoever watches it goes on
    // receiving changes.
    EXPECT_EQ(Items().GetAreaItems(1).at(EGG), kept);
}

TEST_F(UserItemsTest, AStoryAreaSectionSetsThatAreasCounts)
{
    UserItems::ServerAreaCounts areas;
    areas[7][SHELL] = 6;

    Items().UpdateAreaItems(&areas);

    EXPECT_EQ(Items().Get(SHELL, 7), 6);
    EXPECT_EQ(Items().Get(SHELL, 1), 0);
}

TEST_F(UserItemsTest, ItemsInFlightLeaveTheirCountUntilTheyLand)
{
    Items().Set(ItemOf(COINS), 1, 50);
    std::vector<std::string> events;
    auto finish = Items().OnDropFinishEvent.Subscribe(
        [&](const ItemCount& landed) { events.push_back("finish " + std::to_string(landed.Count)); });
    auto all = Items().OnAllDropFinishEvent.Subscribe([&] { events.push_back("all"); });

    // Both flights leave the shown count at once, 50 - 10 - 5 = 35; passing true to GetCount adds
    // the 15 back.
    Items().OnDropStart(ItemCount(COINS, 10), 1);
    Items().OnDropStart(ItemCount(COINS, 5), 1);
    EXPECT_EQ(Items().Money1(), 35);
    EXPECT_EQ(Items().GetDropedCount(COINS), 15);
    EXPECT_EQ(Items().GetCount(COINS, true, 1), 50);

    Items().OnDropFinish(ItemCount(COINS, 10), 1);
    Items().OnDropFinish(ItemCount(COINS, 5), 1);
    EXPECT_EQ(Items().Money1(), 50);
    EXPECT_EQ(Items().GetDropedCount(COINS), 0);
    // Each landing reports its own count, and the final event waits until nothing is left in
    // flight.
    EXPECT_EQ(events, (std::vector<std::string>{"finish 10", "finish 5", "all"}));
    finish.Dispose();
    all.Dispose();
}

TEST_F(UserItemsTest, AServerCountThatArrivesWhileItemsFlyCountsThemOnce)
{
    Items().Set(ItemOf(EGG), 1, 4);
    Items().AddItems(ItemOf(EGG), 3, 1);
    Items().OnDropStart(ItemCount(EGG, 3), 1);
    UserItems::ServerCounts counts;
    // The server's 7 already includes the three in flight, so 7 - 3 = 4 is shown now and landing
    // restores 7 rather than reaching 10.
    counts[EGG] = 7;

    Items().Update(&counts, 1);
    EXPECT_EQ(Items().Get(EGG, 1), 4) << "the three in flight are not shown before they land";
    EXPECT_EQ(Items().GetCount(EGG, true, 1), 7);
    Items().OnDropFinish(ItemCount(EGG, 3), 1);

    EXPECT_EQ(Items().Get(EGG, 1), 7);
}

} // namespace
