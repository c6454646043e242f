// The estate postman's series: each record replaces the last one whole, the
// served slot moves items at once (none taken in the tutorial's series), the
// last order of a series ends it, every command marks the record dirty until
// the server's next one, and the series reward waits for its window.

#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"
#include "game/User/Estate2/Estate2Fixture.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Items/Items.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Applies estate sections to the player's postman model and checks its order, the player's items,
// the queued commands and the number of OnDataUpdated events. Times in the records are set against
// the fixture's fixed clock of 1700000000, which decides whether the postman is present, resting
// or too late. A command marks the order dirty, and the next record brings a fresh order without
// the mark. The reward tests at the end use a different base, because they need a window, adverts
// and frames that advance.
class UserEstate2PostmanOrderTest : public test::Estate2Fixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int MILK = 10;
    static constexpr int CHEESE = 11;
    static constexpr int STAMP = 12;

    UserEstate2PostmanOrderTest()
        : Estate2Fixture(R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "10": {"id": 10, "#id": "Milk"}, "11": {"id": 11, "#id": "Cheese"}, "12": {"id": 12, "#id": "Stamp"}}})")
    {
        _updated = Postman().OnDataUpdated.Subscribe([this] { ++Updates; });
    }

    // The callback captures this, so the subscription is ended here, while Updates still exists.
    ~UserEstate2PostmanOrderTest() override { _updated.Dispose(); }

    static UserEstate2PostmanOrder& Postman() { return *Estate().UserEstate2PostmanOrder; }

    // Order `number` of `needOrders`; slot 0 takes 3 milk for a cheese, slot 1 takes 2 cheese for 5 stamps.
    static void Offer(int number, int needOrders, const std::string& more = "")
    {
        // "tm" lies 1000 seconds before the fixed time, so the postman is there, and "order_etm"
        // 3600 seconds after it, so the series is still running. The text in more is pasted in
        // straight after the number and must therefore begin with a comma.
        Apply(R"({"orders": {"tm": 1699999000, "order_etm": 1700003600, "need_orders": )" + std::to_string(needOrders)
            + R"(, "number": )" + std::to_string(number) + more + R"(, "slots": [
            {"in_items": [{"id": 10, "cnt": 3}], "out_items": [{"id": 11, "cnt": 1}]},
            {"in_items": [{"id": 11, "cnt": 2}], "out_items": [{"id": 12, "cnt": 5}]}]}})");
    }

    int Updates = 0;

private:
    engine::Disposable _updated;
};

TEST_F(UserEstate2PostmanOrderTest, ARecordReplacesTheLastWholeAndAnAbsentOneChangesNothing)
{
    EXPECT_FALSE(Postman().Order);
    // A section for another part of the estate must neither create an order nor raise an update.
    Apply(R"({"restorer": {"tm": 5}})");
    EXPECT_FALSE(Postman().Order) << "no \"orders\"";
    EXPECT_EQ(Updates, 0);

    Offer(2, 5, R"(, "advert_id": 17)");
    ASSERT_TRUE(Postman().Order);
    EXPECT_EQ(Updates, 1);
    ASSERT_TRUE(Postman().Slots);
    EXPECT_EQ(Postman().Slots->size(), 2U);
    // Set by hand, without a command, so that the next record can be seen to drop it.
    Postman().Order->SetDirty();

    // "tm" is 500 seconds ahead, so the postman rests. The advert, deadline and slots are left out
    // and fall back to 0, -1 and nothing instead of keeping the values from the offer.
    Apply(R"({"orders": {"tm": 1700000500, "number": 3}})");
    ASSERT_TRUE(Postman().Order);
    EXPECT_FALSE(Postman().Order->Dirty) << "the mark goes with the old record";
    EXPECT_EQ(Postman().Order->AdvertPoint, 0) << "nothing is merged";
    EXPECT_FALSE(Postman().Order->PostmanAvailable()) << "resting";
    EXPECT_EQ(Postman().Order->LeftOrderTime(), -1);
    EXPECT_FALSE(Postman().Slots);
    EXPECT_TRUE(Postman().GetAllInItems().empty());
    EXPECT_EQ(Updates, 2);

    Apply("{}");
    EXPECT_EQ(Postman().Order->OrderNumber, 3);
}

TEST_F(UserEstate2PostmanOrderTest, ThePlayersRecordBringsTheSectionWithEveryAnswer)
{
    // Goes in through the whole player record, not the estate section alone, to prove that the
    // player's update hands "estate2" on.
    const auto record = engine::json::FromText<ServerUser>(
        R"({"info": {"uid": ")" + Game::User->Uid() + R"("}, "estate2": {"orders": {"number": 4}}})");
    ASSERT_TRUE(record.has_value());
    Game::User->Update(*record);
    ASSERT_TRUE(Postman().Order);
    EXPECT_EQ(Postman().Order->OrderNumber, 4);
}

TEST_F(UserEstate2PostmanOrderTest, TheNeededItemsAreThoseOfAnOrderThatCanBeServedNow)
{
    const Item& milk = *Game::Static->Items->Get(MILK);
    const Item& stamp = *Game::Static->Items->Get(STAMP);
    EXPECT_FALSE(Postman().IsNeedItem(milk)) << "no record";

    Offer(1, 5);
    EXPECT_TRUE(Postman().IsNeedItem(milk));
    EXPECT_FALSE(Postman().IsNeedItem(stamp)) << "given, not asked for";
    // Inputs are listed slot by slot with nothing netted off: slot 1 still asks for 2 cheese,
    // although slot 0 would give one.
    EXPECT_EQ(Postman().GetAllInItems(), (std::vector<ItemCount>{ItemCount(MILK, 3), ItemCount(CHEESE, 2)}));

    Apply(R"({"orders": {"tm": 1700000500, "slots": [{"in_items": [{"id": 10, "cnt": 3}]}]}})");
    EXPECT_FALSE(Postman().IsNeedItem(milk)) << "the postman rests";
    // The deadline is one second before the fixed time, which is enough for the series to count as
    // failed.
    Apply(R"({"orders": {"order_etm": 1699999999, "slots": [{"in_items": [{"id": 10, "cnt": 3}]}]}})");
    EXPECT_FALSE(Postman().IsNeedItem(milk)) << "the series has failed";
    EXPECT_EQ(Postman().GetAllInItems(), std::vector<ItemCount>{ItemCount(MILK, 3)}) << "listed all the same";
}

TEST_F(UserEstate2PostmanOrderTest, ServingASlotMovesItsItemsAndTheLastOrderEndsTheSeries)
{
    struct Case {
        int Number;
        bool IsTutor;
        int MilkLeft;
        bool Ends;
    };
    // Order 4 of 5 takes 3 of the 4 milk and the series goes on; order 5 of 5 takes the same and
    // ends it. The tutorial case leaves all 4 milk but still gives the cheese.
    for (const Case& c : {Case{4, false, 1, false}, Case{5, false, 1, true}, Case{1, true, 4, false}}) {
        Queued.clear();
        Hold({{MILK, 4}, {CHEESE, 0}});
        Offer(c.Number, 5);
        // Read after Offer, because the record raises an update of its own and only the one from
        // SellOrder is to be counted.
        const int before = Updates;

        Postman().SellOrder(0, c.IsTutor);
        EXPECT_EQ(Held(MILK), c.MilkLeft) << "order " << c.Number;
        EXPECT_EQ(Held(CHEESE), 1) << "order " << c.Number;
        EXPECT_EQ(Postman().Order->IsEnd, c.Ends) << "order " << c.Number;
        EXPECT_EQ(Postman().Order->NeedShowTakeReward(), c.Ends);
        EXPECT_TRUE(Postman().Order->Dirty);
        EXPECT_EQ(Updates, before + 1);
        ASSERT_EQ(Queued.size(), 1U);
        EXPECT_EQ(Queued[0]["action"], "estate2_order_end");
        EXPECT_EQ(Queued[0]["slot_id"], 0);
    }
}

TEST_F(UserEstate2PostmanOrderTest, AnUnknownSlotIsNotServed)
{
    Hold({{MILK, 4}});
    // No record has come yet, so this call has no order to work on and must do nothing.
    Postman().SellOrder(0, false);
    Offer(1, 5);
    const int before = Updates;
    // The offer has slots 0 and 1, so 2 is the first index past the end, and -1 tries the other
    // side.
    Postman().SellOrder(2, false);
    Postman().SellOrder(-1, false);
    EXPECT_TRUE(Queued.empty());
    EXPECT_FALSE(Postman().Order->Dirty);
    EXPECT_EQ(Held(MILK), 4);
    EXPECT_EQ(Updates, before);
}

TEST_F(UserEstate2PostmanOrderTest, TheSpeedUpIsPaidFirstAndAShortfallSendsNothing)
{
    Apply(R"({"orders": {"tm": 1700000500, "global_speed_up": [{"id": 2, "cnt": 30}]}})");
    // 20 crystals do not cover the price of 30: the crystal bank page opens, and the order stays
    // unmarked so that it can be tried again.
    Hold({{CRYSTALS, 20}});
    Postman().SpeedUp(Postman().Order->GlobalSpeedUpPrice()->Count);
    EXPECT_TRUE(Queued.empty());
    EXPECT_FALSE(Postman().Order->Dirty);
    EXPECT_EQ(Held(CRYSTALS), 20);
    EXPECT_EQ(Windows->Banks, std::vector<test::RecordingBankWindows::BankPage>{GameChecksWindows::BankPage::Crystal});

    Hold({{CRYSTALS, 45}});
    const int before = Updates;
    // 45 - 30 leaves 15. The payment is taken locally at once, along with the dirty mark and the
    // command.
    Postman().SpeedUp(30);
    EXPECT_EQ(Held(CRYSTALS), 15);
    EXPECT_TRUE(Postman().Order->Dirty);
    EXPECT_EQ(Updates, before + 1);
    ASSERT_EQ(Queued.size(), 1U);
    EXPECT_EQ(Queued[0]["action"], "estate2_order_global_speedup");
    EXPECT_EQ(Queued[0]["global_speed_up"], 30);
}

TEST_F(UserEstate2PostmanOrderTest, GivingUpAndRestartingAreSentAndChangeNoItems)
{
    Hold({{MILK, 4}});
    Apply(R"({"orders": {"order_etm": 1699999999, "number": 2, "need_orders": 5}})");
    ASSERT_TRUE(Postman().Order->OrderFailed());
    Postman().CancelRequest();
    EXPECT_TRUE(Postman().Order->Dirty);
    // The same record again clears the mark left by CancelRequest, so the next check shows the one
    // made by Restart.
    Apply(R"({"orders": {"order_etm": 1699999999, "number": 2, "need_orders": 5}})");
    Postman().Restart();
    EXPECT_TRUE(Postman().Order->Dirty);
    EXPECT_EQ(Held(MILK), 4);
    // Two records and two commands raise one update each.
    EXPECT_EQ(Updates, 4);
    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[0]["action"], "estate2_order_cancel");
    EXPECT_EQ(Queued[1]["action"], "estate2_order_restart");
}

// The series reward of 30 coins, with advert point 14 on offer in its window.
class UserEstate2PostmanRewardTest : public test::AdvertFixture {
protected:
    static constexpr int ADVERT_POINT = 14;

    UserEstate2PostmanRewardTest() : AdvertFixture(std::make_unique<test::ScriptedAdverts>(), true)
    {
        // Held aside and put back after the load, so that the base fixture's settings stay in
        // place whatever loading an items-only catalogue does to them.
        const auto settings = Game::Static->Settings;
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}})"}}));
        Game::Static->Settings = settings;
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        UseNetwork();
        ReadyPoint(ADVERT_POINT);
        const auto record = engine::json::FromText<ServerEstate2Order>(
            R"({"end": true, "reward": [{"id": 1, "cnt": 30}], "advert_id": 14})");
        Postman.Update(&*record);
        Frames(5);
    }

    static int Coins() { return Game::User->Items->Get(1, 1); }

    // A model of its own, not the one inside Game::User. The constructor feeds it a finished
    // series directly, so no slot has to be served first.
    UserEstate2PostmanOrder Postman;
};

TEST_F(UserEstate2PostmanRewardTest, TheRewardIsTakenFromItsWindowAndTheCommandWaitsForIt)
{
    // The promise stays pending while the window is open, so a caller can wait for the player to
    // take the reward.
    engine::Promise<bool> taken = Postman.TakeReward();
    Frames(30);
    // With no window controller the pointer is null as well, and the assertion below stops the
    // test before it is used.
    YouGotItemsNewWindow* window = Game::Windows() != nullptr ? Game::Windows()->GetOpenWindow<YouGotItemsNewWindow>() : nullptr;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(taken.IsPending());
    EXPECT_FALSE(WasQueued("estate2_order_reward"));
    EXPECT_EQ(Coins(), 0);

    // The button is looked up by its path in the window's object tree, so renaming or moving one
    // of these nodes breaks the test here.
    engine::GameObject* take = window->GetGameObject().Find("Content/Panel/getRwdBtn");
    ASSERT_NE(take, nullptr);
    // Pushes a click into the button's stream in place of a real tap. The command, the 30 coins
    // and the resolved promise all follow from it.
    take->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(5);
    EXPECT_TRUE(WasQueued("estate2_order_reward"));
    EXPECT_EQ(Coins(), 30);
    EXPECT_TRUE(taken.IsResolved());
}

} // namespace
