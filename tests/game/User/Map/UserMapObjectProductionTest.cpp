/*
 * Covers the production building's slots: how contracts start, finish, are collected, cancelled
 * and sped up, and how slots are bought. Most tests make a building from a server record, put
 * contracts into slots with end times around NOW, call one method and then compare the slots, the
 * items held and the commands in Queued. A refused call must leave all three as they were. The
 * later tests turn to the speed-up house, whose charges and tickets pay for boosts and which may
 * be locked behind a story island. That state lives on the shared Game::User and farm, so loops
 * reset it between cases.
 */
#include "game/User/Map/ProductionFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "Static/Contracts/DynamicContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityWorkersData.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/DynamicStatic.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/UserStoryProgress.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class UserMapObjectProductionTest : public test::ProductionFixture {
protected:
    // A coins money box with room, whose drops log their trigger.
    static std::shared_ptr<UserOfferMoneyBox> GiveCoinsBox()
    {
        // The offers are created only when missing, so a box is added to those already there.
        if (Game::User->Offers == nullptr) {
            Game::User->Offers = std::make_shared<UserOffers>();
        }
        auto box = std::make_shared<UserOfferMoneyBox>(7);
        box->Type = "pb1";
        box->BoxType = MoneyBoxType::Coins;
        // The threshold is created first and then given a maximum of 10, which leaves the box room
        // to take a drop.
        box->Threshold = UserOfferMoneyBox::CountData{};
        box->Threshold->MaxCount = 10.0f;
        Game::User->Offers->All.push_back(box);
        return box;
    }
    // The money boxes' lines of the log.
    static std::vector<std::string> BoxDrops(const LogRecord& log)
    {
        // Keeps only the error lines with the money box prefix, in the order they were logged, so
        // unrelated errors do not disturb the comparison.
        std::vector<std::string> drops;
        for (const std::string& line : log.Texts(engine::LogLevel::Error)) {
            if (line.starts_with("[Offers] Money box")) {
                drops.push_back(line);
            }
        }
        return drops;
    }

    static std::vector<int> Ids(const UserMapObjectProduction::SlotList& slots)
    {
        std::vector<int> ids;
        for (const auto& slot : slots) {
            // An empty place in the list becomes 0. GetSlotsToShow returns such a place for the
            // slot that can still be bought.
            ids.push_back(slot != nullptr ? slot->Id : 0);
        }
        return ids;
    }

    // The pump on the farm with `charges` of its 5 ready, one per 600 s.
    std::shared_ptr<UserMapObjectSpeedUpHouse> Pump(int charges)
    {
        // The row places object 40 with entity 130, and the object is then fetched back from the
        // farm by that id.
        ServerUserMap record = MapRecord(R"({"map":[[40,130]]})");
        Farm().Update(&record);
        auto pump = std::dynamic_pointer_cast<UserMapObjectSpeedUpHouse>(Farm()[40]);
        ServerSpeedUpEntityData data;
        data.Tonnage = 5;
        data.Repair = 600;
        // A house stores when it will be full, not how many charges it has. For 3 charges two are
        // missing, so it is full at NOW + 2 * 600 = NOW + 1200.
        data.TimeFull = static_cast<int>(NOW + (5 - charges) * 600);
        pump->UpdateSpeedUpData(data);
        return pump;
    }
};

// Slot 1 ended 10 seconds ago, slot 3 ended 50 seconds ago and slot 2 still runs. In list order
// the ready ones are 1, 3; by end time they are 3, 1.
TEST_F(UserMapObjectProductionTest, ReadySlotsComeInListOrderOrByEndTime)
{
    auto bakery = Building(1, BAKERY, R"({"c":3})");
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW - 10);
    bakery->Slots[1]->Update(MakeContract(5, 300), NOW + 10);
    bakery->Slots[2]->Update(MakeContract(6, 300), NOW - 50);

    EXPECT_EQ(Ids(bakery->GetCompletedSlots()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(bakery->GetCompletedSortedContracts()), (std::vector<int>{3, 1}));
    EXPECT_EQ(bakery->GetFirstCompletedContract()->Id, 6);
    EXPECT_EQ(bakery->GetCurrentActiveSlot(), bakery->Slots[1].get());

    // With no slot named, the building collects the first ready slot of the list. That is slot 1,
    // not slot 3, which finished earlier and holds the contract GetFirstCompletedContract returns.
    ASSERT_TRUE(bakery->CollectContract(nullptr));
    EXPECT_FALSE(bakery->Slots[0]->HasContract()) << "the first ready slot in list order";
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "contrend");
    EXPECT_EQ(Queued[0]["areaid"], 1);
    EXPECT_EQ(Queued[0]["obj"]["id"], 1);
    EXPECT_EQ(Queued[0]["obj"]["sid"], 1);
}

TEST_F(UserMapObjectProductionTest, EqualEndTimesSortByIdAndEqualTimesLeftByListOrder)
{
    auto bakery = Building(1, BAKERY, R"({"c":4})");
    // Slot 2 is filled before slot 1, so an order by the time of filling would give 2, 1 and fail
    // below.
    bakery->Slots[1]->Update(MakeContract(5, 300), NOW - 5);
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW - 5);
    bakery->Slots[2]->Update(MakeContract(5, 300), NOW + 40);
    bakery->Slots[3]->Update(MakeContract(5, 300), NOW + 40);
    EXPECT_EQ(Ids(bakery->GetCompletedSortedContracts()), (std::vector<int>{1, 2}));
    EXPECT_EQ(bakery->GetCurrentActiveSlot()->Id, 3);
    EXPECT_EQ(bakery->GetMaxTimeLeft(), 40);
}

TEST_F(UserMapObjectProductionTest, ARunningSlotIsNeverCollected)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    auto& slot = *bakery->Slots[0];
    slot.Update(MakeContract(5, 300), NOW + 100);

    EXPECT_FALSE(bakery->CollectContract(&slot));
    // The list form skips the running slot and returns an empty drop instead of an error.
    EXPECT_TRUE(bakery->CollectContract(UserMapObjectProduction::SlotList{bakery->Slots[0]}).empty());
    EXPECT_EQ(Held(EGG), 0);
    EXPECT_TRUE(slot.IsRunning());
    EXPECT_TRUE(Queued.empty());
}

// Slots 1 and 3 are ready with 2 and 3 eggs, and slot 2 has a second to go. The drop is one entry
// of 5 eggs, not two entries, but the server still gets one command for each collected slot.
TEST_F(UserMapObjectProductionTest, CollectingSeveralSlotsMergesTheirDrops)
{
    auto bakery = Building(1, BAKERY, R"({"c":3})");
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW - 1);
    bakery->Slots[1]->Update(MakeContract(5, 300), NOW + 1);
    bakery->Slots[2]->Update(MakeContract(6, 300, ItemCount(EGG, 3)), NOW - 1);

    auto drop = bakery->CollectContract(bakery->Slots);
    ASSERT_EQ(drop.size(), 1U);
    EXPECT_EQ(drop[0].ItemId, EGG);
    EXPECT_EQ(drop[0].Count, 5);
    EXPECT_EQ(Held(EGG), 5);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"contrend", "contrend"}));
}

TEST_F(UserMapObjectProductionTest, TheServerRecordGrowsSlotsAndSetsFlags)
{
    // The record counts two slots but lists three, and the building ends up with all three.
    auto bakery = Building(1, BAKERY,
        R"({"c":2,"sw":1,"n":2,"etm":99,"slot":[{"cid":0,"id":1,"tm":0},{"cid":0,"id":2,"tm":0},{"cid":0,"id":3,"tm":0}]})");
    EXPECT_EQ(bakery->Slots.size(), 3U);
    EXPECT_TRUE(bakery->SkipWorkers);
    EXPECT_EQ(bakery->WorkerIndex, 2);
    EXPECT_EQ(bakery->EndUseTime, 99);

    // A shorter record arrives: the count falls to 1 and the flag, index and slots are absent. The
    // keys are treated differently, as an absent flag means false while an absent index means no
    // change.
    ServerUserMap later = MapRecord(R"({"objects":{"1":{"c":1}}})");
    Farm().Update(&later);
    EXPECT_EQ(bakery->Slots.size(), 3U) << "the list never shrinks";
    EXPECT_FALSE(bakery->SkipWorkers) << "an absent key clears the flag";
    EXPECT_EQ(bakery->WorkerIndex, 2) << "an absent index is kept";
}

// A slot that runs one of the player's own contracts names it by text; the
// record may carry it whole, as it does when the map comes before the player's
// contracts on loading.
TEST_F(UserMapObjectProductionTest, ASlotsDynamicContractComesWithItsRecordOrFromThePlayersContracts)
{
    // The player's contracts must be in place before the building is made, because slot 2 looks up
    // "known" while its record is applied.
    Game::User->DynamicStatic = std::make_shared<DynamicStatic>();
    Game::User->DynamicStatic->Update(engine::json::Value::parse(R"({"known": {"eid": 200, "tm": 60,
        "dropmain_res": [{"id": 4, "cnt": 1}]}})"), nullptr);
    auto bakery = Building(1, BAKERY, R"({"c":3,"slot":[
        {"cid":"fair","id":1,"tm":)" + std::to_string(NOW + 100) + R"(,"data":{"eid":200,"tm":300,"dropmain_res":[{"id":4,"cnt":5}]}},
        {"cid":"known","id":2,"tm":)" + std::to_string(NOW + 30) + R"(},
        {"cid":"gone","id":3,"tm":)" + std::to_string(NOW + 30) + R"(}]})");

    struct Case {
        int Slot;
        std::string Id;
        int Eggs;
    };
    for (const Case& c : {Case{1, "fair", 5}, Case{2, "known", 1}}) {
        const auto contract = std::dynamic_pointer_cast<const DynamicContract>(bakery->GetSlotById(c.Slot)->Contract.Value());
        ASSERT_NE(contract, nullptr) << c.Id;
        EXPECT_EQ(contract->StringId, c.Id);
        ASSERT_TRUE(contract->Result());
        EXPECT_EQ(contract->Result()->Count, c.Eggs) << c.Id;
    }
    // The time left comes from the slot's own end time, NOW + 100, and not from the 300 seconds
    // the contract carries.
    EXPECT_EQ(bakery->GetSlotById(1)->TimeLeft(), 100);
    EXPECT_FALSE(bakery->GetSlotById(3)->HasContract()) << "a text id the player has no contract for";
}

TEST_F(UserMapObjectProductionTest, RunningTakesTheInputsFromTheBuildingsAreaAndSendsTheStart)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    auto bread = MakeContract(5, 300, std::nullopt);
    bread->InItems = {ItemCount(EGG, 3)};
    Give(EGG, 3);

    // With no slot given, the run takes the first free one; the end time is the contract's 300
    // seconds counted from now.
    ASSERT_TRUE(bakery->RunContract(bread, nullptr));
    EXPECT_EQ(Held(EGG), 0);
    EXPECT_TRUE(bakery->Slots[0]->IsRunning());
    EXPECT_EQ(bakery->Slots[0]->Time, NOW + 300);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "contrstrt");
    EXPECT_EQ(Queued[0]["areaid"], 1);
    EXPECT_EQ(Queued[0]["obj"]["id"], 1);
    EXPECT_EQ(Queued[0]["obj"]["sid"], 1);
    EXPECT_EQ(Queued[0]["obj"]["cid"], 5);

    EXPECT_FALSE(bakery->RunContract(bread, nullptr)) << "no eggs left";
    // This contract has no inputs, so the busy slot is the only thing that can refuse it. The same
    // contract is then accepted with no slot named and takes slot 2.
    EXPECT_FALSE(bakery->RunContract(MakeContract(6, 60, std::nullopt), bakery->Slots[0].get())) << "slot busy";
    ASSERT_TRUE(bakery->RunContract(MakeContract(6, 60, std::nullopt), nullptr));
    EXPECT_FALSE(bakery->RunContract(MakeContract(6, 60, std::nullopt), nullptr)) << "no free slot";
    // Two runs succeeded and three were refused, and only the successful ones reached the queue.
    EXPECT_EQ(Queued.size(), 2U);
}

// A foreign contract is matched by its drop. Contract 70 makes one milk, as does the building's
// own contract 7, so 7 is what the slot holds and what the command names.
TEST_F(UserMapObjectProductionTest, AContractOfAnotherBuildingRunsAsThisBuildingsOwn)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    auto own = MakeContract(7, 120, ItemCount(MILK, 1));
    bakery->ProductionEntity()->Contracts.push_back(own);

    ASSERT_TRUE(bakery->RunContract(MakeContract(70, 999, ItemCount(MILK, 1)), nullptr));
    EXPECT_EQ(bakery->Slots[0]->Contract.Value(), own);
    EXPECT_EQ(Queued[0]["obj"]["cid"], 7);
    // Slot 2 is still free, so the refusal comes from the drop alone.
    EXPECT_FALSE(bakery->RunContract(MakeContract(71, 60, ItemCount(CAN, 1)), nullptr)) << "it makes no watering can";
}

TEST_F(UserMapObjectProductionTest, AContractStartedInAnAnimalPenFeedsTheCoinsMoneyBox)
{
    GiveCoinsBox();
    auto pen = Building(1, HEN_PEN, R"({"c":1})");
    auto bakery = Building(2, BAKERY, R"({"c":2})");
    // The recorder starts after the buildings are made, so it holds only what the two runs log.
    LogRecord log;

    ASSERT_TRUE(pen->RunContract(MakeContract(5, 60, std::nullopt), nullptr));
    ASSERT_TRUE(bakery->RunContract(MakeContract(6, 60, std::nullopt), nullptr));
    // The box was given no triggers, so a drop shows as a line saying its trigger was not found.
    // The test reads that line as proof of which trigger the building asked for.
    EXPECT_EQ(BoxDrops(log), std::vector<std::string>{"[Offers] Money box Coins trigger not found: ChickenCorral"})
        << "the bakery is no pen";
}

TEST_F(UserMapObjectProductionTest, EachPenHasItsOwnMoneyBoxTrigger)
{
    auto box = GiveCoinsBox();
    // The model id must match to the letter: "chickencorral" drops nothing, just like the bakery
    // and an empty id.
    const std::vector<std::pair<std::string, std::string>> cases{{"ChickenCorral", "ChickenCorral"},
        {"CowCorral", "CowCorral"}, {"PigCorral", "PigCorral"}, {"SheepCorral", "SheepCorral"},
        {"GoatCorral", "GoatCorral"}, {"DuckCorral", "DuckCorral"}, {"chickencorral", ""}, {"bakery", ""}, {"", ""}};
    for (const auto& [modelId, trigger] : cases) {
        // A recorder for each case keeps the lines of one pen from counting for the next.
        LogRecord log;
        UserMapObjectProduction::MoneyBoxTrigger(modelId);
        const auto lines = BoxDrops(log);
        if (trigger.empty()) {
            EXPECT_TRUE(lines.empty()) << modelId;
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{"[Offers] Money box Coins trigger not found: " + trigger}) << modelId;
        }
    }
    // The offers hold the same box object, so changing its type here changes what the next drop
    // finds.
    box->BoxType = MoneyBoxType::Crystals;
    LogRecord log;
    UserMapObjectProduction::MoneyBoxTrigger("CowCorral");
    EXPECT_TRUE(BoxDrops(log).empty()) << "only the coins box takes the pens' drops";
}

TEST_F(UserMapObjectProductionTest, CancellingARunningContractSendsItsSlot)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    EXPECT_FALSE(bakery->RemoveContract(nullptr)) << "nothing runs";
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW + 100);
    ASSERT_TRUE(bakery->RemoveContract(nullptr));
    EXPECT_TRUE(bakery->Slots[0]->IsFree());
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "contrdel");
    EXPECT_EQ(Queued[0]["id"], 1);
    EXPECT_EQ(Queued[0]["sid"], 1);
}

// The mill works through its slots one after another. Finishing the first saves its remaining 100
// seconds, and the slot behind it moves forward by as much: from NOW + 250 to NOW + 150.
TEST_F(UserMapObjectProductionTest, APremiumSpeedUpMovesTheQueueForward)
{
    auto mill = Building(2, MILL, R"({"c":3})");
    mill->Slots[0]->Update(MakeContract(5, 3600), NOW + 100);
    mill->Slots[1]->Update(MakeContract(5, 3600), NOW + 250);
    Give(CRYSTALS, 1);

    ASSERT_TRUE(mill->SpeedupContract(nullptr, std::nullopt));
    EXPECT_TRUE(mill->Slots[0]->IsReady());
    EXPECT_EQ(mill->Slots[1]->Time, NOW + 150);
    EXPECT_EQ(Held(CRYSTALS), 0);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "contrendforce");
    EXPECT_EQ(Queued[0]["sid"], 1);
    EXPECT_EQ(Queued[0]["c"], 1);
    EXPECT_FALSE(Queued[0].contains("ticket"));

    // A full pump rules out missing charges as the reason for the refusal.
    Pump(5);
    EXPECT_FALSE(mill->SpeedupByBoost(mill->Slots[1].get())) << "only the head of a queue is boosted";
}

TEST_F(UserMapObjectProductionTest, ASpeedUpWithoutThePriceChangesNothing)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    bakery->Slots[0]->Update(MakeContract(5, 3600), NOW + 3600);
    Give(CRYSTALS, 9);
    EXPECT_FALSE(bakery->SpeedupContract(nullptr, std::nullopt));
    EXPECT_TRUE(bakery->Slots[0]->IsRunning());
    EXPECT_EQ(Held(CRYSTALS), 9);
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapObjectProductionTest, ABoostTakesTicketsFirstThenCharges)
{
    struct Case {
        int tickets;
        int chargesUsed;
        bool namesTicket;
    };
    // The bakery's boost needs three tickets or charges.
    for (const Case& c : std::vector<Case>{{2, 1, true}, {0, 3, false}, {5, 0, true}}) {
        Queued.clear();
        auto bakery = Building(1, BAKERY, R"({"c":2})");
        auto pump = Pump(5);
        // Brings the tickets to zero first, so that the amount given next is exactly the number of
        // the case.
        Items().RemoveItems(*Game::Static->Items->Get(PUMP_TICKET), Held(PUMP_TICKET), 1);
        Give(PUMP_TICKET, c.tickets);
        bakery->Slots[0]->Update(MakeContract(5, 300), NOW + 100);

        ASSERT_TRUE(bakery->SpeedupByBoost(nullptr)) << c.tickets;
        EXPECT_TRUE(bakery->Slots[0]->IsReady());
        EXPECT_EQ(Held(PUMP_TICKET), c.tickets - std::min(c.tickets, 3)) << c.tickets;
        EXPECT_EQ(pump->CurrentCount(), 5 - c.chargesUsed) << c.tickets;
        ASSERT_EQ(Queued.size(), 1U);
        EXPECT_EQ(Queued[0]["action"], "contrspeedup");
        EXPECT_EQ(Queued[0].contains("ticket"), c.namesTicket) << c.tickets;
        EXPECT_FALSE(Queued[0].contains("tutor"));
    }
}

// One ticket and one charge make 2 of the 3 needed. Both must still be there afterwards, so the
// total is checked before anything is taken.
TEST_F(UserMapObjectProductionTest, ABoostShortOfChargesIsRefused)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    auto pump = Pump(1);
    Give(PUMP_TICKET, 1);
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW + 100);
    EXPECT_FALSE(bakery->SpeedupByBoost(nullptr));
    EXPECT_TRUE(bakery->Slots[0]->IsRunning());
    EXPECT_EQ(Held(PUMP_TICKET), 1);
    EXPECT_EQ(pump->CurrentCount(), 1);
    EXPECT_TRUE(Queued.empty());
}

// Workers 1 and 2 of the bakery need the workers house at levels 1 and 2.
TEST_F(UserMapObjectProductionTest, TheWorkersRuleAsksForTheHouseLevelOfTheBuildingsWorker)
{
    struct Case {
        const char* name;
        bool playerHasWorkers;
        bool withWorkersData;
        int houseEntity;
        int houseLevel; // 0: no house on the map
        const char* record;
        bool runs;
    };
    // The first three rows lift the rule: a player without workers, a building that skips it, an
    // entity without workers data. After that the house must exist and reach the level listed for
    // the building's worker. A record without "n" means worker 1; worker 3 is not in the data and
    // is refused whatever the house level.
    const std::vector<Case> cases = {
        {"a player without workers", false, true, HOUSE, 0, R"({"c":2,"n":2})", true},
        {"the building skips the rule", true, true, HOUSE, 0, R"({"c":2,"n":2,"sw":1})", true},
        {"an entity without workers", true, false, HOUSE, 0, R"({"c":2,"n":2})", true},
        {"a house entity the catalogue lacks", true, true, 999, 2, R"({"c":2,"n":2})", false},
        {"no workers house on the map", true, true, HOUSE, 0, R"({"c":2})", false},
        {"worker 2 and the house at level 1", true, true, HOUSE, 1, R"({"c":2,"n":2})", false},
        {"worker 2 and the house at level 2", true, true, HOUSE, 2, R"({"c":2,"n":2})", true},
        {"worker 1 and the house at level 1", true, true, HOUSE, 1, R"({"c":2})", true},
        {"a worker the data does not list", true, true, HOUSE, 2, R"({"c":2,"n":3})", false},
    };
    // This is the catalogue's own entity, shared by each bakery made here. Its workers data is
    // therefore set anew for each case and removed at the end.
    auto entity = std::dynamic_pointer_cast<EntityProduction>(Game::Static->Entities->Get(BAKERY));
    ASSERT_NE(entity, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::User->Update(engine::json::FromText<ServerUser>(
            std::string(R"({"info":{"uid":"me","workers":)") + (c.playerHasWorkers ? "1" : "0") + "}}")
                               .value_or(ServerUser{}));
        entity->WorkersData = nullptr;
        if (c.withWorkersData) {
            entity->WorkersData = std::make_shared<EntityWorkersData>(
                engine::json::Value::parse(R"({"house":)" + std::to_string(c.houseEntity)
                    + R"(,"n":2,"data":{"1":{"need_level":1},"2":{"need_level":2}}})"),
                entity);
            // The house is named by its id in the data and is looked up by this call, so it must
            // come before the rule is asked.
            entity->WorkersData->UpdateHouse();
        }
        std::string rows = "[1,200]";
        std::string objects = std::string(R"("1":)") + c.record;
        // A house level of 0 leaves the house out of both the rows and the objects, so the farm
        // has none.
        if (c.houseLevel > 0) {
            rows += ",[30,120]";
            objects += R"(,"30":{"l":)" + std::to_string(c.houseLevel) + "}";
        }
        ServerUserMap map = MapRecord(R"({"map":[)" + rows + R"(],"objects":{)" + objects + "}}");
        Farm().Update(&map);
        auto bakery = std::dynamic_pointer_cast<UserMapObjectProduction>(Farm()[1]);
        ASSERT_NE(bakery, nullptr);
        EXPECT_EQ(bakery->CanRunContractByWorkers(), c.runs);
        Give(MILK, 1);
        auto contract = MakeContract(5, 300, std::nullopt);
        // The milk is on hand in each case, so a refused run can only be due to the workers rule.
        contract->InItems = {ItemCount(MILK, 1)};
        Queued.clear();
        EXPECT_EQ(bakery->RunContract(contract, nullptr), c.runs);
        EXPECT_EQ(Queued.size(), c.runs ? 1U : 0U);
        // Frees the slots so that a contract started in this case does not carry over into the
        // next.
        for (const auto& slot : bakery->Slots) {
            slot->Update(nullptr, 0);
        }
        // The negated ids take the bakery and the house off the map. Without this step the case
        // with no house would still find the level 2 house of the case before it and run.
        ServerUserMap cleared = MapRecord(R"({"map":[[-1,200],[-30,120]]})");
        Farm().Update(&cleared);
    }
    entity->WorkersData = nullptr;
}

// Two more bakeries stand on the farm, and the next slot costs 30 coins. The list to show holds
// the two slots owned plus an empty place for the one on sale.
TEST_F(UserMapObjectProductionTest, EachFurtherBuildingMakesSlotsDearer)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    Building(3, BAKERY);
    Building(4, BAKERY);
    auto price = bakery->GetNextSlotPrice();
    ASSERT_TRUE(price);
    EXPECT_EQ(price->ItemId, COINS);
    EXPECT_EQ(price->Count, 30);
    EXPECT_EQ(Ids(bakery->GetSlotsToShow()), (std::vector<int>{1, 2, 0}));

    Give(COINS, 30);
    UserMapObjectProduction::SlotPtr bought;
    ASSERT_TRUE(bakery->BuySlot(bought));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->Id, 3);
    EXPECT_EQ(Held(COINS), 0);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "objaddslot");
    EXPECT_EQ(Queued[0]["k"], 2);
    EXPECT_FALSE(bakery->GetNextSlotPrice()) << "the level prices no fourth slot";
    // The variable still points to slot 3 from the purchase above. The failed purchase must clear
    // it, or the caller would take the old slot for a new one.
    EXPECT_FALSE(bakery->BuySlot(bought));
    EXPECT_EQ(bought, nullptr);
}

TEST_F(UserMapObjectProductionTest, ASlotTooDearIsNotBought)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    Give(COINS, 19);
    UserMapObjectProduction::SlotPtr bought;
    EXPECT_FALSE(bakery->BuySlot(bought));
    EXPECT_EQ(bakery->Slots.size(), 2U);
    EXPECT_EQ(Held(COINS), 19);
    EXPECT_TRUE(Queued.empty());
}

// A building made without a record has no slots. StartBuild creates the number its level grants,
// with ids counted from 1.
TEST_F(UserMapObjectProductionTest, APlacedBuildingGetsTheSlotsOfItsLevel)
{
    auto bakery = Building(1, BAKERY);
    EXPECT_TRUE(bakery->Slots.empty());
    bakery->StartBuild();
    EXPECT_EQ(Ids(bakery->Slots), (std::vector<int>{1, 2}));
}

TEST_F(UserMapObjectProductionTest, AnOfferFinishesEverythingAndAddsSlots)
{
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW + 100);
    // The first argument is the object the offer was made for and the second the number of slots.
    // This call names object 2, so bakery 1 ignores it.
    bakery->BuySlotsAndSpeedUpByOffer(2, 1);
    EXPECT_EQ(bakery->Slots.size(), 2U) << "another object's offer";
    bakery->BuySlotsAndSpeedUpByOffer(1, 2);
    EXPECT_TRUE(bakery->Slots[0]->IsReady());
    EXPECT_EQ(Ids(bakery->Slots), (std::vector<int>{1, 2, 3, 4}));
    // The offer changes the building locally and queues no command of its own.
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapObjectProductionTest, TheSpeedUpHouseCountsItsCharges)
{
    struct Case {
        std::int64_t fullIn;
        std::int64_t chargeTime;
        int count;
        std::int64_t timeLeft;
    };
    // The missing charges are the time to full divided by the charge time, rounded up: 1500 / 600
    // makes 3, so 2 of 5 are ready, and the next comes in 1500 - 2 * 600 = 300 seconds. A full
    // time that has been reached gives 5 whatever the charge time. With a charge time of 0 nothing
    // can be divided, so the count is 0 and the whole wait is shown; a negative one gives 0 for
    // both.
    const std::vector<Case> cases{
        {1500, 600, 2, 300},
        {-10, 600, 5, 0},
        {0, 600, 5, 0},
        {1500, 0, 0, 1500},
        {-10, 0, 5, 0},
        {1500, -1, 0, 0},
    };
    auto pump = Pump(5);
    for (const Case& c : cases) {
        pump->TimeFull = NOW + c.fullIn;
        pump->OneItemChargeTime = c.chargeTime;
        EXPECT_EQ(pump->CurrentCount(), c.count) << c.fullIn << " " << c.chargeTime;
        EXPECT_EQ(pump->TimeLeft(), c.timeLeft) << c.fullIn << " " << c.chargeTime;
    }
    pump->OneItemChargeTime = 600;
    pump->TimeFull = NOW + 1500;
    Give(PUMP_TICKET, 4);
    EXPECT_EQ(pump->CurrentCountWithItem(), 6) << "two charges and four tickets";
    pump->TimeFull = NOW - 100;
    EXPECT_TRUE(pump->IsFull());
    // The full time lay 100 seconds back. Two charges cost 2 * 600 seconds counted from now,
    // giving NOW + 1200; counted from the old time it would be NOW + 1100 and a part of the wait
    // would be lost.
    pump->RemoveItem(2);
    EXPECT_EQ(pump->TimeFull, NOW + 1200) << "spending starts from now on a full house";
}

// A house at level 1 is locked while the island that gives it is still to be played. A house no
// island gives, one already at level 2, and one whose island is passed or has its completion timer
// running all work.
TEST_F(UserMapObjectProductionTest, AHouseAtItsFirstLevelWorksOnceTheIslandGivingItIsPassedOrFinishing)
{
    struct Case {
        const char* name;
        int islandGives;
        const char* status;
        std::int64_t endsIn;
        int level;
        bool available;
    };
    const std::vector<Case> cases{
        {"no island gives it", 131, UserStoryProgress::STATUS_ACTIVE, 0, 1, true},
        {"its island still to play", 130, UserStoryProgress::STATUS_ACTIVE, 0, 1, false},
        {"its island passed", 130, UserStoryProgress::STATUS_END, 0, 1, true},
        {"its island's completion timer runs", 130, UserStoryProgress::STATUS_ACTIVE, 600, 1, true},
        {"repaired before its island", 130, UserStoryProgress::STATUS_ACTIVE, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chapter 1's islands 101 and 102; the second may give the pump.
        Game::User->UserStories = std::make_shared<UserStories>();
        UserStoryChapters::Section section;
        section[1][1].Id = 101;
        section[1][2].Id = 102;
        // 130 is the entity of the pump, so with 130 the island gives this house; 131 names
        // another and leaves the pump unlocked.
        section[1][2].SpeedupHouse = c.islandGives;
        Game::User->UserStories->Chapters.Update(&section);
        test::SetStoryProgress(*Game::User->UserStories, 101, UserStoryProgress::STATUS_END);
        // An end time of 0 stands for no timer; otherwise it is a moment in the future.
        test::SetStoryProgress(*Game::User->UserStories, 102, c.status, c.endsIn != 0 ? NOW + c.endsIn : 0);
        auto pump = Pump(5);
        pump->SetLevel(pump->Entity->GetLevelById(c.level));
        Items().RemoveItems(*Game::Static->Items->Get(PUMP_TICKET), Held(PUMP_TICKET), 1);
        Give(PUMP_TICKET, 2);

        EXPECT_EQ(pump->IsAvailable(), c.available);
        EXPECT_EQ(pump->CurrentCount(), c.available ? 5 : 0);
        // The lock hides the charges but not the tickets: 5 + 2 = 7 when the house works, 0 + 2 =
        // 2 when it does not.
        EXPECT_EQ(pump->CurrentCountWithItem(), c.available ? 7 : 2) << "the tickets count either way";
        if (c.level == 1) {
            EXPECT_EQ(pump->CanUpgrade(false), c.available) << "the repair waits for the island";
        }
    }
}

TEST_F(UserMapObjectProductionTest, ABoostFromAHouseStillLockedBehindItsIslandIsRefused)
{
    Game::User->UserStories = std::make_shared<UserStories>();
    UserStoryChapters::Section section;
    section[1][1].Id = 101;
    section[1][1].SpeedupHouse = 130;
    Game::User->UserStories->Chapters.Update(&section);
    test::SetStoryProgress(*Game::User->UserStories, 101, UserStoryProgress::STATUS_ACTIVE);
    auto bakery = Building(1, BAKERY, R"({"c":2})");
    // The pump holds 5 charges and the boost needs 3, so only the lock can cause the refusal.
    Pump(5);
    bakery->Slots[0]->Update(MakeContract(5, 300), NOW + 100);

    EXPECT_FALSE(bakery->SpeedupByBoost(nullptr));
    EXPECT_TRUE(bakery->Slots[0]->IsRunning());
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapObjectProductionTest, AContractSentWholeWithTheSlotIsTheSlotsContract)
{
    auto bakery = Building(1, BAKERY,
        R"({"slot":[{"cid":"dyn_5","id":1,"tm":1716300100,
            "data":{"eid":200,"in_it":[{"id":4,"cnt":2}],"dropmain_res":[{"id":1,"cnt":40}],"usecnt":3}}]})");
    const auto contract = std::dynamic_pointer_cast<const DynamicContract>(bakery->Slots[0]->Contract.Value());
    ASSERT_NE(contract, nullptr) << "the player has no dynamic contract of that id: only the slot's own can be it";
    // The slot's text id becomes the contract's id, while the entity, the use count and the result
    // come from the data sent along with it.
    EXPECT_EQ(contract->StringId, "dyn_5");
    EXPECT_EQ(contract->EntityId, 200);
    EXPECT_EQ(contract->UseCount, 3);
    EXPECT_EQ(contract->Result(), ItemCount(COINS, 40));
    EXPECT_GT(bakery->Slots[0]->TimeLeft(), 0);
}

TEST_F(UserMapObjectProductionTest, ARecordWithOnlyTheFullTimeKeepsTheRest)
{
    auto pump = Pump(3);
    ServerSpeedUpEntityData data;
    // The charge count and the charge time are left unset in this record. They must keep the 5 and
    // 600 given by Pump, while the full time moves from NOW + 1200 to NOW.
    data.TimeFull = static_cast<int>(NOW);
    pump->UpdateSpeedUpData(data);
    EXPECT_EQ(pump->MaxCount, 5);
    EXPECT_EQ(pump->OneItemChargeTime, 600);
    EXPECT_EQ(pump->TimeFull, NOW);
}

// Two conditions have to hold together: the setting is on, and some speed-up house serves the
// building. The bakery is asked before and after the setting changes, and the kennel shows that
// the setting alone is not enough. No pump stands on the farm here, so its entity is what counts.
TEST_F(UserMapObjectProductionTest, ThePremiumSpeedUpHidesWhereTheSettingsSayAndAHouseServes)
{
    auto bakery = Building(1, BAKERY);
    auto kennel = Building(2, DOGS);
    EXPECT_FALSE(bakery->NeedHideDiamond()) << "the setting is off";

    Load({{"sett.json", R"({"hide_diamond_speed_up": true})"}});
    EXPECT_TRUE(bakery->NeedHideDiamond()) << "the pump's entity serves the bakery";
    EXPECT_FALSE(kennel->NeedHideDiamond()) << "no speed-up house serves the kennel";
}

} // namespace
