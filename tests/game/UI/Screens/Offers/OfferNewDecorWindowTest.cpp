// The new-decor offer's window: what it shows of the offer's position, and
// that it closes when the offer runs out, at once without a position, after
// a purchase that failed, and by its X without buying.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferNewDecorWindow.h"
#include "User/Offers/UserOfferNewDecor.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the window on an offer whose bank position and end time the constructor sets up, then
// checks its texts and what makes it close. Time comes from Now: GameTime reads it through a
// device clock, and Advance() moves it and marks the time dirty, while Seconds() and Frames() let
// the window run and notice the change. The bank and GameTime are global, so the destructor puts
// both back for the next test. Closing is read from WasClose(), and keeping the offer from
// Removed().
class OfferNewDecorWindowTest : public test::RewardWindowFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int POSITION = 31;

    OfferNewDecorWindowTest()
    {
        GameTime::Reset();
        // The clock captures this and reads Now on each call, so it must not outlive the fixture;
        // the Reset in the destructor sees to that.
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Game::User->Bank = std::make_shared<UserBank>();
        auto position = std::make_shared<UserBankItem>(EGG, 12);
        position->Id = POSITION;
        Game::User->Bank->All[POSITION] = position;
        Offer->BankItem = position;
        Offer->Type = "decor";
        // Three seconds are enough to see both sides of the limit: after Advance(2) one second is
        // left and the window stays, after one more none is left and it closes.
        Offer->TimeEnd = NOW + 3;
    }
    ~OfferNewDecorWindowTest() override
    {
        Game::User->Bank.reset();
        GameTime::Reset();
    }

    void Advance(std::int64_t seconds)
    {
        Now += seconds;
        GameTime::SetDirty();
    }

    std::int64_t Now = NOW;
    std::shared_ptr<UserOfferNewDecor> Offer = std::make_shared<UserOfferNewDecor>(7);
};

TEST_F(OfferNewDecorWindowTest, ItShowsThePositionAndClosesWhenTheOfferRunsOut)
{
    OfferNewDecorWindow* window = OfferNewDecorWindow::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Offer(), Offer.get());
    EXPECT_EQ(window->titleText->GetText(), "offer_new_decor_title");
    EXPECT_EQ(window->countText->GetText(), "x12");
    EXPECT_EQ(window->timerText->GetText(), "00:00:03");
    Advance(2);
    // Moving the clock alone closes nothing; the window needs running time for its next timer
    // call.
    Seconds(0.6f);
    EXPECT_FALSE(window->WasClose());
    Advance(1);
    Seconds(0.6f);
    EXPECT_TRUE(window->WasClose()) << "below one second left";
}

TEST_F(OfferNewDecorWindowTest, AnOfferWithNoTimeOrNoPositionClosesAtOnce)
{
    Offer->TimeEnd = NOW;
    OfferNewDecorWindow* ended = OfferNewDecorWindow::Of(*Windows, Offer);
    ASSERT_NE(ended, nullptr);
    EXPECT_TRUE(ended->WasClose()) << "the first timer call closes it";
    // Lets the first window finish closing before the second one opens.
    Frames(30);

    Offer->TimeEnd = NOW + 100;
    // With 100 seconds left, the missing position is the only reason to close, and the empty timer
    // text shows that the check comes before the timer starts.
    Offer->BankItem = nullptr;
    OfferNewDecorWindow* empty = OfferNewDecorWindow::Of(*Windows, Offer);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->WasClose());
    EXPECT_TRUE(empty->timerText->GetText().empty()) << "no timer started";
}

TEST_F(OfferNewDecorWindowTest, AFailedPurchaseClosesTheWindowAndKeepsTheOffer)
{
    OfferNewDecorWindow* window = OfferNewDecorWindow::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/buyButton");
    EXPECT_TRUE(window->WasClose()) << "there is no store to buy from";
    EXPECT_FALSE(Offer->Removed());
}

TEST_F(OfferNewDecorWindowTest, ItsXClosesItAndKeepsTheOffer)
{
    OfferNewDecorWindow* window = OfferNewDecorWindow::Of(*Windows, Offer);
    ASSERT_NE(window, nullptr);
    Press(*window, "Content/Panel/closeButton");
    EXPECT_TRUE(window->WasClose());
    EXPECT_FALSE(Offer->Removed());
}

} // namespace
