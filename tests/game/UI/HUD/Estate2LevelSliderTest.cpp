// The second estate's pass bar over the HUD's own template: cup drops hold it
// above the windows by one key however many fly, a move into the next band
// fills, empties and rises while the text counts up, the shine follows a
// waiting reward, and the present opens the treasury once.

#include "game/UI/HUD/EstateSliderFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"

#include "engine/core/Unit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Estate2LevelSliderTest : public test::EstateSliderFixture {
protected:
    // Thresholds at 10 and 30 cups.
    Estate2LevelSlider& Wake(int cups)
    {
        // Item, thresholds and cup count are in place before the bar wakes, so its first text and
        // fill already come from them.
        Pass().ThresholdItem = ItemOf(CUP);
        Pass().GetOrAdd(0).Count = 10;
        Pass().GetOrAdd(1).Count = 30;
        SetCount(CUP, cups);
        _bar = &WakeBar<Estate2LevelSlider>(&HudContent::Estate2LevelSlider);
        return *_bar;
    }

    std::string Text() const { return Label(_bar->expSliderText); }
    float Fill() const { return _bar->expSlider->Value(); }
    bool OnTop() const { return _bar->GetGameObject().Parent() == Hud->hudTopLayer.Get(); }
    // Both the visible container and the bar's own flag must agree, so a shine that is visible but
    // not running does not count.
    bool Shining() const { return _bar->shineContainer->GetGameObject().ActiveSelf() && _bar->IsShining(); }

private:
    // Null until Wake has run; the helpers above use it unchecked, so a test calls Wake first.
    Estate2LevelSlider* _bar = nullptr;
};

TEST_F(Estate2LevelSliderTest, TwoCupDropsHoldTheDropKeyOnceAndTheFirstChainToEndLetsItGo)
{
    Estate2LevelSlider& bar = Wake(3);
    EXPECT_EQ(Text(), "3/10");
    EXPECT_FALSE(OnTop());

    // The two drops start one second apart. The check at 4.2 seconds falls after the first chain's
    // end and before the second's, and 3 + 2 + 2 cups give the final 7.
    Land(CUP, 2);
    Seconds(1.0f);
    Land(CUP, 2);
    EXPECT_EQ(bar.TopKeys(), (std::vector<std::string>{"drop"}));
    EXPECT_TRUE(OnTop());
    Seconds(3.2f);
    EXPECT_TRUE(bar.TopKeys().empty()) << "the first chain's end lets the one key go";
    EXPECT_FALSE(OnTop()) << "back in the HUD's content while the second chain still runs";
    Seconds(1.2f);
    EXPECT_FALSE(OnTop());
    EXPECT_EQ(Text(), "7/10");
}

TEST_F(Estate2LevelSliderTest, MovingIntoTheNextBandFillsEmptiesAndRisesWhileTheTextCountsUp)
{
    Wake(8);
    // The first reward is marked as taken before the cups land. Otherwise reaching 10 would leave
    // that threshold waiting, and the text would keep showing "/10" and not move on to 30.
    Pass().GetOrAdd(0).Rewarded = true;
    EXPECT_EQ(Text(), "8/10");
    EXPECT_NEAR(Fill(), 0.8f, 1e-4f);

    // The bar is sampled at about 0.3, 0.56 and 1.06 seconds, once in each phase: filling, emptied
    // and settled.
    Land(CUP, 7);
    Seconds(0.3f);
    EXPECT_GT(Fill(), 0.8f) << "the old band fills first";
    const std::string midway = Text();
    Seconds(0.26f);
    EXPECT_LT(Fill(), 0.25f) << "then empties";
    Seconds(0.5f);
    EXPECT_NEAR(Fill(), 0.25f, 1e-3f) << "and rises to 5 of the band's 20";
    EXPECT_EQ(Text(), "15/30");
    EXPECT_NE(midway, "8/30");
    EXPECT_NE(midway, "15/30") << "the number counts up over a second";
}

TEST_F(Estate2LevelSliderTest, TheShineTurnsWhileARewardWaits)
{
    Wake(12);
    EXPECT_TRUE(Shining()) << "10 cups reached, its reward not taken";
    EXPECT_EQ(Text(), "12/10") << "the waiting threshold is shown";
    EstateBattlePassThreshold& first = Pass().GetOrAdd(0);
    // The flag is set before the event is raised, so the bar finds the reward taken when it
    // refreshes and moves on to the threshold at 30.
    first.Rewarded = true;
    Pass().InvokeOnRewardTake(first);
    EXPECT_FALSE(Shining());
    EXPECT_EQ(Text(), "12/30");
}

TEST_F(Estate2LevelSliderTest, ThePresentOpensTheTreasuryWhichHoldsTheBarAboveItAndATapOverItDoesNothing)
{
    Estate2LevelSlider& bar = Wake(3);
    OpenTreasury();  // registers the treasury's template; closed again below
    Windows->CloseAllScreens();
    Seconds(1.0f);
    // With no treasury open at this point, the one found after the tap must come from the present.
    ASSERT_EQ(Windows->GetOpenWindow<EstateTreasuryWindow>(), nullptr);

    bar.presentButton->onClick().OnNext(engine::Unit{});
    Seconds(1.0f);
    auto* treasury = Windows->GetOpenWindow<EstateTreasuryWindow>();
    ASSERT_NE(treasury, nullptr);
    EXPECT_EQ(bar.TopKeys(), (std::vector<std::string>{"treasury"}));
    EXPECT_TRUE(OnTop());

    const std::size_t open = Windows->OpenWindows().size();
    // The cup button is tapped while the treasury is current; comparing the number of windows also
    // reveals a second one opened on top.
    bar.cupButton->onClick().OnNext(engine::Unit{});
    Seconds(1.0f);
    EXPECT_EQ(Windows->OpenWindows().size(), open) << "the treasury is current: nothing opens";

    // Closing the window has to release its key, and with no other key left the bar leaves the top
    // layer.
    treasury->Close();
    Seconds(1.0f);
    EXPECT_TRUE(bar.TopKeys().empty());
    EXPECT_FALSE(OnTop());
}

} // namespace
