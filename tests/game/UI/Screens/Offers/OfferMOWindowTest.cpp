// The month offer's window over a scripted server: its two faces, the take
// button that works only while a reward is due and closes the window once
// the answer is in, the take on any close, and the end of the offer.

#include "game/UI/Screens/Offers/OfferClaimWindowFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Offers/OfferMOWindow.h"
#include "User/Offers/UserOfferMonthOffer.h"

#include "engine/core/Unit.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the window through the shared claim fixture. The constructor fills one running offer that
// is not bought yet, Bought() turns it into a bought one whose next reward lies before or after
// the current time, and Open() shows it. A test then queues a server answer, updates the offer or
// moves the clock, lets frames pass, and reads the claim count and whether the window is still
// open. Test and window work on the same Offer object, so an Update made here reaches a window
// that is already open.
constexpr int MONTH_WINDOW_OFFER = 143;

class OfferMOWindowTest : public test::OfferClaimWindowFixture {
protected:
    OfferMOWindowTest()
    {
        Offer->Update(nlohmann::ordered_json{{"type", "mo"}, {"tm", NOW + 3600}});
        Offer->Reward = {ItemCount(COINS, 100), ItemCount(CRYSTALS, 5)};
        Offer->BankItem = Position(31, {{CRYSTALS, 50}});
    }

    // Bought, with the next reward `fromNow` seconds away.
    void Bought(std::int64_t fromNow)
    {
        // Carries only the two purchase keys, so the end time set in the constructor stays. A
        // negative value such as -60 puts the reward a minute in the past, which makes it due.
        Offer->Update(nlohmann::ordered_json{{"Bought", true}, {"rtm", Now + fromNow}});
    }
    OfferMOWindow* Open() { return OfferMOWindow::Of(*Windows, Offer, std::nullopt); }

    std::shared_ptr<UserOfferMonthOffer> Offer = std::make_shared<UserOfferMonthOffer>(MONTH_WINDOW_OFFER);
};

TEST_F(OfferMOWindowTest, BeforeThePurchaseTheWindowSellsTheOfferAndShowsOnlyTheRewardViews)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->_buyButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->_getButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->_noAds->ActiveSelf());
    std::vector<bool> shown;
    for (const auto& view : window->_items) {
        shown.push_back(view->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false})) << "views beyond the two rewards stay hidden";
}

TEST_F(OfferMOWindowTest, TheTakeButtonWorksOnlyWhileARewardIsDueAndClosesAfterTheAnswer)
{
    Bought(60);
    auto* waiting = Open();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->_buyButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(waiting->_getButton->Locked) << "nothing is due for a minute";
    waiting->Close();
    Frames(30);
    EXPECT_EQ(Claims(), 0) << "a close with nothing due takes nothing";

    Bought(-60);
    auto* due = Open();
    ASSERT_NE(due, nullptr);
    EXPECT_FALSE(due->_getButton->Locked);
    // Queued before the click, because the click is what sends the claim.
    Server.Push({200, R"({"responses": [{}]})", false, 500});
    due->OnGetBtnClick();
    Frames(5);
    EXPECT_EQ(Claims(), 1);
    EXPECT_TRUE(IsOpen()) << "the window waits for the answer";
    // The next reward moves a day ahead before the answer is in, so the close that follows finds
    // nothing due and the count stays at one.
    Offer->Update(nlohmann::ordered_json{{"rtm", Now + 86400}});
    Frames(60);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Claims(), 1) << "the close after the answer has nothing more to take";
}

TEST_F(OfferMOWindowTest, TheBackKeyTakesADueReward)
{
    Bought(-60);
    ASSERT_NE(Open(), nullptr);
    Seconds(1);
    Back();
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Claims(), 1);
}

TEST_F(OfferMOWindowTest, AtTheEndTheWindowStaysOnlyWhileARewardIsDue)
{
    Bought(-60);
    ASSERT_NE(Open(), nullptr);
    // Uses up the 3600 seconds the offer was given, while the reward has been due since before the
    // window opened.
    Advance(3600);
    Frames(60);
    EXPECT_TRUE(IsOpen()) << "a reward still due keeps the ended offer's window";

    Offer->Update(nlohmann::ordered_json{{"rtm", Now + 86400}});
    Frames(60);
    EXPECT_FALSE(IsOpen());
}

} // namespace
