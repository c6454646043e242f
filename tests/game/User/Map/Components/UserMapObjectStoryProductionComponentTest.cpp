// Production of story island objects: slots from the story entity, contracts
// from the island's catalogue, a queue whatever the entity, and the story
// server's commands with their "tms".

#include "game/User/Map/ProductionFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityStory.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/Components/StaticComponents/UserMapStoryContractsStatic.h"
#include "User/Map/Components/UserMapObjectStoryProductionComponent.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Notifications/UserMapAlarms.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture builds a workshop on the story island with its own contract catalogue. Tests feed
// server records to its production component and check slots, stock, alarms and the queued
// commands.
class UserMapObjectStoryProductionComponentTest : public test::ProductionFixture {
protected:
    static constexpr int SHELL = 5; // a story item: held per island
    static constexpr int WORKSHOP = 300;
    static constexpr int OBJECT_ID = 7;

    UserMapObjectStoryProductionComponentTest() : Island(*(*Game::User->Maps)[STORY_AREA])
    {
        Game::User->UserMapAlarms = std::make_shared<UserMapAlarms>(*Game::User);
        // Contract 12 is limited to 3 runs and 14 is unlimited, with a maximum of 0. Contract 13
        // belongs to another entity and must stay out of the workshop's list.
        auto contracts = std::make_shared<StaticCollection<StoryContract>::Map>();
        (*contracts)[12] = MakeStoryContract(12, WORKSHOP, 60, 3);
        (*contracts)[13] = MakeStoryContract(13, WORKSHOP + 1, 60, 0);
        (*contracts)[14] = MakeStoryContract(14, WORKSHOP, 120, 0);
        Island.AddMapComponent<UserMapStoryContractsStatic>().Init(StaticCollection<StoryContract>(contracts));
        Entity = std::make_shared<EntityStory>();
        Entity->Id = WORKSHOP;
        Entity->ContractSlots = 2;
        // The entity id of the speed-up house, the same 130 that Pump places on the island.
        Entity->SpeedUpHouse = 130;
        // Prices are keyed by slot number: the entity starts with 2 slots, so 3 is the next one,
        // and no price is set for a fourth.
        Entity->SlotPrices[3] = {ItemCount(SHELL, 4), ItemCount(CRYSTALS, 1)};
        Object = std::make_shared<UserMapObject>(OBJECT_ID, Entity, &Island);
    }

    // Runs 60 s (120 s for 14), needs one shell, gives two eggs, costs 10 shells to finish.
    static std::shared_ptr<StoryContract> MakeStoryContract(int id, int entityId, int time, int maxCount)
    {
        auto contract = std::make_shared<StoryContract>();
        contract->Id = id;
        contract->Time = time;
        contract->ProductionEntityId = entityId;
        contract->MaxCount = maxCount;
        contract->InItems = {ItemCount(SHELL, 1)};
        contract->SpeedUpPrice = ItemCount(SHELL, 10);
        contract->SetResult(ItemCount(EGG, 2));
        return contract;
    }

    // Creates the component on the first call and hands back the same one afterwards, so state set
    // through one call is seen by the next. A test that changes Entity->ContractSlots must do so
    // before that first call.
    UserMapObjectStoryProductionComponent& Production()
    {
        return Object->AddUserMapComponent<UserMapObjectStoryProductionComponent>();
    }

    // Updates the production component directly and not through the object, so other components of
    // the object would not see the record.
    void Apply(const std::string& objectData)
    {
        auto record = engine::json::FromText<ServerUserMapObject>(objectData);
        ASSERT_TRUE(record.has_value()) << objectData;
        Production().Update(*record);
    }

    // The island's pump with `charges` of its 5 ready.
    std::shared_ptr<UserMapObjectSpeedUpHouse> Pump(int charges)
    {
        // Places object 40 of entity 130 on the island; a second call finds the same object and
        // changes only its charges.
        ServerUserMap record = MapRecord(R"({"map":[[40,130]]})");
        Island.Update(&record);
        auto pump = std::dynamic_pointer_cast<UserMapObjectSpeedUpHouse>(Island[40]);
        ServerSpeedUpEntityData data;
        data.Tonnage = 5;
        data.Repair = 600;
        // Each missing charge takes 600 s: 2 of 5 gives NOW + 1800, and none gives NOW + 3000.
        data.TimeFull = static_cast<int>(NOW + (5 - charges) * 600);
        pump->UpdateSpeedUpData(data);
        return pump;
    }

    // Adds to the story area's stock, which is kept apart from the farm's.
    static void GiveOnIsland(int itemId, int count)
    {
        Items().AddItems(*Game::Static->Items->Get(itemId), count, STORY_AREA);
    }
    static int HeldOnIsland(int itemId) { return Items().GetCount(itemId, false, STORY_AREA); }
    static std::vector<std::int64_t> Alarms() { return Game::User->UserMapAlarms->GetTimestamps(STORY_AREA); }

    // The queued command without the keys every command carries.
    engine::json::Value Sent(std::size_t index) const
    {
        // Works on a copy, so the queued command keeps its common keys.
        engine::json::Value command = Queued.at(index);
        for (const char* common : {"uid", "tm", "ver"}) {
            command.erase(common);
        }
        return command;
    }

    std::vector<int> SlotIds() { return Ids(Production().Slots); }
    // A null entry becomes 0; GetSlotsToShow uses one for the slot that can still be bought.
    static std::vector<int> Ids(const UserMapObjectProductionComponent::SlotList& slots)
    {
        std::vector<int> ids;
        for (const auto& slot : slots) {
            ids.push_back(slot != nullptr ? slot->Id : 0);
        }
        return ids;
    }

    UserMap& Island;
    std::shared_ptr<EntityStory> Entity;
    std::shared_ptr<UserMapObject> Object;
};

TEST_F(UserMapObjectStoryProductionComponentTest, StartsWithTheEntitySlotsAndTheIslandContractsOfItsEntity)
{
    // Set before Production() creates the component, which takes its slots from the entity at that
    // point.
    Entity->ContractSlots = 3;
    auto& production = Production();
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 2, 3}));
    std::vector<int> contracts;
    for (const auto& contract : production.Contracts()) {
        contracts.push_back(contract->Id);
    }
    EXPECT_EQ(contracts, (std::vector<int>{12, 14}));
    EXPECT_TRUE(production.IsQueueContracts()) << "a story entity is no production entity";
}

TEST_F(UserMapObjectStoryProductionComponentTest, TheServerRecordGrowsSlotsSetsContractsAndMergesRunCounts)
{
    // A count for a contract the record does not mention, to show that cntcontr is merged and not
    // swapped in whole.
    Production().SetCapacity(14, 5);
    // The key c raises the slots from 2 to 3, and slot 9 lies beyond that. NOW is 1716300000, so
    // slot 1 has 30 s left.
    Apply(R"({"c": 3, "slot": [{"id": 1, "cid": 12, "tm": 1716300030}, {"id": 2, "cid": 99, "tm": 1716300090},
        {"id": 9, "cid": 12, "tm": 1716300010}], "cntcontr": {"12": 2}})");

    auto& production = Production();
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 2, 3})) << "an entry of an unknown slot is not applied";
    EXPECT_EQ(production.Slots[0]->Contract.Value()->Id, 12);
    EXPECT_EQ(production.Slots[0]->TimeLeft(), 30);
    EXPECT_FALSE(production.Slots[1]->HasContract()) << "a contract the island lacks is no contract";
    EXPECT_EQ(production.GetCapacity(12), 2);
    EXPECT_EQ(production.GetCapacity(14), 5);
    EXPECT_EQ(production.GetCapacity(13), 0);
}

TEST_F(UserMapObjectStoryProductionComponentTest, RunningTakesTheIslandItemsCountsTheRunAndSendsTheGameTime)
{
    // Two of the three allowed runs are used, so exactly one more is possible.
    Apply(R"({"cntcontr": {"12": 2}})");
    GiveOnIsland(SHELL, 1);
    auto& production = Production();

    // A null slot lets the component choose a free one, here the first.
    ASSERT_TRUE(production.RunContract(production.GetContractByID(12), nullptr));
    EXPECT_EQ(production.GetCapacity(12), 3) << "a limited contract counts each local run";
    EXPECT_EQ(HeldOnIsland(SHELL), 0);
    EXPECT_EQ(production.Slots[0]->Time, NOW + 60);
    EXPECT_EQ(Alarms(), (std::vector<std::int64_t>{NOW + 60}));
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Sent(0), engine::json::Value::parse(R"({"action": "story_start_contract", "id": 101, "object_id": 7,
        "contract_id": 12, "slot_id": 1, "tms": 1716300000})"));

    // The refused run must not change anything, as the single queued command and the free second
    // slot show further down.
    EXPECT_FALSE(production.RunContract(production.GetContractByID(14), nullptr)) << "no shell left";
    GiveOnIsland(SHELL, 1);
    EXPECT_FALSE(production.RunContract(production.GetContractByID(14), production.Slots[0].get())) << "busy slot";
    ASSERT_TRUE(production.RunContract(production.GetContractByID(14), nullptr));
    // The second contract starts when the first ends: 60 + 120 = 180 s from now.
    EXPECT_EQ(production.Slots[1]->Time, NOW + 180) << "queued after the first";
    EXPECT_EQ(production.GetCapacity(14), 0) << "an unlimited contract is not counted";
}

TEST_F(UserMapObjectStoryProductionComponentTest, OnlyAReadySlotIsCollectedAndItMovesToTheQueueEnd)
{
    // Slot 1 finished 10 s ago, slot 2 has 100 s to go.
    Apply(R"({"slot": [{"id": 1, "cid": 12, "tm": 1716299990}, {"id": 2, "cid": 14, "tm": 1716300100}]})");
    auto& production = Production();
    // Applying the record to the component raised no alarm, so the one for slot 1 is added by
    // hand; collecting must remove it.
    Game::User->UserMapAlarms->AddAlarm(STORY_AREA, NOW - 10);

    EXPECT_FALSE(production.CollectContract(production.Slots[1].get())) << "still running";
    EXPECT_EQ(Held(EGG), 0);
    EXPECT_TRUE(Queued.empty());

    // Kept by pointer because the list is reordered by the collection, and Slots[0] is then
    // another slot.
    auto first = production.Slots[0];
    ASSERT_TRUE(production.CollectContract(nullptr));
    EXPECT_EQ(Held(EGG), 2);
    EXPECT_TRUE(Alarms().empty());
    EXPECT_EQ(production.Slots.back(), first);
    // The slots are numbered again by position after the move, so the collected slot now has id 2.
    // The command below carries the id it had before, 1.
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(production.Slots[0]->Contract.Value()->Id, 14);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Sent(0), engine::json::Value::parse(
        R"({"action": "story_end_contract", "id": 101, "object_id": 7, "slot_id": 1, "tms": 1716300000})"));
    EXPECT_FALSE(production.CollectContract(nullptr)) << "nothing ready";
}

TEST_F(UserMapObjectStoryProductionComponentTest, APremiumSpeedUpEndsTheSlotNowPullsTheQueueAndPaysOnTheIsland)
{
    // In a queue, 14 runs its 120 s after 12 ends, so its end lies 180 s ahead.
    Apply(R"({"slot": [{"id": 1, "cid": 12, "tm": 1716300060}, {"id": 2, "cid": 14, "tm": 1716300180}]})");
    auto& production = Production();
    GiveOnIsland(SHELL, 9);
    EXPECT_FALSE(production.SpeedupContract(nullptr)) << "the full price is 10 shells";
    GiveOnIsland(SHELL, 1);
    // Held does not see the island's stock: it reads 0 while the island holds 10 shells.
    EXPECT_EQ(Held(SHELL), 0);

    ASSERT_TRUE(production.SpeedupContract(nullptr));
    EXPECT_EQ(production.Slots[0]->Time, NOW);
    // Ending slot 1 saves 60 s, and the slot behind it moves forward by the same amount: 180 - 60
    // = 120.
    EXPECT_EQ(production.Slots[1]->Time, NOW + 120);
    EXPECT_EQ(HeldOnIsland(SHELL), 0) << "paid from the island's stock";
    EXPECT_EQ(Items().Get(SHELL, 1), 0) << "the farm's stock is untouched";
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Sent(0), engine::json::Value::parse(
        R"({"action": "story_speedup_contract", "id": 101, "object_id": 7, "slot_id": 1, "tms": 1716300000})"));
    EXPECT_FALSE(production.SpeedupContract(production.Slots[0].get())) << "no longer running";
}

TEST_F(UserMapObjectStoryProductionComponentTest, ABoostCostsOneTicketElseOneChargeAndPullsEveryOtherSlot)
{
    Apply(R"({"slot": [{"id": 1, "cid": 12, "tm": 1716300060}, {"id": 2, "cid": 14, "tm": 1716300180}]})");
    auto& production = Production();
    EXPECT_FALSE(production.SpeedupByBoost(nullptr)) << "no speed-up house on the island";
    // The house now exists but has no charge ready, so a boost is still refused until a ticket is
    // given.
    auto pump = Pump(0);

    EXPECT_FALSE(production.SpeedupByBoost(production.Slots[1].get())) << "no ticket and no charge";
    EXPECT_EQ(production.Slots[1]->Time, NOW + 180);

    Give(PUMP_TICKET, 1);
    // Slot 2 had 180 s left, and all of it is taken from slot 1 as well: NOW + 60 becomes NOW -
    // 120, which is ready.
    ASSERT_TRUE(production.SpeedupByBoost(production.Slots[1].get())) << "any slot of the queue";
    EXPECT_EQ(production.Slots[1]->Time, NOW);
    EXPECT_TRUE(production.Slots[0]->IsReady()) << "pulled back by the 180 s saved";
    EXPECT_EQ(Held(PUMP_TICKET), 0);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "contrspeedup");
    EXPECT_EQ(Queued[0]["sid"], 2);
    EXPECT_EQ(Queued[0]["ticket"], PUMP_TICKET);

    // Slot 1 has to be running again, since a boost needs a slot with time left.
    Apply(R"({"slot": [{"id": 1, "cid": 12, "tm": 1716300060}]})");
    // Refills the same house, so the earlier pump pointer shows the count falling from 2 to 1.
    Pump(2);
    ASSERT_TRUE(production.SpeedupByBoost(nullptr)) << "a charge when no ticket is held";
    EXPECT_EQ(pump->CurrentCount(), 1);
    EXPECT_FALSE(Queued.back().contains("ticket"));
}

TEST_F(UserMapObjectStoryProductionComponentTest, TheIslandsFirstLoadRaisesAnAlarmForEachRunningContractAndBusySlot)
{
    Entity->ContractSlots = 3;
    Apply(R"({"slot": [{"id": 1, "cid": 12, "tm": 1716299990}, {"id": 2, "cid": 14, "tm": 1716300100}]})");
    // The alarm check goes over the objects on the island, so the workshop must be placed there
    // first.
    Island.SetMapObject(OBJECT_ID, Object);
    auto* energy = Island.GetUserMapComponent<UserMapEnergyContractsComponent>();
    // The map may already hold this component, so add it only when it is missing.
    if (energy == nullptr) {
        energy = &Island.AddMapComponent<UserMapEnergyContractsComponent>();
    }
    energy->SlotTimes[1] = NOW + 500;
    energy->SlotTimes[2] = UserMapEnergyContractsComponent::FREE_SLOT;
    // A list of its own instead of the player's, so it contains only what the check below raises.
    UserMapAlarms alarms(*Game::User);

    alarms.CheckMapDataOnce(STORY_AREA);

    // The order is part of the check: the energy slot comes before the production slots, and the
    // times are not sorted.
    EXPECT_EQ(alarms.GetTimestamps(STORY_AREA), (std::vector<std::int64_t>{NOW + 500, NOW - 10, NOW + 100}))
        << "the free energy slot and the free third slot run nothing";
    EXPECT_TRUE(alarms.NeedAlarm(STORY_AREA)) << "the first slot is ready";
}

TEST_F(UserMapObjectStoryProductionComponentTest, ASlotIsBoughtForTheEntityPriceFromTheIslandStock)
{
    auto& production = Production();
    // Two owned slots and a 0 for the third one, which is on offer.
    EXPECT_EQ(Ids(production.GetSlotsToShow()), (std::vector<int>{1, 2, 0}));
    EXPECT_FALSE(production.BuySlot()) << "4 shells needed";
    // Only shells are given, so the purchase goes through on the price's first item.
    GiveOnIsland(SHELL, 4);

    ASSERT_TRUE(production.BuySlot());
    EXPECT_EQ(SlotIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(HeldOnIsland(SHELL), 0);
    EXPECT_EQ(Items().Get(SHELL, 1), 0) << "the farm's stock is untouched";
    ASSERT_EQ(Queued.size(), 1U);
    // Unlike the start, end and speed-up commands, this one carries no tms.
    EXPECT_EQ(Sent(0), engine::json::Value::parse(
        R"({"action": "story_buy_slot", "id": 101, "object_id": 7, "slot_id": 3})"));
    EXPECT_FALSE(production.GetNextSlotPrice()) << "no price for a fourth slot";
    // The offer entry disappears as there is no next price; 3 is now a slot the object owns.
    EXPECT_EQ(Ids(production.GetSlotsToShow()), (std::vector<int>{1, 2, 3}));
}

TEST_F(UserMapObjectStoryProductionComponentTest, TheBaseComponentFollowsItsProductionEntityAndSendsFarmCommands)
{
    // A production entity on the same island, so the differences come from the entity and the base
    // component, not from the map.
    auto bakery = std::make_shared<UserMapObject>(OBJECT_ID, EntityOf(BAKERY), &Island);
    auto& production = bakery->AddUserMapComponent<UserMapObjectProductionComponent>();
    auto record = engine::json::FromText<ServerUserMapObject>(R"({"c": 2})");
    ASSERT_TRUE(record.has_value());
    production.Update(*record);
    ASSERT_FALSE(production.IsQueueContracts());
    Give(CRYSTALS, 10);

    ASSERT_TRUE(production.RunContract(MakeContract(5, 60), nullptr));
    ASSERT_TRUE(production.RunContract(MakeContract(6, 120), nullptr));
    // Without a queue each contract counts from its own start: 120 s, not 60 + 120.
    EXPECT_EQ(production.Slots[1]->Time, NOW + 120) << "side by side, not queued";
    ASSERT_TRUE(production.SpeedupContract(production.Slots[0].get()));
    // Ending slot 1 early pulls nothing forward here, unlike in the story queue.
    EXPECT_EQ(production.Slots[1]->Time, NOW + 120);
    EXPECT_EQ(Held(CRYSTALS), 0);

    ASSERT_EQ(Queued.size(), 3U);
    EXPECT_EQ(Sent(1), engine::json::Value::parse(
        R"({"action": "contrstrt", "areaid": 101, "obj": {"id": 7, "sid": 2, "cid": 6}})"));
    // Index 0 is the first start and 1 the second; the speed-up comes last and reports its price
    // of 10 crystals.
    EXPECT_EQ(Sent(2)["action"], "contrendforce");
    EXPECT_EQ(Sent(2)["c"], 10);
}

} // namespace
