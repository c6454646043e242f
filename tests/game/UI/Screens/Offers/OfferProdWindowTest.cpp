// The production offer's window: the bar fills from what the player last saw
// once the window has scaled in; an earned reward is claimed once by any
// close and keeps the window open past the offer's end; a reward of items
// alone shows no hint button for a reward entity, the offer's picture shows
// something without its art, and the description stays clear of the help button.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/OfferProdWindow.h"
#include "User/Offers/UserOfferProd.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the window over one shared offer of ten eggs with a coin reward and reads its widgets as
// simulated time passes. Open writes the last seen and the current progress into the offer,
// creates the window and runs a single frame; Seconds and Advance then move things on. A
// subscription to the query queue counts claims at the moment they are queued, so the tests judge
// a claim without needing a server's answer.
class OfferProdWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferProdWindowTest()
    {
        Offer->TimeEnd = NOW + 3600;
        Offer->Type = "prod";
        Offer->NeedItemCount = ItemCount(EGG, 10);
        Offer->RewardItems = {ItemCount(COINS, 50)};
        Game::Network->QueryManager->Server = "http://127.0.0.1:9/";
        // Counts only operations whose request is a BaseApiRequest with the claim action; for
        // others the cast gives null and they are passed over.
        _watch = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& op) {
            if (const auto* request = dynamic_cast<const BaseApiRequest*>(op->RequestObject())) {
                claims += request->Action == "actionrwrs" ? 1 : 0;
            }
        });
    }
    // The handler writes to claims through this, and the queue belongs to the game-wide Network,
    // so the subscription has to end with the fixture.
    ~OfferProdWindowTest() override { _watch.Dispose(); }

    OfferProdWindow* Open(int last, int progress)
    {
        // Both values go in before the window exists, because its first frame already shows
        // LastProgress: Open(1, 3) starts the bar at 1 and later moves it to 3.
        Offer->LastProgress = last;
        Offer->Progress = progress;
        auto* window = OfferProdWindow::Of(*Windows, Offer, std::nullopt);
        Frame();
        return window;
    }
    static bool Active(const engine::RectTransform* rect) { return rect->GetGameObject().ActiveSelf(); }

    std::shared_ptr<UserOfferProd> Offer = std::make_shared<UserOfferProd>(71);
    int claims = 0;

private:
    engine::Disposable _watch;
};

TEST_F(OfferProdWindowTest, TheBarFillsFromTheLastSeenProgressAfterTheScaleIn)
{
    auto* window = Open(1, 3);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->_progressBar->Value(), 1);
    EXPECT_EQ(window->_progressText->GetText(), "1/10");
    Seconds(2);
    EXPECT_FLOAT_EQ(window->_progressBar->Value(), 3);
    EXPECT_EQ(window->_progressText->GetText(), "3/10");
    EXPECT_TRUE(Active(window->_progressBarGlow.Get()));
    EXPECT_FALSE(Active(window->_progressBarEnd.Get()));
    EXPECT_EQ(Offer->LastProgress, 3) << "the next opening starts from what was shown";
    EXPECT_FALSE(window->_endButton->ButtonEnabled());
    EXPECT_FALSE(Active(window->_rightPanel.Get())) << "no position, no right panel";
}

TEST_F(OfferProdWindowTest, AnEarnedRewardEnablesTheClaimHidesTheCountdownAndOutlivesTheOffer)
{
    auto* window = Open(10, 10);
    ASSERT_NE(window, nullptr);
    Seconds(2);
    EXPECT_TRUE(Active(window->_progressBarEnd.Get()));
    EXPECT_FALSE(Active(window->_progressBarGlow.Get()));
    EXPECT_TRUE(window->_endButton->ButtonEnabled());
    EXPECT_FALSE(Active(window->_timerRect.Get()));
    // TimeEnd lies 3600 seconds after NOW, so a step of 4000 passes the offer's end with the
    // reward still unclaimed.
    Advance(4000);
    Seconds(2);
    EXPECT_FALSE(window->WasClose()) << "an earned reward does not close by time";
    EXPECT_EQ(claims, 0);
}

TEST_F(OfferProdWindowTest, TheBackKeyClaimsAnEarnedRewardOnce)
{
    // The handle turns empty once the window is destroyed, so the checks after Back can ask about
    // it where a raw pointer would dangle.
    const engine::Handle<OfferProdWindow> window(Open(10, 10));
    ASSERT_TRUE(window);
    Seconds(1);
    Back();
    ASSERT_TRUE(!window || window->WasClose());
    // If the closing window is still alive, a second close and a press of the claim button must
    // leave the count at one.
    if (window) {
        window->Close();
        window->OnCompleteClick();
    }
    EXPECT_EQ(claims, 1);
}

TEST_F(OfferProdWindowTest, ARewardWithoutAnEntityShowsNoEntityHintAndTheTextsLeaveTheHelpButtonFree)
{
    auto* window = Open(1, 3);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->_rewardHelpButton.Get(), nullptr);
    EXPECT_FALSE(Active(window->_rewardHelpButton.Get())) << "a hint button with nothing to tell";
    ASSERT_NE(window->_leftImage.Get(), nullptr);
    EXPECT_TRUE(window->_leftImage->GetSprite().has_value()) << "the offer's picture shows its stand-in without art";

    ASSERT_NE(window->_descText.Get(), nullptr);
    ASSERT_NE(window->_helpButton.Get(), nullptr);
    // Corner 2 supplies the description's right edge and corner 0 the help button's left edge,
    // both in world space, so different parents do not matter.
    const float descRight = engine::RectTransform::Ensure(window->_descText->GetGameObject()).WorldCorners()[2].x;
    const float helpLeft = engine::RectTransform::Ensure(window->_helpButton->GetGameObject()).WorldCorners()[0].x;
    EXPECT_LT(descRight, helpLeft) << "a long description must not run under the help button";
}

TEST_F(OfferProdWindowTest, ProgressTextRoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        float value;
        const char* text;
    };
    // 2.5 and 3.5 tell half-to-even from half-up, which would give 3 and 4, and 2.6 tells it from
    // truncation, which would give 2.
    for (const Case& c : {Case{2.5f, "2/10"}, Case{3.5f, "4/10"}, Case{2.6f, "3/10"}, Case{10, "10/10"}}) {
        EXPECT_EQ(OfferProdWindow::ProgressText(c.value, 10), c.text) << c.value;
    }
}

} // namespace
