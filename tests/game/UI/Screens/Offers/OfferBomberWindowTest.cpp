// The bomber's offer window: its buy button accepts with the ticket held or
// the price on hand and nothing else; its reject button rejects; both close
// the window, which runs Cancel.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/Screens/Offers/OfferBomberWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/UserOfferBomber.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class OfferBomberWindowTest : public test::RewardWindowFixture {
protected:
    static constexpr int TICKET = PANDA_1;

    OfferBomberWindowTest()
    {
        Game::Checks = std::make_shared<GameChecks>();
        Offer->Type = "bb";
        Offer->Price = ItemCount(COINS, 50);
        Offer->Ticket = ItemOf(TICKET);
    }
    ~OfferBomberWindowTest() override { Game::Checks.reset(); }

    OfferBomberWindow* Open()
    {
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
        std::vector<std::string> Answers;
    };
    const std::vector<Case> cases = {
        {"price on hand", 50, 0, {"accept", "cancel"}},
        {"ticket held, coins short", 0, 1, {"accept", "cancel"}},
        {"neither", 49, 0, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        SetCount(COINS, item.Coins);
        SetCount(TICKET, item.Tickets);
        Answers.clear();
        OfferBomberWindow* window = Open();
        ASSERT_NE(window, nullptr);
        Press(*window, OfferBomberWindow::BUY_BUTTON);
        EXPECT_EQ(Answers, item.Answers);
        EXPECT_EQ(window->WasClose(), !item.Answers.empty()) << "a refused buy leaves the window open";
        window->Close();
        Frames(30);
    }
}

TEST_F(OfferBomberWindowTest, RejectRejectsAndCloses)
{
    OfferBomberWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Press(*window, OfferBomberWindow::REJECT_BUTTON);
    EXPECT_EQ(Answers, (std::vector<std::string>{"reject", "cancel"}));
    EXPECT_TRUE(window->WasClose());
}

} // namespace
