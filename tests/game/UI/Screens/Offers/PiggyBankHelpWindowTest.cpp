// The piggy bank's help: pages turned by two buttons, each inert at its end,
// and the energy tutorial marked seen once it has started.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/PiggyBankHelpWindow.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/UserSettings.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

namespace {

class PiggyBankHelpWindowTest : public test::OfferBankPositionsFixture {
protected:
    PiggyBankHelpWindowTest()
    {
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        Offer->WindowType = "energy";
        Offer->Type = "pb";
        Offer->TimeEnd = NOW + 3600;
    }

    PiggyBankHelpWindow* Open()
    {
        PiggyBankHelpWindow* opened = nullptr;
        PiggyBankHelpWindow::Of(*Windows, Offer).Done([&opened](PiggyBankHelpWindow* window) { opened = window; });
        Frame();
        return opened;
    }
    static bool Shown(const PiggyBankHelpWindow& window, int page)
    {
        return window.pages[static_cast<std::size_t>(page)]->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<UserOfferPiggyBank> Offer = std::make_shared<UserOfferPiggyBank>(91);
};

TEST_F(PiggyBankHelpWindowTest, EachPageButtonIsInertAtItsEnd)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pages.size(), 2u);
    EXPECT_FALSE(window->navButtons[0]->Touchable()) << "no page before the first";
    window->ChangePage(-1);
    EXPECT_EQ(window->activeIndex, 0);
    window->ChangePage(1);
    EXPECT_EQ(window->activeIndex, 1);
    EXPECT_TRUE(Shown(*window, 1));
    EXPECT_FALSE(Shown(*window, 0));
    EXPECT_FALSE(window->navButtons[1]->Touchable()) << "no page after the last";
    EXPECT_TRUE(window->navButtons[0]->Touchable());
    window->ChangePage(1);
    EXPECT_EQ(window->activeIndex, 1);
}

TEST_F(PiggyBankHelpWindowTest, TheFirstLookStartsTheEnergyTutorialAndMarksItSeen)
{
    Offer->Update(nlohmann::ordered_json{{"tutor", "energy"}});
    ASSERT_TRUE(Offer->HaveTutor());
    Game::User->Settings->SetWasPiggyBankEnergyTutor(false);
    auto* first = Open();
    ASSERT_NE(first, nullptr);
    Frame();
    EXPECT_TRUE(Game::User->Settings->WasPiggyBankEnergyTutor()) << "the tutorial starts once the help is shown";
}

} // namespace
