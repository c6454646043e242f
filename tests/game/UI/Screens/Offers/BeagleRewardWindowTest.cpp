// The beagle chest windows: the chest opens when its time runs out, on a
// confirmed payment, and never through a missing advert; the rows follow the
// reward window's scroll rule.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/BeagleIslandRewardWindow.h"
#include "UI/Screens/Offers/BeagleRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindowScrollContainer.h"
#include "User/GameChecks.h"

#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// Drives both chest windows through one shared chest and judges them by what happens to it. The
// time left comes from a callback that reads Left, so a test ends the wait by writing Left and
// then letting time pass. An opening resolves the chest's click promise and puts a fresh one in
// its place, so a test that expects an opening copies the promise before it opens the window.
class BeagleRewardWindowTest : public test::RewardWindowFixture {
protected:
    BeagleRewardWindowTest()
    {
        Game::Checks = std::make_shared<GameChecks>();
        Chest->Reward = {ItemCount(COINS, 100), ItemCount(CRYSTALS, 3)};
        Chest->OpenPrice = ItemCount(CRYSTALS, 20);
        Chest->OpenTimeLeft = [this] { return Left; };
    }
    // Checks is global state, so it is dropped here and does not carry over into the next test.
    ~BeagleRewardWindowTest() override { Game::Checks.reset(); }

    // The x is relative to the button's anchor: 0 is the middle, a negative value lies to the
    // left.
    static float MoneyButtonX(BeagleChestWindow& window)
    {
        return window.btnForMoney->GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }

    std::shared_ptr<BeagleChestWindow::Chest> Chest = std::make_shared<BeagleChestWindow::Chest>();
    std::int64_t Left = 3600;
};

TEST_F(BeagleRewardWindowTest, TheChestOpensWhenItsTimeRunsOut)
{
    engine::Promise<void> clicked = Chest->ClickPromise;
    BeagleRewardWindow* window = BeagleRewardWindow::Of(*Windows, Chest);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->timerText->GetText(), "beagle_open_time_left");
    // Left does not fall by itself, so after these two seconds the window still reads 3600 and
    // must not open the chest.
    Seconds(2);
    EXPECT_TRUE(clicked.IsPending());
    Left = 0;
    Seconds(1.5f);
    EXPECT_TRUE(clicked.IsResolved()) << "counts as opened";
    EXPECT_TRUE(Chest->ClickPromise.IsPending()) << "the chest gets a new click promise";
    EXPECT_FALSE(Chest->IsOpenedByItems);
    EXPECT_EQ(Windows->GetOpenWindow<BeagleRewardWindow>(), nullptr);
}

TEST_F(BeagleRewardWindowTest, PayingOpensOnlyOnAConfirmedPressWithEnoughOfThePrice)
{
    // 30 crystals cover the price of 20, so only the missing confirmation can hold back the first
    // press.
    SetCount(CRYSTALS, 30);
    engine::Promise<void> clicked = Chest->ClickPromise;
    BeagleIslandRewardWindow* window = BeagleIslandRewardWindow::Of(*Windows, Chest);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->btnForMoney->Text(), "20");
    Seconds(1);
    Press(*window, "Content/Panel/btnForMoney");
    EXPECT_TRUE(clicked.IsPending()) << "a single press only arms the button";
    Press(*window, "Content/Panel/btnForMoney");
    EXPECT_TRUE(clicked.IsResolved());
    EXPECT_TRUE(Chest->IsOpenedByItems);
}

TEST_F(BeagleRewardWindowTest, TheAdvertButtonShowsOnlyForAnAdvertPointAndStaysLockedWithoutAnAdvert)
{
    BeagleRewardWindow* plain = BeagleRewardWindow::Of(*Windows, Chest);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(Shown(*plain, "Content/Panel/btnForAd"));
    EXPECT_EQ(MoneyButtonX(*plain), 0.0f) << "the price button alone stands in the middle";
    plain->Close();
    Frames(30);

    Chest->OpenAdvertId = 7;
    // No entity is known under id 999, so it joins the two reward items as a frame: 2 + 1 = 3,
    // with Entities left empty.
    Chest->RewardEntity = {EntityCount(999, 1)};
    BeagleRewardWindow* window = BeagleRewardWindow::Of(*Windows, Chest);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(*window, "Content/Panel/btnForAd"));
    EXPECT_LT(MoneyButtonX(*window), 0.0f) << "beside the advert's button, the price button keeps its side";
    EXPECT_TRUE(window->btnForAd->Locked);
    Press(*window, "Content/Panel/btnForAd");
    EXPECT_TRUE(Chest->ClickPromise.IsPending());
    EXPECT_EQ(window->row->Frames.size(), 3U) << "an unknown entity is shown as an item";
    EXPECT_TRUE(window->row->Entities.empty());
}

} // namespace
