// The grill bar: its slots as the server sent them, a known slot kept unless
// a record asks for items, what the player lacks, and a speed-up that ends
// the cooldown at once while completing an order waits for the answer.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBar.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class UserGrillBarTest : public QueryManagerFixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int BURGER = 10;
    static constexpr std::int64_t NOW = 1'700'000'000;

    UserGrillBarTest()
    {
        // Time stands still at NOW, so cooldowns can be compared exactly: a slot with the time
        // 1700000060 has 60 s left however long the test runs.
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"}, "10": {"id": 10, "#id": "Burger", "def_money2": 2}}})"}}));
        Game::User->Init();
        Game::Checks = std::make_shared<GameChecks>(Windows);
        // Commands are noted when they are queued, not when they are sent, so a test can check
        // them without running a frame. The subscription follows Init, so nothing queued by it is
        // counted.
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
        // Slot 1 rests for a minute more; slot 2 asks for 4 burgers.
        Apply(R"({"orders": {"slots": {
            "1": {"icon": "grill_a", "in_items": [{"id": 10, "cnt": 2}], "out_items": [{"id": 1, "cnt": 50}],
                  "tm": 1700000060, "speedup": [{"id": 2, "cnt": 3}]},
            "2": {"icon": "grill_b", "in_items": [{"id": 10, "cnt": 4}], "out_items": [{"id": 1, "cnt": 90}]}}}})");
    }

    // The listener writes into Queued and must be removed while that member still exists. The
    // globals are cleared so that the next test starts without this catalogue and these checks.
    ~UserGrillBarTest() override
    {
        _queued.Dispose();
        Game::Checks.reset();
        Game::Static.reset();
    }

    static UserGrillBar& Bar() { return *Game::User->GrillBar; }
    // Sets the counts rather than adding to them: holding 2 and then 5 crystals means 5.
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }

    // Takes the record as JSON text through the mapper, so a text that cannot be read fails the
    // test here instead of leaving an unchanged bar to be compared.
    static void Apply(const std::string& part)
    {
        auto record = engine::json::FromText<ServerGrillBar>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Bar().Update(&*record);
    }

    std::shared_ptr<test::RecordingBankWindows> Windows = std::make_shared<test::RecordingBankWindows>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

TEST_F(UserGrillBarTest, ARecordWithoutItemsAskedForLeavesAKnownSlotAsItWas)
{
    EXPECT_EQ(Bar().SlotCount(), 2);
    EXPECT_EQ(Bar().GetSlotCooldown(1), 60);
    EXPECT_TRUE(Bar().IsSlotOnCD(1));
    // The cooldown is the slot's time minus now and is not cut off at 0. A missing time counts as
    // 0, which gives minus NOW, so only a positive value means that the slot rests.
    EXPECT_EQ(Bar().GetSlotCooldown(2), -NOW) << "no time: long over";
    EXPECT_FALSE(Bar().IsSlotOnCD(2));
    EXPECT_EQ(Bar().GetSlotIcon(2), "grill_b");
    EXPECT_EQ(Bar().GetOutItems(2), ItemCount(1, 90));
    EXPECT_EQ(Bar().GetSpeedUpPrice(1), ItemCount(CRYSTALS, 3));
    EXPECT_EQ(Bar().GetSpeedUpPrice(2), std::nullopt);

    // Slot 1 has no "in_items", so its new icon and time are both ignored. Slot 2 has them and is
    // replaced as a whole, losing the "out_items" that were not sent again. Slot 3 is unknown and
    // therefore added even without items.
    Apply(R"({"orders": {"slots": {"1": {"icon": "other", "tm": 1700000999},
        "2": {"in_items": [{"id": 10, "cnt": 1}], "tm": 1700000010}, "3": {"icon": "grill_c"}}}})");
    EXPECT_EQ(Bar().GetSlotIcon(1), "grill_a") << "kept, cooldown included";
    EXPECT_EQ(Bar().GetSlotCooldown(1), 60);
    EXPECT_EQ(Bar().GetInItems(2), ItemCount(BURGER, 1)) << "replaced whole";
    EXPECT_EQ(Bar().GetOutItems(2), std::nullopt);
    EXPECT_EQ(Bar().GetSlotIcon(3), "grill_c") << "a new slot is added as it came";
    EXPECT_EQ(Bar().SlotCount(), 3);
}

TEST_F(UserGrillBarTest, TheMissingItemsAndTheirCrystalValue)
{
    struct Case {
        int Held;
        int Missing;
    };
    // Slot 2 asks for 4 burgers: with 0 held 4 are missing, with 3 held 1 is, and with 9 held the
    // result stops at 0 instead of going to -5.
    for (const Case& c : {Case{0, 4}, Case{3, 1}, Case{9, 0}}) {
        Hold({{BURGER, c.Held}});
        EXPECT_EQ(Bar().GetNeedItems(2), ItemCount(BURGER, c.Missing)) << c.Held << " held";
        // The price covers only the missing burgers, not the whole order.
        EXPECT_EQ(Bar().GetSlotAddBuyPrice(2), Game::User->Items->GetTotalMoney2(ItemCount(BURGER, c.Missing)));
    }
    EXPECT_EQ(Bar().GetNeedItems(7), std::nullopt);
}

TEST_F(UserGrillBarTest, ASpeedUpEndsTheCooldownAtOnceAndIsPaidFirst)
{
    // The speed-up costs 3 crystals. With 2 held it is refused, the cooldown stays, and the bank
    // opens on its crystal page.
    Hold({{CRYSTALS, 2}});
    EXPECT_FALSE(Bar().SpeedUpSlot(1));
    EXPECT_TRUE(Bar().IsSlotOnCD(1));
    EXPECT_EQ(Windows->Banks, std::vector<test::RecordingBankWindows::BankPage>{GameChecksWindows::BankPage::Crystal});
    EXPECT_FALSE(Bar().SpeedUpSlot(7)) << "an unknown slot";

    Hold({{CRYSTALS, 5}});
    EXPECT_TRUE(Bar().SpeedUpSlot(1));
    EXPECT_FALSE(Bar().IsSlotOnCD(1)) << "before the answer";
    // The 3 crystals are taken from the 5 at once, without waiting for the server.
    EXPECT_EQ(Game::User->Items->Get(CRYSTALS, 1), 2);
    // Three calls but one command: neither the refused speed-up nor the one for an unknown slot
    // queued anything.
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "grillbar_order_speedup");
    EXPECT_EQ(Queued[0]["slot_id"], 1);
}

TEST_F(UserGrillBarTest, CompletingAnOrderChangesNothingBeforeTheAnswer)
{
    Hold({{BURGER, 4}});
    // The answer is scripted before the call, ready for the request. It sets the burgers to 0 and
    // gives slot 2 its next order, resting for 300 s. That order has "in_items", without which the
    // known slot would be kept as it was.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "items": {"10": 0, "1": 90}, )"
                          R"("grillbar": {"orders": {"slots": {"2": )"
                          R"({"in_items": [{"id": 10, "cnt": 6}], "tm": 1700000300}}}}}}})"});
    engine::Promise<void> done = Bar().RunSlotContract(2);
    // No frame has run since the call, so the answer cannot have been applied yet. The burgers
    // must still be there, unlike the crystals of a speed-up.
    EXPECT_EQ(Game::User->Items->Get(BURGER, 1), 4);
    ASSERT_TRUE(RunUntil([&] { return done.IsResolved(); }));
    EXPECT_EQ(Game::User->Items->Get(BURGER, 1), 0);
    EXPECT_TRUE(Bar().IsSlotOnCD(2));
    // The command is read from the request itself, since the answer was given to what really went
    // out.
    const engine::json::Value sent = SentJson(_server.Requests().at(0));
    EXPECT_EQ(sent["action"], "grillbar_order_end");
    EXPECT_EQ(sent["slot_id"], 2);
}

} // namespace
