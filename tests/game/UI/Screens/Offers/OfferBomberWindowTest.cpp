// The bomber's offer window: its buy button accepts with the ticket held on
// one tap, or with the price on hand on a confirmed second tap, and nothing
// else; its reject button rejects; every close runs Cancel; the sale panel
// shows only for the price.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "UI/Screens/Offers/OfferBomberWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferBomber.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace {

// The offer costs 50 coins or one ticket and carries a 30 % sale. Open passes three callbacks that
// only write their names to Answers, so each test checks which of them ran and in what order. What
// the player holds is set through SetCount before the window opens.
class OfferBomberWindowTest : public test::RewardWindowFixture {
protected:
    static constexpr int TICKET = PANDA_1;

    OfferBomberWindowTest()
    {
        Game::Checks = std::make_shared<GameChecks>();
        Offer->Update(nlohmann::ordered_json{{"tm", GameTime::Now() + 3600}});
        Offer->Type = "bb";
        Offer->Price = ItemCount(COINS, 50);
        Offer->Ticket = ItemOf(TICKET);
        Offer->Sale = 30;
    }
    static constexpr const char* SALE_PANEL = "Content/Panel/_salePanel";
    ~OfferBomberWindowTest() override { Game::Checks.reset(); }

    OfferBomberWindow* Open()
    {
        // The callbacks are told apart by position: accept, cancel, reject. Swapping two would
        // change what the names in Answers mean.
        return OfferBomberWindow::Of(Windows, Offer,
            {[this] { Answers.push_back("accept"); }, [this] { Answers.push_back("cancel"); },
                [this] { Answers.push_back("reject"); }});
    }

    std::shared_ptr<UserOfferBomber> Offer = std::make_shared<UserOfferBomber>(501);
    std::vector<std::string> Answers;
};

TEST_F(OfferBomberWindowTest, BuyAcceptsOnlyWithTheTicketOrThePriceOnHand)
{
    struct Case {
        const char* Name;
        int Coins;
        int Tickets;
        int Taps;
        std::vector<std::string> Answers;
    };
    // The price is 50, so 50 coins are just enough and 49 are one short. That last case taps twice
    // to show that confirming does not help. Accepting closes the window, which is why "cancel"
    // follows "accept".
    const std::vector<Case> cases = {
        {"price on hand, one tap only asks to confirm", 50, 0, 1, {}},
        {"price on hand, confirmed", 50, 0, 2, {"accept", "cancel"}},
        {"ticket held, coins short: one tap", 0, 1, 1, {"accept", "cancel"}},
        {"neither", 49, 0, 2, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        SetCount(COINS, item.Coins);
        SetCount(TICKET, item.Tickets);
        // Also drops the "cancel" that the previous pass's final close may have added after its
        // check.
        Answers.clear();
        OfferBomberWindow* window = Open();
        ASSERT_NE(window, nullptr);
        for (int tap = 0; tap < item.Taps; ++tap) {
            Press(*window, OfferBomberWindow::BUY_BUTTON);
        }
        EXPECT_EQ(Answers, item.Answers);
        EXPECT_EQ(window->WasClose(), !item.Answers.empty()) << "a refused buy leaves the window open";
        // A held ticket pays in place of the coins, so there is no price for the sale to apply to.
        EXPECT_EQ(Shown(*window, SALE_PANEL), item.Tickets == 0) << "the sale goes with the price";
        window->Close();
        Frames(30);
    }
}

TEST_F(OfferBomberWindowTest, RejectRejectsAndCloses)
{
    OfferBomberWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Press(*window, OfferBomberWindow::REJECT_BUTTON);
    // The rejection is reported first; "cancel" comes from the close that follows it.
    EXPECT_EQ(Answers, (std::vector<std::string>{"reject", "cancel"}));
    EXPECT_TRUE(window->WasClose());
}

TEST_F(OfferBomberWindowTest, TheCloseButtonOnlyCancels)
{
    OfferBomberWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Closing by this button is no rejection, so "cancel" stands alone.
    Press(*window, "Content/Panel/closeButton");
    EXPECT_EQ(Answers, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(window->WasClose());
}

} // namespace
