/*
 * Takes production slots through a contract's life: waiting, running, ready, collected or
 * cancelled. Tests set a slot's state by handing Update a contract and an absolute end time near
 * the fixture's NOW, then check what the slot derives from the two. Commands land in Queued and
 * paid items show up through Held, so a refusal is checked by what stays unchanged. The bakery
 * tests look at one slot alone, the mill tests at how slots in a queue depend on each other.
 */
#include "game/User/Map/ProductionFixture.h"

#include "User/Map/Production/UserMapObjectSlot.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class UserMapObjectSlotTest : public test::ProductionFixture {
protected:
    // Each call builds the bakery anew and replaces the member, which keeps the building alive
    // behind the returned reference. Call it once per test, or an earlier reference may dangle.
    UserMapObjectSlot& BakerySlot(int slotId)
    {
        bakery = Building(1, BAKERY, R"({"c":2})");
        return *bakery->GetSlotById(slotId);
    }

    std::shared_ptr<UserMapObjectProduction> bakery;
};

TEST_F(UserMapObjectSlotTest, TimeProgressAndPhaseFollowTheClock)
{
    // Time past is 300 minus the time left, capped at 300 but free to go negative when the start
    // lies ahead. Progress truncates (200/300 gives 66) and stays at least 1 while running,
    // although 1/300 alone would give 0.
    struct Case {
        std::int64_t endsIn;
        std::int64_t past;
        int progress;
        int phase;
        bool running;
    };
    // A 300 s contract; 99/300 is 0.33 in single precision but above 0.33 in double.
    const std::vector<Case> cases{
        {100, 200, 66, 2, true},
        {201, 99, 33, 1, true},
        {202, 98, 32, 0, true},
        {299, 1, 1, 0, true},
        {400, -100, 1, 0, true},
        {0, 300, 100, 3, false},
        {-50, 300, 100, 3, false},
    };
    auto& slot = BakerySlot(1);
    for (const Case& c : cases) {
        slot.Update(MakeContract(5, 300), NOW + c.endsIn);
        EXPECT_EQ(slot.ContractFullTime, 300);
        EXPECT_EQ(slot.TimePast(), c.past) << c.endsIn;
        EXPECT_EQ(slot.GetProgress(), c.progress) << c.endsIn;
        EXPECT_EQ(slot.GetPhase(), c.phase) << c.endsIn;
        EXPECT_EQ(slot.IsRunning(), c.running) << c.endsIn;
        EXPECT_EQ(slot.IsReady(), !c.running) << c.endsIn;
    }
}

TEST_F(UserMapObjectSlotTest, AFreeSlotHasNoProgressAndTheLastPhase)
{
    auto& slot = BakerySlot(1);
    EXPECT_TRUE(slot.IsFree());
    EXPECT_FALSE(slot.IsReady());
    EXPECT_EQ(slot.GetProgress(), 0);
    EXPECT_EQ(slot.GetPhase(), 3);
}

TEST_F(UserMapObjectSlotTest, ASpeedUpCostsTheShareOfTimeLeftRoundedUp)
{
    struct Case {
        std::int64_t endsIn;
        int price;
    };
    auto& slot = BakerySlot(1);
    // The whole 3600 s cost 10, so 1801 s left come to 5.003 and round up to 6, and a single
    // second still costs 1.
    for (const Case& c : std::vector<Case>{{1, 1}, {3600, 10}, {1800, 5}, {1801, 6}}) {
        slot.Update(MakeContract(5, 3600), NOW + c.endsIn);
        EXPECT_EQ(slot.GetMoney2ForSpeedUp(), c.price) << c.endsIn;
    }
    auto unpriced = MakeContract(6, 3600);
    // A missing price must not read as free, so the slot answers with the largest int instead of
    // 0.
    unpriced->SpeedUpPrice.reset();
    slot.Update(unpriced, NOW + 100);
    EXPECT_EQ(slot.GetMoney2ForSpeedUp(), std::numeric_limits<int>::max());
}

TEST_F(UserMapObjectSlotTest, ADropOnStartContractIsFreeNotReadyOnceOver)
{
    auto contract = MakeContract(5, 60);
    // With its result given at the start, the contract leaves nothing to collect, so the slot
    // passes from running straight to free.
    contract->SetStartResult(ItemCount(EGG, 1));
    auto& slot = BakerySlot(1);
    slot.Update(contract, NOW - 1);
    EXPECT_TRUE(slot.IsFree());
    EXPECT_FALSE(slot.IsReady());
    EXPECT_FALSE(bakery->CollectContract(&slot));
    EXPECT_TRUE(Queued.empty());
}

TEST_F(UserMapObjectSlotTest, ASpeedUpEndsTwoSecondsAgo)
{
    auto& slot = BakerySlot(1);
    slot.Update(MakeContract(5, 300), NOW + 100);
    slot.SpeedupContract();
    EXPECT_EQ(slot.Time, NOW - 2);
    // The end lies in the past, yet the time left stops at 0 instead of reading -2.
    EXPECT_EQ(slot.TimeLeft(), 0);
    EXPECT_TRUE(slot.IsReady());
}

TEST_F(UserMapObjectSlotTest, AnInstantRunIsReadyWithItsFullTimeKept)
{
    auto& slot = BakerySlot(2);
    int ran = 0;
    // Summing ids checks slot and count together: no event leaves 0, a duplicate gives 4.
    auto subscription = bakery->RanContractEvent.Subscribe([&ran](UserMapObjectSlot& ranSlot) { ran += ranSlot.Id; });
    slot.RunInstantFakeContract(MakeContract(5, 300), true);
    EXPECT_TRUE(slot.IsReady());
    EXPECT_EQ(slot.ContractFullTime, 300);
    EXPECT_EQ(ran, 2);
    subscription.Dispose();
}

TEST_F(UserMapObjectSlotTest, CollectingPaysTheDropAndCancellingPaysNothing)
{
    auto& slot = BakerySlot(1);
    slot.Update(MakeContract(5, 300), NOW - 1);
    slot.CollectContract();
    EXPECT_EQ(Held(EGG), 2);
    EXPECT_FALSE(slot.HasContract());
    EXPECT_EQ(slot.Time, 0);

    // This contract still has 10 s to run; the egg count stays at the 2 paid by the first one.
    slot.Update(MakeContract(5, 300), NOW + 10);
    slot.RemoveContract();
    EXPECT_EQ(Held(EGG), 2);
    EXPECT_TRUE(slot.IsFree());
}

TEST_F(UserMapObjectSlotTest, AQueueMovesTheEmptiedSlotToItsEnd)
{
    auto mill = Building(2, MILL, R"({"c":3})");
    // Collecting reorders the slots, so the old order is remembered by address, which survives the
    // move while ids do not.
    std::vector<UserMapObjectSlot*> before;
    for (const auto& slot : mill->Slots) {
        before.push_back(slot.get());
    }
    before[0]->Update(MakeContract(5, 100), NOW - 1);
    before[1]->Update(MakeContract(5, 100), NOW + 100);
    before[2]->Update(MakeContract(5, 100), NOW + 200);

    ASSERT_TRUE(mill->CollectContract(before[0]));
    ASSERT_EQ(mill->Slots.size(), 3U);
    EXPECT_EQ(mill->Slots[0].get(), before[1]);
    EXPECT_EQ(mill->Slots[1].get(), before[2]);
    EXPECT_EQ(mill->Slots[2].get(), before[0]);
    // Ids follow position: the collected slot turns from 1 into 3, so the command must take its id
    // before the renumbering.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mill->Slots[static_cast<std::size_t>(i)]->Id, i + 1);
    }
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["obj"]["sid"], 1) << "the command names the slot as it was numbered";
}

TEST_F(UserMapObjectSlotTest, AQueuedRunStartsWhenTheLastRunningSlotEnds)
{
    auto mill = Building(2, MILL, R"({"c":3})");
    mill->Slots[0]->Update(MakeContract(5, 100), NOW + 80);
    mill->Slots[1]->RunContract(MakeContract(5, 100), true);
    // The first slot ends in 80 s and the new run lasts 100 s, hence 180. Its time past is
    // therefore -80, which still shows as progress 1 and phase 0.
    EXPECT_EQ(mill->Slots[1]->Time, NOW + 180);
    EXPECT_EQ(mill->Slots[1]->GetProgress(), 1) << "waiting in the queue";
    EXPECT_EQ(mill->Slots[1]->GetPhase(), 0);
}

} // namespace
