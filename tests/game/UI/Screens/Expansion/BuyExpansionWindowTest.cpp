// The older expansion purchase window: its fixed rows take the price in
// order and hide the rest, its buy button is enabled only while every price
// item is held, a row buys its missing part for crystals or sends the player
// to the bank, and the fish-slot variant closes after its callback.

#include "game/UI/Screens/Expansion/ExpansionWindowFixture.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Expansion/BuyExpansionItem.h"
#include "UI/Screens/Expansion/BuyExpansionWindow.h"

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Checks what the rows and the buy button show for given holdings, then buys through either of
// them. Hold sets the counts, Open builds the window from the expansion's price, and the rows are
// read by index, in the order of the price: coins in row 0, nails in row 1. The window keeps
// following the counts while it is open, so a test may change them and look again a frame later.
// Purchases are judged by the counts left over, the land's IsAvailable and, for the bank, the
// reference stored in the user's Bank.
class BuyExpansionWindowTest : public test::ExpansionWindowFixture {
protected:
    BuyExpansionWindowTest() : ExpansionWindowFixture("Windows/BuyExpansionWindow")
    {
        // The row test clears and reads Bank->curRef, so a bank has to exist. One that is already
        // there is kept.
        if (Game::User->Bank == nullptr) {
            Game::User->Bank = std::make_shared<UserBank>();
        }
    }

    BuyExpansionWindow* Open()
    {
        BuyExpansionWindow* window = BuyExpansionWindow::Of(*Windows, SceneExpansion());
        Frames(3);
        return window;
    }
    // Reads the row's own active flag, so a hidden row is told apart from one whose parent is
    // hidden.
    static bool RowShown(const BuyExpansionItem* row) { return row->GetGameObject().ActiveSelf(); }
};

TEST_F(BuyExpansionWindowTest, TheRowsShowThePriceAndTheButtonIsEnabledOnlyWhileAllOfItIsHeld)
{
    struct Case {
        const char* name;
        std::map<int, int> held;
        std::vector<ItemCount> price;
        std::vector<std::string> counts;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"a ticket pays alone", {{TICKET, 1}}, {ItemCount(TICKET, 1)}, {"1/1"}, true},
        {"nails missing", {{COINS, 600}, {NAIL, 1}}, {ItemCount(COINS, 500), ItemCount(NAIL, 2)}, {"600/500", "1/2"}, false},
        {"everything held", {{COINS, 500}, {NAIL, 2}}, {ItemCount(COINS, 500), ItemCount(NAIL, 2)}, {"500/500", "2/2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ticket has to be cleared too: a held ticket replaces the catalogue's price, so the
        // first case's ticket would otherwise reduce the later ones to a single "1/1" row. Nothing
        // is bought in this test, so the land needs no reset.
        Hold({{TICKET, 0}, {COINS, 0}, {NAIL, 0}, {CRYSTALS, 0}});
        Hold(c.held);
        BuyExpansionWindow* window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->items.size(), 4U) << "the layout's rows";
        // Walks past the end of the price on purpose: with the one-item ticket price row 0 is
        // shown and rows 1 to 3 must be hidden.
        for (std::size_t i = 0; i < window->items.size(); ++i) {
            const BuyExpansionItem* row = window->items[i];
            ASSERT_EQ(RowShown(row), i < c.price.size()) << i;
            if (i < c.price.size()) {
                EXPECT_EQ(row->Need(), c.price[i]);
                EXPECT_EQ(row->count->GetText(), c.counts[i]);
                // Colour, check mark and price all hang on the row's IsActive and must agree: an
                // active row is green and checked with no price, an inactive one is red and
                // unchecked with its price shown.
                EXPECT_EQ(row->count->GetColor(), row->IsActive() ? row->colorGreen : row->colorRed);
                EXPECT_EQ(row->checker->ActiveSelf(), row->IsActive());
                EXPECT_EQ(row->price->ActiveSelf(), !row->IsActive());
            }
        }
        EXPECT_EQ(window->btnBuy->ButtonEnabled(), c.enabled);
        EXPECT_EQ(window->btnBuy->TextField()->GetText(), "Buy");
        CloseAll();
    }
}

TEST_F(BuyExpansionWindowTest, TheButtonFollowsTheCountsAndBuysTheLandOnceEnabled)
{
    Hold({{COINS, 600}, {NAIL, 1}});
    BuyExpansionWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::Handle<BuyExpansionWindow> handle(window);
    EXPECT_FALSE(window->btnBuy->ButtonEnabled());
    // Hold sets a count and does not add to it, so the player now has 2 nails, not 3. The window
    // stays open; one frame is enough for it to notice.
    Hold({{NAIL, 2}});
    Frames(1);
    EXPECT_TRUE(window->btnBuy->ButtonEnabled()) << "the last nail arrived";
    EXPECT_EQ(window->items[1]->count->GetText(), "2/2");
    Tap(*window->btnBuy);
    Frames(2);
    EXPECT_TRUE(Land().IsAvailable);
    // 600 held - 500 paid = 100 coins, and both nails are spent.
    EXPECT_EQ(Held(COINS), 100);
    EXPECT_EQ(Held(NAIL), 0);
    EXPECT_TRUE(!handle || handle->WasClose());
}

TEST_F(BuyExpansionWindowTest, ARowBuysItsMissingPartForCrystalsOrSendsThePlayerToTheBank)
{
    // Two nails cost 6 crystals: 20 covers them, 5 is one short. The coins are held in full, so
    // the nails are the one row left to fill.
    for (const int crystals : {20, 5}) {
        SCOPED_TRACE(crystals);
        Hold({{COINS, 600}, {NAIL, 0}, {CRYSTALS, crystals}});
        // The bank keeps the last reference, so it is emptied before each pass; the pass with
        // enough crystals expects it still empty at the end.
        Game::User->Bank->curRef.clear();
        BuyExpansionWindow* window = Open();
        ASSERT_NE(window, nullptr);
        BuyExpansionItem* nails = window->items[1];
        EXPECT_EQ(nails->Price(), 6) << "two nails at 3 crystals";
        Tap(*nails->buyButton);
        Frames(1);
        EXPECT_EQ(Held(NAIL), 0) << "the first tap only asks to confirm";
        // The second tap acts. With 20 crystals it buys both nails and leaves 14; with 5 it spends
        // nothing and goes to the bank, with a reference that names the missing item.
        Tap(*nails->buyButton);
        Frames(2);
        const bool enough = crystals >= 6;
        EXPECT_EQ(Held(NAIL), enough ? 2 : 0);
        EXPECT_EQ(Held(CRYSTALS), enough ? crystals - 6 : crystals);
        EXPECT_EQ(Game::User->Bank->curRef, enough ? "" : "diamonds_buy_expansion_nail");
        // The filled nail row and the 600 coins complete the price, so the main button becomes
        // enabled without reopening the window.
        EXPECT_EQ(window->btnBuy->ButtonEnabled(), enough);
        CloseAll();
    }
}

TEST_F(BuyExpansionWindowTest, TheFishSlotFillsTheRowsItHasAndClosesAfterItsCallback)
{
    Hold({{NAIL, 2}, {COINS, 100}});
    int calls = 0;
    BuyExpansionWindow* window = BuyExpansionWindow::OfFishSlot(*Windows,
        {ItemCount(NAIL, 2), ItemCount(COINS, 100), ItemCount(NAIL, 1), ItemCount(COINS, 1), ItemCount(NAIL, 3)}, [&calls] {
            ++calls;
            // Answers false to show that the window closes here even so.
            return false;
        });
    Frames(3);
    ASSERT_NE(window, nullptr);
    engine::Handle<BuyExpansionWindow> handle(window);
    for (const BuyExpansionItem* row : window->items) {
        EXPECT_TRUE(RowShown(row));
    }
    EXPECT_EQ(window->items[3]->Need(), ItemCount(COINS, 1)) << "the fifth price item has no row";
    // Each row is compared with the held count by itself: the same 2 nails satisfy row 0, which
    // needs 2, and row 2, which needs 1.
    EXPECT_TRUE(window->btnBuy->ButtonEnabled());
    Tap(*window->btnBuy);
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(!handle || handle->WasClose());
}

} // namespace
