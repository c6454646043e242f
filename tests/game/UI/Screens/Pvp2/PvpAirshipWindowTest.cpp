// The contest airship's loading screen: a plus at full capacity loads nothing,
// the load bar, the send button that needs a load, a minus at zero, and the
// send that carries the rows' load.

#include "game/UI/Screens/Pvp2/PvpRoomFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ItemCountViewWithButton.h"
#include "UI/Screens/Pvp2/PvpAirItem.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Loads the airship through its rows' plus and minus handlers and reads the result from the row
// counts, the window's totals and the load bar. The offer gives the window two orders, eggs in row
// 0 and milk in row 1, and an airship that holds 10. The fixture's server records the requests,
// which shows what a press or a send really asked for.
class PvpAirshipWindowTest : public test::PvpRoomFixture {
protected:
    PvpAirshipWindow& Open()
    {
        PvpAirshipWindow* window = PvpAirshipWindow::Of(*Windows, Game::User->PVP->Offer);
        EXPECT_NE(window, nullptr);
        Frame();
        return *window;
    }
    // Only the sign of step matters: above zero calls onPlus, anything else onMinus. The number of
    // presses comes from times.
    static void Press(PvpAirItem& row, int step, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            step > 0 ? row.airship->onPlus() : row.airship->onMinus();
        }
    }
    // Touchable, and not drawn greyed as a button that does nothing.
    static bool SendEnabled(const PvpAirshipWindow& window)
    {
        // Each call also checks that look and behaviour agree, so a test using this helper covers
        // both. A button without an Image counts as looking enabled.
        const auto* face = window.SendBtn->GetGameObject().GetComponent<engine::Image>();
        const bool looksEnabled = face == nullptr || face->Material() == engine::UiMaterial::Normal;
        EXPECT_EQ(window.SendBtn->Button()->Interactable(), looksEnabled) << "the send button looks as it acts";
        return window.SendBtn->Button()->Interactable();
    }
};

TEST_F(PvpAirshipWindowTest, APlusAtFullCapacityOffersMoreCapacityAndKeepsTheLoad)
{
    PvpAirshipWindow& window = Open();
    PvpAirItem& eggs = *window.ItemsAir[0];
    // Ten eggs fill the airship: 10/10 on the label, 2 left of a stock of 12, and 50 points at 5
    // an egg.
    Press(eggs, +1, 10);
    EXPECT_EQ(window.itemsCount, 10);
    EXPECT_EQ(window.Capasity->GetText(), "10/10");
    EXPECT_EQ(window.progress->SizeDelta(), (engine::Vector2{352, 44})) << "the full bar";
    EXPECT_EQ(window.ItemsUser[0]->Count(), 2) << "the stock less the load";
    EXPECT_EQ(window.ScoreAll->GetText(), "50");

    Press(eggs, +1);
    // Pending work runs first, so that a purchase request sent late would still be counted below.
    Settle();
    EXPECT_EQ(eggs.Count(), 10) << "a full airship takes no more";
    EXPECT_EQ(window.itemsCount, 10);
    EXPECT_EQ(_server.Requests().size(), 0U) << "the capacity is offered, not bought";
}

TEST_F(PvpAirshipWindowTest, TheSendButtonNeedsALoadAndAMinusAtZeroChangesNothing)
{
    PvpAirshipWindow& window = Open();
    PvpAirItem& milk = *window.ItemsAir[1];
    EXPECT_FALSE(SendEnabled(window));
    Press(milk, -1);
    EXPECT_EQ(milk.Count(), 0);
    EXPECT_EQ(window.ScoreAll->GetText(), "0");
    EXPECT_FALSE(SendEnabled(window));
    Press(milk, +1);
    EXPECT_TRUE(SendEnabled(window));
    // One item of ten fills a tenth of the 352 wide bar: 35.2.
    EXPECT_EQ(window.progress->SizeDelta().x, 35.2f);
    Press(milk, -1);
    EXPECT_FALSE(SendEnabled(window));
    // Rows 0 and 1 hold the two orders, so the hidden rows start at 2.
    for (int i = 2; i < PvpAirshipWindow::ROWS; ++i) {
        EXPECT_FALSE(window.ItemsAir[i]->GetGameObject().ActiveSelf()) << "a row without an order stays hidden";
    }
}

TEST_F(PvpAirshipWindowTest, SendingCarriesTheLoadedRowsAndClosesAfterTheAnswer)
{
    PvpAirshipWindow& window = Open();
    // Milk is loaded before eggs on purpose for the check below: the request still lists order 1
    // with 3 first, then order 2 with 2, so goods follow the rows and not the order of presses.
    Press(*window.ItemsAir[1], +1, 2);
    Press(*window.ItemsAir[0], +1, 3);
    // Taken before Send, so the promise covers the whole time from the request to the close.
    const engine::Promise<void> closed = window.ClosePromise();
    window.Send();
    EXPECT_TRUE(closed.IsPending()) << "not before the answer";
    ASSERT_TRUE(RunUntil([&] { return !closed.IsPending(); }, "the send"));
    const engine::json::Value request = SentJson(_server.Requests().back());
    EXPECT_EQ(request["action"], "fairgoodssend");
    // An assert, because the lines below index both entries.
    ASSERT_EQ(request["goods"].size(), 2U);
    EXPECT_EQ(request["goods"][0]["order_id"], 1);
    EXPECT_EQ(request["goods"][0]["cnt"], 3);
    EXPECT_EQ(request["goods"][1]["order_id"], 2);
    EXPECT_EQ(request["goods"][1]["cnt"], 2);
}

} // namespace
