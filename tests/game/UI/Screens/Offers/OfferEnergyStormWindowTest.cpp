// The energy storm's notice: the old and the new cost, the percent, its two
// group countdown (hours and minutes from an hour on, minutes and seconds
// below), closing at the end, and the go button that only closes the window
// when no map is on screen.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Offers/OfferEnergyStormWindow.h"
#include "User/Offers/UserOfferEnergyStorm.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class OfferEnergyStormWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferEnergyStormWindowTest()
    {
        Offer->OldEnergy = 10;
        Offer->Multiplier = 0.75f;
        Offer->PercentText = "-25%";
    }

    std::shared_ptr<UserOfferEnergyStorm> Offer = std::make_shared<UserOfferEnergyStorm>(4);
};

TEST_F(OfferEnergyStormWindowTest, ItShowsTheCostsAndCountsDownInTwoGroups)
{
    struct Case {
        std::int64_t left;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{90 * 60, "01:30"}, {59, "00:59"}}) {
        Offer->TimeEnd = Now + c.left;
        auto* window = OfferEnergyStormWindow::Of(*Windows, Offer, std::nullopt);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->_timerText->GetText(), c.shown);
        EXPECT_EQ(window->_oldEnergyText->GetText(), "10");
        EXPECT_EQ(window->_newEnergyText->GetText(), "8") << "rounded up";
        EXPECT_EQ(window->_energyDiscountShadowText->GetText(), "-25%");
        EXPECT_EQ(window->_goButton->Text(), "go_to");
        window->Close();
    }
}

TEST_F(OfferEnergyStormWindowTest, ItClosesAtTheEndAndTheGoButtonClosesItWithoutAMap)
{
    Offer->TimeEnd = Now + 1;
    auto* window = OfferEnergyStormWindow::Of(*Windows, Offer, std::nullopt);
    ASSERT_NE(window, nullptr);
    bool closed = false;
    window->ClosePromise().Done([&closed] { closed = true; });
    Advance(1);
    Seconds(1.0f);
    EXPECT_TRUE(closed);

    Offer->TimeEnd = Now + 100;
    window = OfferEnergyStormWindow::Of(*Windows, Offer, std::nullopt);
    ASSERT_NE(window, nullptr);
    window->_goButton->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(window->WasClose());
}

} // namespace
