// The inventory against the farm's buildings: room in the silo, the shed and
// the fish storage, storage tickets upgrading their building, and pen-slot
// tickets buying animals for the pens they were bought for first.

#include "game/Static/Bank/BankFixture.h"
#include "game/User/Map/MapFixture.h"

#include "Map/MapObjectPanels.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Offers/UserOfferBuyAnimals.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small farm from JSON, with three chicken pens, a silo and a shed, and checks how the
// inventory and these buildings act on each other. Adding items through Give also spends tickets:
// a storage ticket raises its building, and a pen ticket adds a slot with an animal to a pen. Pens
// waiting in a queue are served before the pens in map order. The tests read the results from slot
// counts, held items, queued actions and the recorded names of the windows opened.
constexpr int WHEAT = 20;         // kept in the silo
constexpr int NAILS = 21;         // kept in the shed
constexpr int FISH = 22;          // kept in the fish storage
constexpr int PEN_TICKET = 11;    // buys a slot in a chicken pen
constexpr int SILO_TICKET = 12;   // upgrades the silo one level
// Has to match the slots of the silo's level 2 in the fixture's entity data.
constexpr int SILO_CAPACITY = 10; // the silo's room at its second level

// Replaces the windows that report a full storage and records which one was asked for.
class StorageWindowsPanels : public MapObjectPanels {
public:
    void OpenNotEnoughSpaceInSilo(const ItemCount*) override { Opened->push_back("silo"); }
    void OpenNotEnoughSpaceInShed(const ItemCount*) override { Opened->push_back("shed"); }
    void OpenNotEnoughSpaceInFishStorage(const ItemCount*) override { Opened->push_back("fishstorage"); }
    // Shared, so the fixture can still read the list after giving the panels away.
    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();
};

class UserItemsStorageTest : public test::MapFixture {
protected:
    UserItemsStorageTest()
    {
        // A ticket finds its building by entity_upgrade: 400 is the pen, 300 the silo. A pen
        // starts with one slot and has one more for sale, so it takes at most one ticket. Contract
        // 50 drops two wheat, which is what a collect must find room for. The first levels of the
        // silo and the shed list no slots.
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "11": {"id": 11, "#id": "chicken_ticket", "type": "animal_slot_ticket", "entity_upgrade": 400},
                "12": {"id": 12, "#id": "ticket_silos", "type": "storage_ticket", "entity_upgrade": 300},
                "20": {"id": 20, "#id": "Wheat", "type": "silos"}, "21": {"id": 21, "#id": "Nails", "type": "shed"},
                "22": {"id": 22, "#id": "Fish", "type": "fishstorage"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}})"},
            {"contr.json", R"({"50": {"id": 50, "time": 60, "in_it": [{"id": 4, "cnt": 1}], "dropmain": 40}})"},
            {"entity.json", R"({
                "silo": {"300": {"id": 300, "#id": "silo", "lvls": {"1": {}, "2": {"slots": 10}, "3": {"slots": 20},
                    "4": {"slots": 30}}}},
                "shed": {"310": {"id": 310, "#id": "shed", "lvls": {"1": {}, "2": {"slots": 10}}}},
                "cote": {"400": {"id": 400, "#id": "chicken_coop", "contrs": [50], "lvls": {"1": {"slots": 1,
                    "slotprice": [{"id": 2, "price": [{"id": 1, "cnt": 20}]}]}}}}})"}});
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // Pens 1 to 3 come first in map order, then the silo at level 2 and the shed at level 1.
        // No fish storage is placed.
        ServerUserMap record = MapRecord(R"({"map": [[1, 400], [2, 400], [3, 400], [10, 300], [11, 310]],
            "objects": {"1": {"c": 1}, "2": {"c": 1}, "3": {"c": 1}, "10": {"c": 10, "l": 2}, "11": {"l": 1}}})");
        Farm().Update(&record);
        auto panels = std::make_unique<StorageWindowsPanels>();
        // Taken before the move below, after which panels is empty.
        Windows = panels->Opened;
        MapObjectPanels::SetInstance(std::move(panels));
        // Drops whatever the setup queued, so the tests count their own actions.
        Queued.clear();
    }
    // The panels instance is global and would otherwise stay in place for later tests.
    ~UserItemsStorageTest() override { MapObjectPanels::SetInstance(nullptr); }

    static const Item& ItemOf(int id) { return *Game::Static->Items->Get(id); }
    // Goes through AddItems, which puts tickets to use at once; a count set through Update leaves
    // them unspent.
    static void Give(int id, int count) { Items().AddItems(ItemOf(id), count, 1); }
    static std::shared_ptr<UserMapObjectCote> Pen(int id)
    {
        return std::dynamic_pointer_cast<UserMapObjectCote>(Farm()[id]);
    }
    // Slot counts of pens 1, 2 and 3, in that order; {1, 1, 2} means pen 3 got the new slot.
    static std::vector<std::size_t> PenSlots()
    {
        return {Pen(1)->Slots.size(), Pen(2)->Slots.size(), Pen(3)->Slots.size()};
    }

    std::shared_ptr<std::vector<std::string>> Windows;
};

TEST_F(UserItemsStorageTest, EachStorageHasRoomForItsOwnTypeUpToItsCapacity)
{
    struct Case {
        std::string Name;
        int HeldWheat;
        int InFlightWheat;
        ItemCount Added;
        bool Expected;
    };
    // The silo holds 10: 7 + 3 fits and 7 + 4 does not. With 5 shown and 2 in flight, 4 more would
    // make 11, so flying wheat has to count as stored.
    const std::vector<Case> cases = {
        {"filling the silo exactly", 7, 0, ItemCount(WHEAT, 3), true},
        {"one over the silo's capacity", 7, 0, ItemCount(WHEAT, 4), false},
        {"items in flight take their room", 5, 2, ItemCount(WHEAT, 4), false},
        {"another type does not count against the silo", 10, 0, ItemCount(4, 50), true},
        {"a shed at its first level has no room", 0, 0, ItemCount(NAILS, 1), false},
        {"a farm without a fish storage sets no limit", 0, 0, ItemCount(FISH, 500), true},
    };
    for (const Case& c : cases) {
        UserItems::ServerCounts counts;
        // The flying wheat is included here because OnDropStart takes it back out of the shown
        // count: 7 set, 2 started, 5 shown.
        counts[WHEAT] = c.HeldWheat + c.InFlightWheat;
        Items().Update(&counts, 1);
        if (c.InFlightWheat > 0) {
            Items().OnDropStart(ItemCount(WHEAT, c.InFlightWheat), 1);
        }
        EXPECT_EQ(Items().IsEnoughPlaceInSiloAndShedAndFishStorage(c.Added), c.Expected) << c.Name;
        if (c.InFlightWheat > 0) {
            // Lands the wheat so that no flight carries over into the next case.
            Items().OnDropFinish(ItemCount(WHEAT, c.InFlightWheat), 1);
        }
    }
    // Opening a window is left to Game::Checks, which the next test covers.
    EXPECT_TRUE(Windows->empty()) << "the inventory's check opens nothing";
}

TEST_F(UserItemsStorageTest, ACheckThatFindsNoRoomOpensTheFullStoragesWindow)
{
    Give(WHEAT, SILO_CAPACITY);

    EXPECT_FALSE(Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(ItemCount(WHEAT, 1)));
    EXPECT_FALSE(Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(ItemCount(NAILS, 1)));
    // Eggs belong to no storage, so they pass with the silo full and add no window to the list.
    EXPECT_TRUE(Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(ItemCount(4, 1)));
    EXPECT_EQ(*Windows, (std::vector<std::string>{"silo", "shed"}));
}

TEST_F(UserItemsStorageTest, AFullSiloRefusesTheCollectAndSendsNothing)
{
    // With no pen queued, the ticket goes to the first pen on the map.
    Give(PEN_TICKET, 1);
    UserMapObjectSlot* ready = Pen(1)->Slots.back().get();
    ASSERT_TRUE(ready->IsReady()) << "the bought animal's product is ready";
    // Nine wheat leave room for one, and the product is two.
    Give(WHEAT, SILO_CAPACITY - 1);
    // Forgets the slot purchase made by the ticket, so the check below sees the collect alone.
    Queued.clear();

    EXPECT_FALSE(Pen(1)->CanCollectContract(ready));
    EXPECT_FALSE(Pen(1)->CollectContract(ready));
    EXPECT_TRUE(Queued.empty());
    // The refusal leaves the product in its slot, to be collected later.
    EXPECT_TRUE(ready->IsReady());

    Items().RemoveItems(ItemOf(WHEAT), 1, 1);
    EXPECT_TRUE(Pen(1)->CollectContract(ready)) << "two wheat fit once the silo holds eight";
    EXPECT_EQ(Actions(), std::vector<std::string>{"contrend"});
}

TEST_F(UserItemsStorageTest, SlotTicketsGoToThePensTheyWereBoughtForInQueueOrder)
{
    Items().AddCoteToSlotQueue(Pen(3));
    Items().AddCoteToSlotQueue(Pen(2));
    // Pen 3 is queued a second time, yet two tickets empty the queue, so a repeated request earns
    // no extra turn.
    Items().AddCoteToSlotQueue(Pen(3));

    Give(PEN_TICKET, 1);
    // Map order would have picked pen 1, so this shows that the queue goes first.
    EXPECT_EQ(PenSlots(), (std::vector<std::size_t>{1, 1, 2})) << "the first pen bought for takes the first ticket";
    EXPECT_TRUE(Pen(3)->Slots.back()->IsReady());

    Give(PEN_TICKET, 1);
    EXPECT_EQ(PenSlots(), (std::vector<std::size_t>{1, 2, 2})) << "the next pen in the queue takes the second";
    EXPECT_EQ(Items().Get(PEN_TICKET, 1), 0);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"objaddslot", "objaddslot"}));

    UserItems::CoteQueue waiting;
    EXPECT_FALSE(Items().TryGetFromCoteQueue("chicken_coop", waiting)) << "each pen left with the ticket it took";
}

TEST_F(UserItemsStorageTest, ADeliveryFillsTheQueuedPenThenThePensInMapOrderAndOnlyTheLastTakerLeavesTheQueue)
{
    Items().AddCoteToSlotQueue(Pen(3));

    // One delivery of three: pen 3 takes the first as the queued pen, then pens 1 and 2 follow in
    // map order.
    Give(PEN_TICKET, 3);
    EXPECT_EQ(PenSlots(), (std::vector<std::size_t>{2, 2, 2}));
    UserItems::CoteQueue waiting;
    EXPECT_TRUE(Items().TryGetFromCoteQueue("chicken_coop", waiting));
    // Pen 2 took the last ticket, so it is the one removed from the queue; pen 3 was served
    // earlier in the delivery and still waits.
    EXPECT_EQ(waiting, UserItems::CoteQueue{Pen(3)});

    // Every pen now has both its slots, so this ticket finds no taker.
    Give(PEN_TICKET, 1);
    EXPECT_EQ(Items().Get(PEN_TICKET, 1), 1) << "a ticket no pen can take is kept";
    // A pen left waiting can be taken out by name, without a ticket.
    Items().TryDeleteFromCoteQueue("chicken_coop", *Pen(3));
    EXPECT_FALSE(Items().TryGetFromCoteQueue("chicken_coop", waiting));
}

TEST_F(UserItemsStorageTest, ABoughtAnimalPackPutsItsHenInThePenItWasBoughtFor)
{
    // The scripted store holds the purchase open until Reply, which lets the test place the
    // server's answer in between.
    auto store = test::InstallScriptedStore(R"({"40": {"id": 40, "val": 1, "soc_val": 1.99}})");
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(R"({"type": "animal", "entity": 400,
        "items": [{"id": 11, "cnt": 1}], "data": {"3": {"pos": 40}}})");
    auto offer = std::dynamic_pointer_cast<UserOfferBuyAnimals>(UserOffers::CreateOffer(50, record));
    ASSERT_NE(offer, nullptr);

    // The pen is passed with the purchase and has to be remembered until the store replies.
    offer->BuyBankItem(Game::User->Bank->GetById(40).get(), Pen(3));
    // The payment's answer sets the pack's ticket before the store reports the purchase done.
    UserItems::ServerCounts counts;
    counts[PEN_TICKET] = 1;
    Items().Update(&counts, 1);
    // The ticket is held but not yet used: setting a count spends nothing, and the slot comes with
    // the store's success.
    EXPECT_EQ(PenSlots(), (std::vector<std::size_t>{1, 1, 1}));
    store->Reply(test::ScriptedStore::Answer::Success);

    EXPECT_EQ(PenSlots(), (std::vector<std::size_t>{1, 1, 2}));
    EXPECT_TRUE(Pen(3)->Slots.back()->IsReady()) << "the hen's first egg is ready";
    EXPECT_EQ(Items().Get(PEN_TICKET, 1), 0);
    // Game::Mobile is global, so it is cleared rather than left to later tests.
    Game::Mobile.reset();
}

TEST_F(UserItemsStorageTest, StorageTicketsUpgradeTheirBuildingWhileItHasANextLevel)
{
    auto silo = Game::User->Maps->Silo();
    ASSERT_NE(silo, nullptr);
    // The building is found by its ticket's text id; an id that upgrades nothing here gives null.
    EXPECT_EQ(Game::User->Maps->GetStorageByUpgradeItem("ticket_silos"), silo);
    EXPECT_EQ(Game::User->Maps->GetStorageByUpgradeItem("ticket_water"), nullptr);

    // The silo goes from level 2 to 4, its last, so two of the five tickets are spent and three
    // stay held.
    Give(SILO_TICKET, 5);

    EXPECT_EQ(silo->Level->Id, 4);
    EXPECT_EQ(silo->Capacity(), 30);
    EXPECT_EQ(Items().Get(SILO_TICKET, 1), 3);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"objupgr", "objupgr"}));
}

} // namespace
