// The party storage: capacity and price by level, the upgrade with its guards,
// the clearing command, and the room check for new party goods, also before
// the party's files have come.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Map/MapObjectPanels.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartyStorageStatic.h"
#include "Static/Items/Item.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/PartyStorage.h"
#include "User/Offers/UserOffers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Exercises the party storage against a small table of three levels, with a window stub that notes
// each request for the full-storage window. Capacity and price are looked up from the level and
// the party's static data, while the fill is counted from the player's own items. The storage can
// be asked directly, or through GameChecks and Items, which find the party in the user's offer
// list, so the fixture puts it there. Upgrades and clearing change the held items at once and
// queue a command.
class PartyStoragePanels : public MapObjectPanels {
public:
    void OpenNotEnoughSpaceInPartyStorage(const std::vector<ItemCount>& items) override { Opened->push_back(items); }
    // Shared, because the panels object is handed over to MapObjectPanels and the test still has
    // to read the list.
    std::shared_ptr<std::vector<std::vector<ItemCount>>> Opened = std::make_shared<std::vector<std::vector<ItemCount>>>();
};

class PartyStorageTest : public test::PartyFixture {
protected:
    PartyStorageTest()
    {
        Party->Static = std::make_shared<PartyStaticData>();
        // Two item types count as party goods. Level 1 lists no price, level 2 costs two of 1732
        // and one of 1733, and level 3 costs three of 1732.
        Party->Static->LoadWithCrc(*test::AnswerPart({{"party.json",
                                                          R"({"store_item_types": {"data": {"1": {"val": "partyfood"},
                                                              "2": {"val": "partydrink"}}}})"},
            {"party_store_levels.json", R"({"1": {"id": 1, "capacity": 50}, "2": {"id": 2, "capacity": 80,
                "items": [{"id": 1732, "cnt": 2}, {"id": 1733, "cnt": 1}]}, "3": {"id": 3, "capacity": 120,
                "items": [{"id": 1732, "cnt": 3}]}})"}}));
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(Party);
        auto panels = std::make_unique<PartyStoragePanels>();
        // Taken before the move below, which leaves panels empty.
        Opened = panels->Opened;
        MapObjectPanels::SetInstance(std::move(panels));
    }
    // The instance is global, so it is cleared to keep this stub out of later tests.
    ~PartyStorageTest() override { MapObjectPanels::SetInstance(nullptr); }

    PartyStorage& Storage() { return *Party->Storage; }
    static int Held(int item) { return Items().Get(item, 1); }

    std::shared_ptr<std::vector<std::vector<ItemCount>>> Opened;
};

TEST_F(PartyStorageTest, CapacityAndPriceFollowTheLevel)
{
    struct Case {
        int Level;
        int Current;
        int Next;
        bool HasPrice;
        bool IsMax;
    };
    // Each row reads the next level's entry. At level 2 that is level 3 with 120; at level 3 there
    // is no level 4, so the next capacity is 0 and the price is null.
    const Case cases[] = {
        {0, 0, 50, true, false}, // before the server's level: level 1 is next, and it is free
        {1, 50, 80, true, false},
        {2, 80, 120, true, false},
        {3, 120, 0, false, true},
        {7, 0, 0, false, true}, // a level the table lacks
    };
    for (const Case& c : cases) {
        Storage().Update(c.Level);
        EXPECT_EQ(Storage().CurrentCapacity(), c.Current) << c.Level;
        EXPECT_EQ(Storage().NextCapacity(), c.Next) << c.Level;
        // A free level still gives a list, just an empty one; null means there is no next level.
        // Callers must tell the two apart.
        EXPECT_EQ(Storage().ItemsForUpgrade() != nullptr, c.HasPrice) << c.Level;
        EXPECT_EQ(Storage().IsMaxLevel(), c.IsMax) << c.Level;
    }
    EXPECT_EQ(Storage().MaxLevel(), 3);
}

TEST_F(PartyStorageTest, OnlyPartyGoodsOnTheFarmFillTheStorage)
{
    Storage().Update(1);
    Hold({{DISH, 30}, {JUICE, 19}, {COUPON, 100}});
    // Area 5 is not the farm, so these 500 dishes must stay out of the count: 30 + 19 = 49, one
    // short of the capacity of 50.
    std::map<int, int> elsewhere{{DISH, 500}};
    Items().Update(&elsewhere, 5);
    EXPECT_EQ(Storage().GetStorageCount(), 49);
    EXPECT_FALSE(Storage().IsFull());
    EXPECT_TRUE(Storage().IsPartyItemType("partyfood"));
    EXPECT_FALSE(Storage().IsPartyItemType("partyspa"));

    // 31 + 19 = 50 equals the capacity, and that already counts as full.
    Hold({{DISH, 31}, {JUICE, 19}, {COUPON, 100}});
    EXPECT_TRUE(Storage().IsFull());
    EXPECT_EQ(Storage().StorageItemsCount(), 50);
    const std::vector<ItemCount> counts = Storage().StorageItemsCounts();
    ASSERT_EQ(counts.size(), 2u);
    // Only the sum is compared, so the order of the two goods does not matter.
    EXPECT_EQ(counts[0].Count + counts[1].Count, 50);
}

TEST_F(PartyStorageTest, TheRoomCheckCountsOnlyPartyGoodsAndOpensTheFullWindow)
{
    Storage().Update(1);
    Hold({{DISH, 49}});
    GameChecks checks;
    // The juice brings the storage from 49 to exactly 50, which still fits, and the ten coupons
    // are left out of the sum.
    EXPECT_TRUE(checks.IsEnoughPlaceInPartyStorage({ItemCount(JUICE, 1), ItemCount(COUPON, 10)}));
    EXPECT_TRUE(Opened->empty());

    Hold({{DISH, 50}});
    EXPECT_TRUE(checks.IsEnoughPlaceInPartyStorage({ItemCount(COUPON, 10), ItemCount(FLOUR, 3)}))
        << "goods of other types still fit";
    // One more juice would make 51. The window gets the whole requested list, and it opens once.
    const std::vector<ItemCount> more{ItemCount(JUICE, 1)};
    EXPECT_FALSE(checks.IsEnoughPlaceInPartyStorage(more));
    ASSERT_EQ(Opened->size(), 1u);
    EXPECT_EQ(Opened->front(), more);
}

TEST_F(PartyStorageTest, TheRoomCheckAsksTheRunningPartyNotAnEndedOneBeforeIt)
{
    auto ended = std::make_shared<UserStoryOfferParty>(OFFER - 1);
    ended->Static = Party->Static;
    ended->SetRemoved();
    // The ended party goes first in the list and its storage has no level yet, so taking the first
    // party found would give no room.
    Game::User->Offers->All.insert(Game::User->Offers->All.begin(), ended);
    Storage().Update(1);
    EXPECT_TRUE(Items().IsEnoughPlaceInPartyStore({ItemCount(DISH, 1)})) << "the running party's storage has room";

    Game::User->Offers->All.pop_back();
    // The ended party's storage gets a level with 50 places, so the refusal can only come from the
    // party having ended.
    ended->Storage->Update(1);
    EXPECT_FALSE(Items().IsEnoughPlaceInPartyStore({ItemCount(DISH, 1)})) << "an ended party alone is no running party";
}

TEST_F(PartyStorageTest, WithoutThePartysDataOrAPartyThereIsNoRoom)
{
    // Without static data no level is known, so capacity and top level are 0 and an upgrade is
    // refused.
    Party->Static = nullptr;
    Storage().Update(1);
    EXPECT_EQ(Storage().CurrentCapacity(), 0);
    EXPECT_EQ(Storage().MaxLevel(), 0);
    EXPECT_FALSE(Storage().CanUpgrade());
    EXPECT_FALSE(Storage().UpgrageStorage());
    EXPECT_TRUE(Storage().StorageItems().empty());
    EXPECT_TRUE(Items().IsEnoughPlaceInPartyStore({ItemCount(COUPON, 1)})) << "nothing is a party good yet";

    Game::User->Offers->All.clear();
    // The same coupons that passed above are refused once the list holds no party at all, since
    // there is no storage to ask.
    EXPECT_FALSE(Items().IsEnoughPlaceInPartyStore({ItemCount(COUPON, 1)}));
    EXPECT_TRUE(Queued.empty());
}

TEST_F(PartyStorageTest, AnUpgradePaysTheNextLevelOnce)
{
    Storage().Update(1);
    // Level 2 needs two coupons and one flour; having only part of the price takes nothing and
    // sends nothing.
    Hold({{COUPON, 2}});
    EXPECT_FALSE(Storage().CanUpgrade()) << "no flour";
    EXPECT_FALSE(Storage().UpgrageStorage());
    EXPECT_TRUE(Queued.empty());

    // The upgrade leaves 5 - 2 = 3 coupons and no flour, and those three are exactly the price of
    // level 3 below.
    Hold({{COUPON, 5}, {FLOUR, 1}});
    EXPECT_TRUE(Storage().CanUpgrade());
    EXPECT_TRUE(Storage().UpgrageStorage());
    EXPECT_EQ(Storage().StorageLevel, 2);
    EXPECT_EQ(Held(COUPON), 3);
    EXPECT_EQ(Held(FLOUR), 0);
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_action_upd_store");
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);

    EXPECT_TRUE(Storage().UpgrageStorage());
    EXPECT_EQ(Storage().StorageLevel, 3);
    EXPECT_EQ(Held(COUPON), 0);
    // Coupons are given again so that the refusal comes from the level and not from an empty
    // purse.
    Hold({{COUPON, 10}});
    EXPECT_FALSE(Storage().UpgrageStorage()) << "the top level";
    EXPECT_EQ(Queued.size(), 2u);
    EXPECT_EQ(Held(COUPON), 10);
}

TEST_F(PartyStorageTest, ClearingSendsEveryItemInOneCommand)
{
    Hold({{DISH, 10}, {JUICE, 4}});
    Storage().RemoveItems({ItemCount(DISH, 6), ItemCount(JUICE, 4)});
    EXPECT_EQ(Held(DISH), 4);
    EXPECT_EQ(Held(JUICE), 0);
    const auto juice = ItemCount(JUICE, 1).GetItem();
    ASSERT_NE(juice, nullptr);
    Hold({{JUICE, 3}});
    // The overload for a single item sends the same command with a one-entry list.
    Storage().RemoveItems(*juice, 2);
    EXPECT_EQ(Held(JUICE), 1);

    ASSERT_EQ(Queued.size(), 2u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_action_clear_store");
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);
    // The items travel as an object from item id to the removed count, not the count that is left:
    // 6 dishes go and 4 stay.
    EXPECT_EQ(Queued[0]["items"].dump(), R"({"1730":6,"1731":4})");
    EXPECT_EQ(Queued[1]["items"].dump(), R"({"1731":2})");
}

} // namespace
