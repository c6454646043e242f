// The premium pass windows: nothing opens for a pass already bought, the
// discard of the premium thresholds offer takes the free prizes with the
// close flag, its buy button carries no price picture (the premium window
// it opens shows the price), and its pictures name the prizes, never the pass
// nor a free chest of the track.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetThresholdOperation.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumThresholdsWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the two premium windows over a started game and checks when they appear, what a discard
// sends and which pictures they show. The constructor makes pass 7 the current one through a
// static, because the windows are opened by a static call that is handed no pass. Each test opens
// a window, lets a few frames run and then looks it up through the windows controller. Claims
// gathers the threshold requests as they are added, so a test can read what was sent without any
// answer coming back.
class FarmerPassPremiumWindowsTest : public GameStartFixture {
protected:
    FarmerPassPremiumWindowsTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        // The listener sees each operation added to the manager, and the cast lets through only
        // threshold claims, so other traffic does not disturb the counts. The request is copied,
        // so the record does not depend on how long the operation lives.
        _claims = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (const auto* claim = dynamic_cast<const OfferGetThresholdRequest*>(operation->RequestObject())) {
                Claims.push_back(*claim);
            }
        });
        Pass = std::make_shared<UserOfferFarmerPass>(7);
        // Both thresholds need 0 tokens, so they are reached with none held. The first is free and
        // the second is a premium one, which gives the thresholds window a prize to offer.
        Pass->Update(*engine::json::FromText<ServerOfferFarmPass>(R"({"id": 7, "stp": 1, "stage": {"1": {"t": 0}, "2": {"t": 0, "prm": 1}}})"));
        Pass->TimeEnd = GameTime::Now() + 3600;
        // The bank position is what makes the pass sellable: the test of the unbought pass relies
        // on it to get a window.
        Pass->premiumPos = std::make_shared<UserBankItem>(3, "fp");
        UserOfferFarmerPass::CUR_FARMER_PASS = Pass;
    }

    ~FarmerPassPremiumWindowsTest() override
    {
        // The listener captures this and writes into Claims, so it is cut off here, before the
        // members and the base fixture go.
        _claims.Dispose();
        // Statics outlive the fixture, so without this the next test in the process would begin
        // with this pass as the current one.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
    }

    std::shared_ptr<UserOfferFarmerPass> Pass;
    std::vector<OfferGetThresholdRequest> Claims;

private:
    engine::Disposable _claims;
};

TEST_F(FarmerPassPremiumWindowsTest, ABoughtPremiumPassOpensNeitherWindow)
{
    Pass->premiumBought = true;
    bool bought = false;
    // The promise and the callback tell different things: the promise settles when there is
    // nothing more to wait for, the callback runs on a purchase. A refused window must settle the
    // first without calling the second.
    const engine::Promise<void> premium = FarmerPassPremiumWindow::Of([&bought] { bought = true; });
    Frames(3);
    EXPECT_FALSE(premium.IsPending()) << "resolved at once";
    EXPECT_EQ(Windows->GetOpenWindow<FarmerPassPremiumWindow>(), nullptr);
    // The thresholds window reports a refusal in another way, with an empty optional instead of a
    // settled promise.
    EXPECT_FALSE(FarmerPassPremiumThresholdsWindow::Of().has_value());
    EXPECT_FALSE(bought);

    // The same pass without the flag does open the window, which proves that the flag alone held
    // it back above.
    Pass->premiumBought = false;
    const engine::Promise<void> offered = FarmerPassPremiumWindow::Of();
    Frames(3);
    EXPECT_TRUE(offered.IsPending());
    EXPECT_NE(Windows->GetOpenWindow<FarmerPassPremiumWindow>(), nullptr) << "an unbought pass with its bank position is offered";
}

TEST_F(FarmerPassPremiumWindowsTest, DiscardTakesTheFreePrizesAndClosesThePassOnTheServer)
{
    const auto closed = FarmerPassPremiumThresholdsWindow::Of();
    ASSERT_TRUE(closed.has_value());
    Frames(3);
    auto* window = Windows->GetOpenWindow<FarmerPassPremiumThresholdsWindow>();
    ASSERT_NE(window, nullptr);
    window->onDiscard();
    Frames(3);
    // The count is asserted before front() is read, since front() on an empty vector is undefined.
    // Exactly one claim also means the prizes are not asked for twice.
    ASSERT_EQ(Claims.size(), 1U);
    EXPECT_EQ(Claims.front().OfferId, 7);
    EXPECT_EQ(Claims.front().ThresholdId, 0) << "every prize the tokens reach";
    EXPECT_EQ(Claims.front().Close, 1);
    EXPECT_TRUE(closed->IsPending()) << "the window waits for the answer before it closes";
}

TEST_F(FarmerPassPremiumWindowsTest, TheThresholdsBuyButtonShowsNoEmptyPriceSquare)
{
    ASSERT_TRUE(FarmerPassPremiumThresholdsWindow::Of().has_value());
    Frames(3);
    auto* window = Windows->GetOpenWindow<FarmerPassPremiumThresholdsWindow>();
    ASSERT_NE(window, nullptr);
    ButtonTextIcon* buy = window->BtnOk.Get();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Icon(), nullptr);
    // The button's own background image is allowed, so each picture found is compared by address
    // with the button's object instead of expecting an empty list.
    for (const engine::Image* image : buy->GetGameObject().GetComponentsInChildren<engine::Image>(false)) {
        EXPECT_EQ(&image->GetGameObject(), &buy->GetGameObject()) << "a picture on the button: " << image->GetGameObject().Name();
    }
}

TEST_F(FarmerPassPremiumWindowsTest, ThePicturesOfThePremiumPrizesWithoutArtNameThePrizesNotThePass)
{
    ASSERT_TRUE(FarmerPassPremiumThresholdsWindow::Of().has_value());
    Frames(3);
    auto* window = Windows->GetOpenWindow<FarmerPassPremiumThresholdsWindow>();
    ASSERT_NE(window, nullptr);
    // A pass without a season falls back to 0, which makes the title key offer_title_0.
    const int season = Pass->Season != nullptr ? Pass->Season->Id : 0;
    const std::string pass = Utils::Localize("offer_title_" + std::to_string(season));
    ASSERT_EQ(window->Icons.size(), 3u);
    for (const auto& icon : window->Icons) {
        ASSERT_TRUE(icon && icon->GetSprite());
        // The label and the name are read back from the picture path. An empty result fails the
        // test, so it holds only while these icons have no art of their own.
        const auto standIn = engine::SpriteStandIn::FromPath(icon->GetSprite()->PicturePath);
        ASSERT_TRUE(standIn) << icon->GetGameObject().Name();
        EXPECT_NE(standIn->Label, pass);
        EXPECT_NE(standIn->Name, pass);
    }
}

TEST_F(FarmerPassPremiumWindowsTest, ThePicturesOfThePremiumPrizesNeverBorrowTheNameOfAFreeChest)
{
    ASSERT_TRUE(FarmerPassPremiumThresholdsWindow::Of().has_value());
    Frames(3);
    auto* window = Windows->GetOpenWindow<FarmerPassPremiumThresholdsWindow>();
    ASSERT_NE(window, nullptr);
    // The comparison uses localized titles, not keys, because a borrowed name would appear on the
    // picture as shown text.
    const std::string freeChests[] = {Utils::Localize("fp_chest_1_title"), Utils::Localize("fp_chest_3_title")};
    for (const auto& icon : window->Icons) {
        ASSERT_TRUE(icon && icon->GetSprite());
        const auto standIn = engine::SpriteStandIn::FromPath(icon->GetSprite()->PicturePath);
        ASSERT_TRUE(standIn) << icon->GetGameObject().Name();
        for (const std::string& chest : freeChests) {
            EXPECT_NE(standIn->Label, chest) << icon->GetGameObject().Name();
            EXPECT_NE(standIn->Name, chest) << icon->GetGameObject().Name();
        }
    }
}

} // namespace
