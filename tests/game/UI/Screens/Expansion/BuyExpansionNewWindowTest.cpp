// The expansion purchase window over the farm scene's expansion: the price it
// shows (a held ticket, or the catalogue's price), its buy button by what the
// player lacks, the purchase that buys the missing rows first and stops at
// the first row that cannot be bought, and the fish-slot variant.

#include "game/UI/Screens/Expansion/ExpansionWindowFixture.h"

#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up a player's holdings, opens the window over the scene's expansion, taps its buy button
// and reads the outcome from the item counts, the land's IsAvailable and the window itself. Hold
// writes the counts the window will judge, so it has to run before Open. All passes of a loop
// share one scene and one player, so each pass sets what it depends on first and ends with
// CloseAll. A closing window may be destroyed while frames run, so checks that follow a purchase
// go through an engine::Handle instead of the raw pointer.
class BuyExpansionNewWindowTest : public test::ExpansionWindowFixture {
protected:
    BuyExpansionNewWindowTest() : ExpansionWindowFixture("Windows/BuyExpansionNewWindow") {}

    // Callers assert the result before using it. The three frames run before any field is read, so
    // the rows and the button are looked at only after the window has had time to come up.
    BuyExpansionNewWindow* Open()
    {
        BuyExpansionNewWindow* window = BuyExpansionNewWindow::Of(*Windows, SceneExpansion());
        Frames(3);
        return window;
    }
};

TEST_F(BuyExpansionNewWindowTest, TheButtonFollowsWhatIsMissingAndBuysOnOneTapOrOnTheConfirmingSecond)
{
    struct Case {
        const char* name;
        std::map<int, int> held;
        std::vector<ItemCount> price;
        bool help;
        std::string text;
        bool icon;
        int taps;
        int expansionsSent;
        bool ticketUsed;
    };
    const std::vector<Case> cases = {
        {"a ticket pays alone", {{TICKET, 1}}, {ItemCount(TICKET, 1)}, false, "Buy", false, 1, 1, true},
        {"only coins missing", {{COINS, 100}, {NAIL, 2}}, {ItemCount(COINS, 500), ItemCount(NAIL, 2)}, true,
            "To the bank", false, 1, 0, false},
        {"one tap does not spend crystals", {{COINS, 600}, {CRYSTALS, 20}}, {ItemCount(COINS, 500), ItemCount(NAIL, 2)},
            true, "buy_for", true, 1, 0, false},
        {"the second tap buys the nails, then the land", {{COINS, 600}, {CRYSTALS, 20}},
            {ItemCount(COINS, 500), ItemCount(NAIL, 2)}, true, "buy_for", true, 2, 1, false},
        {"everything held", {{COINS, 600}, {NAIL, 2}}, {ItemCount(COINS, 500), ItemCount(NAIL, 2)}, true, "Buy", false,
            1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases that buy leave the land open, and an open 1001 makes the window sell the second
        // expansion. Both the player's record and the scene's expansion are put back, or the case
        // after a purchase would see the wrong price.
        Land().IsAvailable = false;
        SceneExpansion().UpdateActive(false);
        // Hold touches only the ids it is given, so everything is zeroed first. Without this the 2
        // nails of "only coins missing" would carry over into the next case, which needs them
        // missing.
        Hold({{TICKET, 0}, {COINS, 0}, {NAIL, 0}, {CRYSTALS, 0}});
        Hold(c.held);
        BuyExpansionNewWindow* window = Open();
        ASSERT_NE(window, nullptr);
        engine::Handle<BuyExpansionNewWindow> handle(window);
        EXPECT_EQ(window->Price(), c.price);
        EXPECT_EQ(window->Items().size(), c.price.size()) << "one row per price item";
        EXPECT_EQ(Shown(window->_helpButton.Get()), c.help);
        EXPECT_FALSE(Shown(window->_rightPanel.Get())) << "no free-expansion offer";
        ButtonTextIcon* button = window->ButtonBuy();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->TextField()->GetText().find(c.text), std::string::npos) << button->TextField()->GetText();
        EXPECT_EQ(Shown(button->Icon()), c.icon);
        // The total covers what crystals can replace: 2 missing nails * 3 = 6. In "only coins
        // missing" it stays 0 although 400 coins are lacking, because that button leads to the
        // bank.
        EXPECT_EQ(window->TotalPrice(), c.icon ? 6 : 0) << "two nails at 3 crystals";
        for (int tap = 0; tap < c.taps; ++tap) {
            Tap(*button);
            Frames(2);
        }
        // IsAvailable is the sign that the purchase went through, so expansionsSent matters here
        // only as zero or more than zero.
        EXPECT_EQ(Land().IsAvailable, c.expansionsSent > 0) << "the purchase started";
        if (c.ticketUsed) {
            EXPECT_EQ(Held(TICKET), 0);
        }
        // An empty handle means the window is already destroyed, which counts as closed just like
        // WasClose.
        EXPECT_EQ(!handle || handle->WasClose(), c.expansionsSent > 0) << "a started purchase closes the window";
        Frames(5);
        CloseAll();
    }
}

TEST_F(BuyExpansionNewWindowTest, ARowThatCannotBeBoughtStopsTheRestAndTheExpansion)
{
    // With 1001 open the window sells the second expansion: an unsold screw, then nails.
    Land().IsAvailable = true;
    // 100 crystals would easily pay for two nails at 3 each, so a purchase that stops here stops
    // because of the screw and not for lack of crystals.
    Hold({{CRYSTALS, 100}});
    BuyExpansionNewWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Price().size(), 2U);
    EXPECT_EQ(window->Price()[0].ItemId, SCREW);
    // Buying for crystals needs a confirming second tap. With a single tap the counts would stay
    // unchanged anyway and the checks below would prove nothing.
    for (int tap = 0; tap < 2; ++tap) {
        Tap(*window->ButtonBuy());
        Frames(2);
    }
    EXPECT_EQ(Held(NAIL), 0) << "the nails after the screw are not bought";
    EXPECT_EQ(Held(CRYSTALS), 100);
    EXPECT_FALSE(Game::User->Maps->Expansions().at(1002)->IsAvailable);
    EXPECT_FALSE(window->WasClose());
}

TEST_F(BuyExpansionNewWindowTest, TheFishSlotIsBoughtThroughItsCallbackWhichKeepsTheWindowOpenOnFailure)
{
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        // The price is held in full, so one tap reaches the callback with no crystal confirmation
        // in between. Set again on each pass, in case the last one spent it.
        Hold({{NAIL, 2}});
        int calls = 0;
        BuyExpansionNewWindow* window = BuyExpansionNewWindow::OfFishSlot(*Windows, {ItemCount(NAIL, 2)}, [&calls, bought] {
            ++calls;
            return bought;
        });
        Frames(3);
        ASSERT_NE(window, nullptr);
        engine::Handle<BuyExpansionNewWindow> handle(window);
        EXPECT_TRUE(Shown(window->_helpButton.Get()));
        EXPECT_FALSE(Shown(window->_nativeAd.Get()));
        Tap(*window->ButtonBuy());
        Frames(2);
        EXPECT_EQ(calls, 1);
        // The callback's answer decides: true closes the window, false leaves it open for CloseAll
        // to remove.
        EXPECT_EQ(!handle || handle->WasClose(), bought);
        CloseAll();
    }
}

} // namespace
