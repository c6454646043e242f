// The estate order widgets of the HUD: the completion notice's opening, wait
// and fade, the order badge's pop-in, flight and pop-out, and the orders
// button's alarm.

#include "game/UI/HUD/HudFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrders.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudEstateOrderIndicator.h"
#include "UI/HUD/HudEstateOrdersButton.h"
#include "UI/HUD/HudEstateOrdersNotify.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

#include <string>

namespace test {
namespace {

// The cases feed order sections to the player's board, which tells the widgets, and then step time
// to follow the animations. The empty board is put in place before HudInit because the set-up
// already starts the badge and works out the button's alarm from it.
class HudEstateOrdersTest : public HudFixture {
protected:
    HudEstateOrdersTest()
    {
        Game::User->EstateOrders = std::make_shared<UserEstateOrders>();
        Hud->HudInit();
        Frame();
    }

    // The helicopter holds order 21: 10 eggs for 30 score, `progress` of them brought.
    static void ActiveOrder(int progress)
    {
        // The progress is spliced in as the last field, so ActiveOrder(4) ends the text with
        // "order_prg": 4}. Calling it again with a higher number plays the server's next answer
        // for the same order.
        const std::string section = R"({"active_slot": 2, "order_type": 21, "order_cnt": 10, "order_score": 30,
            "order_etm": 1900000000, "order_data": {"type": "use_item", "item": [4]}, "order_prg": )"
            + std::to_string(progress) + "}";
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on with the board unchanged.
        auto record = engine::json::FromText<ServerEstateOrders>(section);
        ASSERT_TRUE(record.has_value());
        // The board tells the active order's watchers itself.
        Game::User->EstateOrders->Update(&*record);
    }

    HudEstateOrdersNotify& Notify() const { return *Hud->Content->estateOrdersNotify; }
    HudEstateOrderIndicator& Indicator() const { return *Hud->Content->estateOrderIndicator; }
    float Inset() const { return Notify().mask->Padding().Left; }
    float Alpha() const { return Notify().canvasGroup->Alpha(); }
    bool NotifyShown() const { return Notify().GetGameObject().ActiveSelf(); }
    // The pop is read on the circle inside the badge, not on the badge's own object.
    float BadgeScale() const { return Indicator().circle->GetGameObject().GetTransform().LocalScale().x; }
};

TEST_F(HudEstateOrdersTest, TheNoticeOpensFromTheCentreHoldsThreeSecondsAndFades)
{
    ASSERT_TRUE(Hud->Content->estateOrdersNotify);
    EXPECT_FALSE(NotifyShown());
    ActiveOrder(4);
    EXPECT_FALSE(NotifyShown()) << "an order that cannot end yet opens nothing";

    // 10 of 10 brought: the order can end now, and the notice opens within this same call, before
    // a frame has passed.
    ActiveOrder(10);
    ASSERT_TRUE(NotifyShown());
    EXPECT_EQ(Label(Notify().count), "30");
    EXPECT_EQ(Label(Notify().desc), Game::User->EstateOrders->ActiveOrder()->Name());
    EXPECT_FLOAT_EQ(Inset(), 260.0f) << "closed to its centre line at first";
    // Counted from the opening, the checks fall at 0.4 s while the strip widens, 0.9 s when it is
    // open, 3.7 s in the hold, 4.4 s in the fade and 5.1 s after it.
    Seconds(0.4f);
    EXPECT_GT(Inset(), 0.0f);
    EXPECT_LT(Inset(), 260.0f);
    Seconds(0.5f);
    EXPECT_NEAR(Inset(), 0.0f, 0.01f);
    Seconds(2.8f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "held for 3 s after opening";
    Seconds(0.7f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.7f);
    EXPECT_FALSE(NotifyShown());
}

TEST_F(HudEstateOrdersTest, ATapWhileOpeningFadesTheNoticeOutAtOnce)
{
    ActiveOrder(10);
    Seconds(0.3f);
    // The tap goes through the button on the notice's object, so the link from the button to the
    // closing is tested as well.
    Notify().GetGameObject().GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    Seconds(0.5f);
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.6f);
    EXPECT_FALSE(NotifyShown());
    // This reaches 5.4 s after the opening, beyond the 5.1 s at which an untouched notice has
    // closed, so a wait or fade left over from the stopped opening would have shown itself.
    Seconds(4.0f);
    EXPECT_FALSE(NotifyShown()) << "the stopped opening schedules no second close or open";
}

TEST_F(HudEstateOrdersTest, TheBadgePopsInCountsWithAFlightAndPopsOutAfterTheEnd)
{
    ASSERT_TRUE(Hud->Content->estateOrderIndicator);
    EXPECT_FALSE(Indicator().GetGameObject().ActiveSelf()) << "no order, no badge";
    // The HUD's set-up started the badge, so the server's order answer alone pops it in.
    ActiveOrder(0);
    ASSERT_TRUE(Indicator().GetGameObject().ActiveSelf());
    EXPECT_EQ(Label(Indicator().countText), "0/10");
    // Near the peak of the pop: the circle grows past its size to about 1.2 and settles at 1 by
    // 0.6 s.
    Seconds(0.3f);
    EXPECT_NEAR(BadgeScale(), 1.2f, 0.05f);
    Seconds(0.3f);
    EXPECT_NEAR(BadgeScale(), 1.0f, 0.01f);

    // The layer can hold lifted counters as well, so the flight is counted as one child more than
    // before.
    const std::size_t layerChildren = Hud->hudTopLayer->Children().size();
    ActiveOrder(4);
    EXPECT_EQ(Hud->hudTopLayer->Children().size(), layerChildren + 1) << "a copy of the picture flies";
    Seconds(0.5f);
    EXPECT_EQ(Label(Indicator().countText), "0/10") << "the count waits for the flight";
    // The flight that began at 4 is still under way. The new progress skips the wait and starts no
    // second copy.
    ActiveOrder(5);
    EXPECT_EQ(Label(Indicator().countText), "5/10") << "a change during a flight is written at once";
    Seconds(0.7f);
    EXPECT_EQ(Hud->hudTopLayer->Children().size(), layerChildren);
    // The first flight has landed by now, 1.2 s after its start, and must not put its older 4/10
    // over the newer 5/10.
    EXPECT_EQ(Label(Indicator().countText), "5/10");

    ActiveOrder(10);
    // Enough for the last flight to land and write 10/10, but too early for the badge to leave;
    // 1.5 s later it is gone.
    Seconds(1.2f);
    EXPECT_EQ(Label(Indicator().countText), "10/10");
    EXPECT_TRUE(Indicator().GetGameObject().ActiveSelf());
    Seconds(1.5f);
    EXPECT_FALSE(Indicator().GetGameObject().ActiveSelf()) << "out a second after the order can end";
}

TEST_F(HudEstateOrdersTest, TheOrdersButtonsAlarmClearsOnATapAndReturnsWithTheNextListChange)
{
    auto* button = Hud->Content->btnEstateHelicopter->GetComponent<HudEstateOrdersButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->alarmIcon);
    EXPECT_TRUE(button->alarmIcon->ActiveSelf()) << "no order, no flight and no wait: a new order can start";
    button->onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(button->alarmIcon->ActiveSelf());
    // The tap hides the mark but does not settle its cause. The event makes the button work the
    // alarm out again, and a new order can still start.
    EventController::TriggerEvent(UserEvents::EstateOrdersUpdated());
    EXPECT_TRUE(button->alarmIcon->ActiveSelf());

    // With flights left no new order can start, so the same event that raised the mark a moment
    // ago now takes it down.
    Game::User->EstateOrders->FlightsLeft = 2;
    EventController::TriggerEvent(UserEvents::EstateOrdersUpdated());
    EXPECT_FALSE(button->alarmIcon->ActiveSelf());
}

} // namespace
} // namespace test
