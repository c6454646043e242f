// The demolition man of the "offers-bomber-rock" scenario turned down by a
// player: his offer's icon leaves the HUD's left column as the refusal is
// tapped, before the server has ended the offer, and the refusal reaches the
// server as the offer's close.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/OffersController.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BomberRefusalScriptTest : public ScreenScriptFixture {
protected:
    BomberRefusalScriptTest() : ScreenScriptFixture("bomber-refusal", "offers-bomber-rock") {}
};

TEST_F(BomberRefusalScriptTest, TurningHimDownTakesHisIconAwayAtOnceAndClosesTheOffer)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    const auto bomber = std::dynamic_pointer_cast<UserOfferBomber>(Game::User->Offers->GetById(1462, false));
    ASSERT_NE(bomber, nullptr);
    GameInputScriptView view;
    // Out, then the rock by the delivery gate into the middle.
    ASSERT_TRUE(Play(*host, view,
        "wait 2\npinch 640 360 600 300 1\nwait 1\ndrag 900 300 500 350 0.5\nwait 2\n"
        "tap-object pers_bomber\nwait-ui OfferBomberWindow/Content/Panel/_rejectButton\nwait 1\n"));
    ASSERT_NE(OffersController::GetOfferIcon(bomber.get()), nullptr) << "his offer has its icon in the left column";

    ASSERT_TRUE(Play(*host, view, "tap-ui OfferBomberWindow/Content/Panel/_rejectButton\n"));
    EXPECT_TRUE(bomber->IsRejected);
    EXPECT_EQ(OffersController::GetOfferIcon(bomber.get()), nullptr) << "the icon goes with the refusal";

    ASSERT_TRUE(UntilAnswered([this] { return !Sent("actionrwrs").empty(); }));
    const auto closes = Sent("actionrwrs");
    ASSERT_EQ(closes.size(), 1U);
    EXPECT_EQ(closes.front().value("close", 0), 1) << "the refusal closes the offer";
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    EXPECT_EQ(OffersController::GetOfferIcon(bomber.get()), nullptr) << "no icon comes back";
}

} // namespace
