// The piggy bank's help: pages turned by two buttons, each inert at its end,
// the lit mark following the page shown, the offer's title over it, the task
// rows of the second page one under the other with their pictures and each
// task's words clear of its reward, and the energy tutorial marked seen once
// it has started.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Offers/PiggyBankHelpWindow.h"
#include "UI/Screens/Offers/PiggyBankHelpWindowRow.h"
#include "UI/StandInLabel.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferPiggyBankTask.h"
#include "User/UserSettings.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>
#include <nlohmann/json.hpp>

namespace {

// Sets up an energy piggy bank whose fields are written directly. Tests that need tasks or a
// tutorial add them to Offer before calling Open.
class PiggyBankHelpWindowTest : public test::OfferBankPositionsFixture {
protected:
    PiggyBankHelpWindowTest()
    {
        // Settings already made by the base fixture are kept; they are created only when missing.
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        Offer->WindowType = "energy";
        Offer->Type = "pb";
        Offer->TimeEnd = NOW + 3600;
    }

    // Hands back the window from the promise, which must be fulfilled within one frame. Otherwise
    // the result stays null, so each test checks it first.
    PiggyBankHelpWindow* Open()
    {
        PiggyBankHelpWindow* opened = nullptr;
        PiggyBankHelpWindow::Of(*Windows, Offer).Done([&opened](PiggyBankHelpWindow* window) { opened = window; });
        Frame();
        return opened;
    }
    // Reads the material of the image on the button's own object, which is how the tests tell a
    // greyed button from a normal one.
    static engine::UiMaterial Look(const BasicButton& button)
    {
        return button.GetGameObject().GetComponent<engine::Image>()->Material();
    }
    // Pages count from zero, as activeIndex does.
    static bool Shown(const PiggyBankHelpWindow& window, int page)
    {
        return window.pages[static_cast<std::size_t>(page)]->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<UserOfferPiggyBank> Offer = std::make_shared<UserOfferPiggyBank>(91);
};

// ChangePage takes a step, not a page number. From page 0, -1 stays at 0, +1 goes to 1, and
// another +1 stays at 1.
TEST_F(PiggyBankHelpWindowTest, EachPageButtonIsInertAtItsEnd)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pages.size(), 2u);
    EXPECT_FALSE(window->navButtons[0]->Touchable()) << "no page before the first";
    EXPECT_EQ(Look(*window->navButtons[0]), engine::UiMaterial::Grey) << "and it looks off";
    // Called directly, past the inert button, so the limit must hold in ChangePage itself and not
    // only in the button's state.
    window->ChangePage(-1);
    EXPECT_EQ(window->activeIndex, 0);
    window->ChangePage(1);
    EXPECT_EQ(window->activeIndex, 1);
    EXPECT_TRUE(Shown(*window, 1));
    EXPECT_FALSE(Shown(*window, 0));
    EXPECT_FALSE(window->navButtons[1]->Touchable()) << "no page after the last";
    EXPECT_EQ(Look(*window->navButtons[1]), engine::UiMaterial::Grey);
    EXPECT_TRUE(window->navButtons[0]->Touchable());
    // The back button has to lose its grey look again once there is a page to go back to.
    EXPECT_NE(Look(*window->navButtons[0]), engine::UiMaterial::Grey);
    window->ChangePage(1);
    EXPECT_EQ(window->activeIndex, 1);
}

// Compares the marks with each other instead of with a fixed colour, so the palette can change
// without breaking the test.
TEST_F(PiggyBankHelpWindowTest, TheLitMarkFollowsThePageUnderTheOffersTitle)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->titleTMP.Get(), nullptr);
    EXPECT_EQ(window->titleTMP->GetText(), Offer->Title());
    EXPECT_FALSE(window->titleTMP->GetText().empty());
    ASSERT_EQ(window->pageButtons.size(), 2u);
    const auto mark = [window](int page) { return window->pageButtons[static_cast<std::size_t>(page)]->GetColor(); };
    EXPECT_NE(mark(0), mark(1)) << "the first page's mark is lit";
    // Taken by value before the page turns; the second mark must then show this same colour and
    // the first must lose it.
    const engine::Color lit = mark(0);
    window->ChangePage(1);
    EXPECT_EQ(mark(1), lit) << "the second page's mark is lit";
    EXPECT_NE(mark(0), lit);
}

TEST_F(PiggyBankHelpWindowTest, TheTaskRowsStandOneUnderTheOtherEachWithItsPictures)
{
    // The tasks are in place before the window opens. Each is given a plain pointer to the offer,
    // which the fixture keeps alive.
    Offer->Tasks = {UserOfferPiggyBankTask(1, 1, 5, Offer.get()), UserOfferPiggyBankTask(2, 2, 10, Offer.get())};
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    window->ChangePage(1);
    // The second page has only just been shown, so its layout is rebuilt now; the corners read
    // below would otherwise depend on when the layout next runs.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*window->pages[1]);
    const std::vector<PiggyBankHelpWindowRow*> rows =
        window->pages[1]->GetGameObject().GetComponentsInChildren<PiggyBankHelpWindowRow>();
    ASSERT_EQ(rows.size(), 2u);
    // Corners run from the bottom left clockwise: 0 is bottom left, 1 top left, 2 top right.
    const auto top = [](const PiggyBankHelpWindowRow* row) {
        return engine::RectTransform::Ensure(row->GetGameObject()).WorldCorners()[1].y;
    };
    const auto bottom = [](const PiggyBankHelpWindowRow* row) {
        return engine::RectTransform::Ensure(row->GetGameObject()).WorldCorners()[0].y;
    };
    // Heights grow upwards, so the second row's top may touch the first row's bottom but not rise
    // above it.
    EXPECT_LE(top(rows[1]), bottom(rows[0])) << "the second task's row stands below the first";
    for (const PiggyBankHelpWindowRow* row : rows) {
        ASSERT_NE(row->taskImage.Get(), nullptr);
        ASSERT_NE(row->rewardImage.Get(), nullptr);
        EXPECT_TRUE(row->taskImage->GetSprite().has_value()) << "the task's picture shows its stand-in without art";
        EXPECT_TRUE(row->rewardImage->GetSprite().has_value()) << "the reward's picture shows the saved currency";
        ASSERT_NE(row->taskTMP.Get(), nullptr);
        ASSERT_NE(row->rewardTMP.Get(), nullptr);
        const float taskRight = engine::RectTransform::Ensure(row->taskTMP->GetGameObject()).WorldCorners()[2].x;
        const float rewardLeft = engine::RectTransform::Ensure(row->rewardTMP->GetGameObject()).WorldCorners()[0].x;
        EXPECT_LT(taskRight, rewardLeft) << "a long task's words end before its reward's number begins";
    }
}

// Without art the steps' pictures show the picture sign: the step's own words
// on them would read as the page's name.
TEST_F(PiggyBankHelpWindowTest, TheStepsPicturesWithoutArtShowThePictureSign)
{
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    Frames(3);
    ASSERT_NE(window->stepOne.Get(), nullptr);
    // The first step is reached through its object because its image has to be looked up there;
    // the other two handles are images already.
    const engine::Image* first = window->stepOne->GetGameObject().GetComponent<engine::Image>();
    for (const engine::Image* step : std::vector<const engine::Image*>{first, window->stepTwo.Get(), window->stepThree.Get()}) {
        ASSERT_TRUE(step != nullptr && step->GetSprite().has_value());
        const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(step->GetSprite()->PicturePath);
        ASSERT_TRUE(standIn.has_value()) << step->GetGameObject().Name();
        EXPECT_EQ(standIn->Label, StandInLabel::ILLUSTRATION) << step->GetGameObject().Name();
    }
}

TEST_F(PiggyBankHelpWindowTest, TheFirstLookStartsTheEnergyTutorialAndMarksItSeen)
{
    Offer->Update(nlohmann::ordered_json{{"tutor", "energy"}});
    ASSERT_TRUE(Offer->HaveTutor());
    // The flag is cleared first, so finding it set afterwards can only be the work of the opened
    // help.
    Game::User->Settings->SetWasPiggyBankEnergyTutor(false);
    auto* first = Open();
    ASSERT_NE(first, nullptr);
    Frame();
    EXPECT_TRUE(Game::User->Settings->WasPiggyBankEnergyTutor()) << "the tutorial starts once the help is shown";
}

} // namespace
