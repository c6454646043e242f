/*
 * Runs the energy contract slots of the story area's map through their life: free, running, done
 * and free again. The slots' state is one map from slot to end time, where -1 is free, a time up
 * to now is done and a later one is running. Tests either write that map directly, which raises no
 * event, or go through server records and the start, speed-up and end calls. The fixture records
 * what those calls cause: events in order, queued commands, alarms and bank pages opened.
 */
#include "game/User/Map/ProductionFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Notifications/UserMapAlarms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using test::RecordingBankWindows;

// Three opened slots, as the expedition model would report.
class ThreeSlotContracts : public UserMapEnergyContractsComponent {
protected:
    // Fixes the limit for the tests, so a contract for slot 4 is beyond the opened slots whatever
    // it costs.
    int OpenedSlotsCount() const override { return 3; }
};

// Member order matters here. The component is added to the map and the bank recorder made before
// the constructor body uses them. The two subscriptions are declared last, so they are destroyed
// before the event list their callbacks write to.
class UserMapEnergyContractsComponentTest : public test::ProductionFixture {
protected:
    using BankPage = GameChecksWindows::BankPage;

    UserMapEnergyContractsComponentTest()
    {
        Game::Checks = std::make_shared<GameChecks>(_banks);
        Game::User->UserMapAlarms = std::make_shared<UserMapAlarms>(*Game::User);
        _updates = Contracts.OnUpdate.Subscribe([this] { Events.push_back("update"); });
        _ends = Contracts.OnEndContract.Subscribe([this] { Events.push_back("end"); });
    }

    // A contract of 60 s yielding 5 energy for `shells` shells, 10 crystals to finish, advert point `advert`.
    static EnergyContract MakeEnergyContract(int shells, std::optional<int> advert = std::nullopt)
    {
        // Only the inputs and the advert point vary between tests. Leaving out the advert point
        // gives a contract that cannot be sped up by advert.
        EnergyContract contract;
        contract.Time = 60;
        contract.EnergyCount = 5;
        contract.Speedup = 10;
        contract.SpeedupAdvertId = advert;
        contract.items = std::vector<ItemCount>{ItemCount(SHELL, shells)};
        return contract;
    }

    static std::vector<std::int64_t> Alarms() { return Game::User->UserMapAlarms->GetTimestamps(STORY_AREA); }
    std::vector<BankPage> Banks() const { return _banks->Banks; }

    ThreeSlotContracts& Contracts = (*Game::User->Maps)[STORY_AREA]->AddMapComponent<ThreeSlotContracts>();
    std::vector<std::string> Events;

private:
    std::shared_ptr<RecordingBankWindows> _banks = std::make_shared<RecordingBankWindows>();
    engine::Disposable _updates;
    engine::Disposable _ends;
};

TEST_F(UserMapEnergyContractsComponentTest, SlotQueriesReadFreeRunningAndDoneSlots)
{
    // The times are kept in an ordered map because the order of recording is part of the
    // expectation: slot 3 recorded before slot 1 must give the shells {3, 1}.
    struct Case {
        const char* name;
        engine::json::OrderedMap<std::int32_t, std::int64_t> times;
        bool started, done;
        std::int64_t maxLeft;
        std::vector<int> doneShells;
    };
    const std::vector<Case> cases = {
        {"no slots", {}, false, false, 0, {}},
        {"a free slot is neither started nor done", {{2, -1}}, false, false, 0, {}},
        {"done, free and running", {{1, NOW - 5}, {2, -1}, {3, NOW + 100}}, true, true, 100, {1}},
        {"ending now is done", {{3, NOW}, {1, NOW - 1}}, true, true, 0, {3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each contract costs as many shells as its slot number, so the shell count read back from
        // a done contract tells which slot it came from.
        Contracts.Init({{1, MakeEnergyContract(1)}, {2, MakeEnergyContract(2)}, {3, MakeEnergyContract(3)}});
        Contracts.SlotTimes = c.times;
        EXPECT_EQ(Contracts.IsAnyContractStarted(), c.started);
        EXPECT_EQ(Contracts.IsAnyContractDone(), c.done);
        EXPECT_EQ(Contracts.MaxDoneTimeLeft(), c.maxLeft);
        std::vector<int> shells;
        for (const EnergyContract& contract : Contracts.AllDoneContracts()) {
            shells.push_back((*contract.items)[0].Count);
        }
        EXPECT_EQ(shells, c.doneShells) << "the done slots' contracts, in the order the slots were recorded";
    }
    // A slot that was never recorded reads the same as a free one.
    EXPECT_EQ(Contracts.GetSlotTime(9), -1);
}

TEST_F(UserMapEnergyContractsComponentTest, AContractCanStartOnlyOnAnOpenedFreeSlotWhoseInputsAreHeld)
{
    EXPECT_FALSE(Contracts.IsAnyContractCanStart()) << "no contracts";
    Contracts.Init({{1, MakeEnergyContract(1)}, {2, MakeEnergyContract(5)}, {4, MakeEnergyContract(1)}});
    // Two shells cover the 1 that slot 1 asks but not the 5 of slot 2. Slot 4 would be affordable
    // and has no running time, so only the limit of three opened slots rules it out. Freeing slot
    // 1 is then enough to turn the answer to true.
    Items().AddItems(*Game::Static->Items->Get(SHELL), 2, STORY_AREA);
    Contracts.SlotTimes = {{1, NOW + 10}, {2, -1}};

    EXPECT_FALSE(Contracts.IsAnyContractCanStart()) << "slot 1 runs, slot 2 costs too much, slot 4 is not opened";
    Contracts.SlotTimes[1] = -1;
    EXPECT_TRUE(Contracts.IsAnyContractCanStart());
    EXPECT_TRUE(Banks().empty()) << "asking never opens the bank";
}

TEST_F(UserMapEnergyContractsComponentTest, TheServerSetsSlotTimesAndAdvertsButNeverFreesASlot)
{
    // Slots 3 and 4 start with times of their own, so the record below can show which values it
    // overwrites and which it leaves alone.
    Contracts.SlotTimes = {{3, NOW + 50}, {4, NOW + 70}};
    Contracts.Update(nullptr);
    ServerUserMap none = MapRecord("{}");
    Contracts.Update(&none);
    EXPECT_TRUE(Events.empty()) << "a record without energy slots changes nothing";

    // The three entries cover an end time of 0, no end time at all and an explicit -1. If -1 were
    // stored as it stands, slot 3 would lose its NOW + 50 and become free.
    ServerUserMap record = MapRecord(
        R"({"energy_slots": {"1": {"energy": 0}, "2": {"advert_id": 7}, "3": {"energy": -1}}})");
    Contracts.Update(&record);

    EXPECT_EQ(Contracts.GetSlotTime(1), 0) << "an end time of 0 marks the slot done";
    EXPECT_TRUE(Contracts.IsAnyContractDone());
    EXPECT_EQ(Contracts.GetSlotTime(2), -1) << "an advert alone sets no time";
    EXPECT_EQ(Contracts.Adverts, (std::map<std::int32_t, std::int32_t>{{2, 7}}));
    EXPECT_EQ(Contracts.GetSlotTime(3), NOW + 50) << "-1 reads as absent";
    EXPECT_EQ(Contracts.GetSlotTime(4), NOW + 70) << "a slot missing from the record keeps its time";
    // One record raises one update, however many slots it lists.
    EXPECT_EQ(Events, (std::vector<std::string>{"update"}));

    ServerUserMap advertOnly = MapRecord(R"({"energy_slots": {"5": {"advert_id": 3}}})");
    Contracts.Update(&advertOnly);
    EXPECT_EQ(Events.size(), 2U) << "an advert alone still raises the update";
}

TEST_F(UserMapEnergyContractsComponentTest, StartSpeedUpAndEndMoveTheSlotItsAlarmAndQueueTheirCommands)
{
    // Starting stores the given end time and books an alarm for the same moment.
    Contracts.StartContract(1, NOW + 60);
    EXPECT_EQ(Contracts.GetSlotTime(1), NOW + 60);
    EXPECT_EQ(Alarms(), (std::vector<std::int64_t>{NOW + 60}));

    // Speeding up sets the end time to now and not to -1, so the slot becomes done and still has
    // to be ended. Its alarm moves with it, leaving one alarm and not two.
    Contracts.SpeedUpContract(1, 0, std::nullopt);
    EXPECT_EQ(Contracts.GetSlotTime(1), NOW);
    EXPECT_EQ(Alarms(), (std::vector<std::int64_t>{NOW}));

    // Ending frees the slot, removes its alarm and raises the update before the end event, so a
    // listener to the end event already finds the slot free.
    Contracts.EndContract(1);
    EXPECT_EQ(Contracts.GetSlotTime(1), -1);
    EXPECT_TRUE(Alarms().empty());
    EXPECT_EQ(Events, (std::vector<std::string>{"update", "update", "update", "end"}));

    ASSERT_EQ(Actions(), (std::vector<std::string>{"story_energy_start_contract", "story_energy_speedup_contract",
                             "story_energy_end_contract"}));
    for (const auto& command : Queued) {
        EXPECT_EQ(command["id"], STORY_AREA);
        EXPECT_EQ(command["sid"], 1);
    }
    // The key must be present and hold null, which differs from the advert point below, whose key
    // is left out altogether. The presence check comes first so that a missing key cannot pass for
    // null.
    EXPECT_TRUE(Queued[0].contains("new_gen") && Queued[0]["new_gen"].is_null());
    EXPECT_FALSE(Queued[1].contains("adp_id")) << "a paid speed-up names no advert point";

    // Slot 2 was never recorded. Both calls must leave the queue at three commands and must not
    // create an entry for the slot while looking it up.
    Contracts.EndContract(2);
    Contracts.SpeedUpContract(2, 0, std::nullopt);
    EXPECT_EQ(Queued.size(), 3U) << "a slot without a time entry sends nothing";
    EXPECT_FALSE(Contracts.SlotTimes.contains(2));
}

TEST_F(UserMapEnergyContractsComponentTest, EndingASlotWithoutItsAlarmStillFreesIt)
{
    // The time is written directly and not through StartContract, so no alarm was booked for this
    // slot.
    Contracts.SlotTimes = {{1, NOW - 5}};
    Contracts.EndContract(1);
    EXPECT_EQ(Contracts.GetSlotTime(1), -1);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"story_energy_end_contract"}));
}

TEST_F(UserMapEnergyContractsComponentTest, APaidSpeedUpTakesTheCrystalsOnlyWhenTheyAreEnough)
{
    Contracts.Init({{1, MakeEnergyContract(1)}});
    Contracts.SlotTimes = {{1, NOW + 60}};
    EXPECT_FALSE(Contracts.TrySpeedUpContract(2)) << "no slot";
    // Nine crystals are one short of the price of 10. The refusal must take nothing, queue nothing
    // and leave the end time alone; its one effect is opening the crystal page of the bank.
    Give(CRYSTALS, 9);

    EXPECT_FALSE(Contracts.TrySpeedUpContract(1));
    EXPECT_EQ(Held(CRYSTALS), 9);
    EXPECT_TRUE(Queued.empty());
    EXPECT_EQ(Contracts.GetSlotTime(1), NOW + 60);
    EXPECT_EQ(Banks(), (std::vector<BankPage>{BankPage::Crystal}));

    // This brings the crystals to exactly 10, the lowest amount that pays, and the purchase leaves
    // 0.
    Give(CRYSTALS, 1);
    EXPECT_TRUE(Contracts.TrySpeedUpContract(1));
    EXPECT_EQ(Held(CRYSTALS), 0);
    EXPECT_EQ(Contracts.GetSlotTime(1), NOW);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"story_energy_speedup_contract"}));
}

TEST_F(UserMapEnergyContractsComponentTest, AdvertsAreRefusedWithoutAReadyAdvert)
{
    // Slot 1 lacks an advert point both in its contract and from the server. Slot 2 has 12 in both
    // places, so its refusals can only come from there being no advert to show.
    Contracts.Init({{1, MakeEnergyContract(1)}, {2, MakeEnergyContract(1, 12)}});
    Contracts.SlotTimes = {{1, NOW + 60}, {2, NOW + 60}};
    Contracts.Adverts = {{2, 12}};
    EXPECT_FALSE(Contracts.CheckAd(1)) << "the server gave the slot no advert point";
    EXPECT_FALSE(Contracts.CheckAd(2)) << "this build has no advert partner";
    EXPECT_FALSE(Contracts.TrySpeedUpContractByAd(1)) << "the contract has no speed-up advert";
    EXPECT_FALSE(Contracts.TrySpeedUpContractByAd(2));
    EXPECT_TRUE(Contracts.ShowAd(1).IsRejected());
    EXPECT_EQ(Contracts.GetSlotTime(2), NOW + 60);
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapEnergyContractsComponentTest, CollectingForAnAdvertFreesTheSlotAtOnceAndSendsTheAdvert)
{
    Contracts.SlotTimes = {{1, NOW - 5}};
    AdOptions advert;
    advert.Adp_id = 12;
    advert.Stm = 100;
    // Without a server address the send throws. The slot keeping its time and the silent event
    // list show that sending comes before any change to the slot.
    Game::Network->QueryManager->Server.clear();
    EXPECT_ANY_THROW(Contracts.EndContract(1, advert));
    EXPECT_EQ(Contracts.GetSlotTime(1), NOW - 5) << "a command that cannot be sent leaves the slot running";
    EXPECT_TRUE(Events.empty());
    // Drops whatever the failed attempt queued, so the count of actions below covers the second
    // attempt alone.
    Queued.clear();

    Game::Network->QueryManager->Server = "http://127.0.0.1:9";
    // The test does not wait for an answer, so the freed slot and both events must come from the
    // call itself. The empty handler takes up a failure of the request, which does not matter
    // here.
    Contracts.EndContract(1, advert).Catch([](const std::exception_ptr&) {});

    EXPECT_EQ(Contracts.GetSlotTime(1), -1);
    EXPECT_EQ(Events, (std::vector<std::string>{"update", "end"})) << "raised before the answer";
    ASSERT_EQ(Actions(), (std::vector<std::string>{"story_energy_end_contract"}));
    EXPECT_EQ(Queued[0]["sid"], 1);
    EXPECT_EQ(Queued[0]["adp_id"], 12);
    // The missing entry is reported through the promise and not by a throw, so a caller handles it
    // in the same place as a failed request.
    EXPECT_TRUE(Contracts.EndContract(2, advert).IsRejected()) << "a slot without a time entry";
}

} // namespace
