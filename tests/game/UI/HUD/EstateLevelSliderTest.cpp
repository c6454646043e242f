// The first estate's experience bar over the HUD's own template: it fades in
// on each change and out 3 s after a drop, and a level-up reward waits for the
// next drop, then flies the full bar's coins into the present (one coin per
// step, one more at the end), carries the remainder over to the new need and
// opens the reward window.

#include "game/UI/HUD/EstateSliderFixture.h"

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/StandInLabel.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

class EstateLevelSliderTest : public test::EstateSliderFixture {
protected:
    EstateLevelSlider& Bar() { return *_bar; }

    // Count and need are set before the HUD is built and the bar wakes, so its first text already
    // shows them: Wake(3, 10) gives "3/10".
    void Wake(int exp, int need)
    {
        SetCount(ESTATE_EXP, exp);
        Estate().NeedExp = need;
        _bar = &WakeBar<EstateLevelSlider>(&HudContent::EstateLevelSlider);
    }

    // The estate's fields are written before the event goes out, so a listener that reads the
    // estate finds the new need and the reward there.
    void Announce(int lastNeed, int newNeed, std::vector<ItemCount> reward)
    {
        Estate().LastNeedExp = lastNeed;
        Estate().NeedExp = newNeed;
        Estate().RewardItems = reward;
        Estate().EstateRewardChanged.Invoke(reward, std::nullopt);
    }

    std::string Text() const { return Label(_bar->ExpSliderText); }
    float Alpha() const { return _bar->canvasGroup->Alpha(); }
    bool OnTop() const { return _bar->GetGameObject().Parent() == Hud->hudTopLayer.Get(); }

    // Runs until the input is unlocked, noting each new text of the bar and each coin that flies.
    void PlayLevelUp(std::vector<std::string>& texts, int& coins)
    {
        // Coins counted in earlier frames are kept here, because one coin flies for many frames
        // and must count once.
        std::vector<engine::Handle<engine::GameObject>> seen;
        // The flying coins are clones of the bar's icon and appear beside it, under the same
        // parent.
        engine::GameObject* row = _bar->CoinIcon->GetGameObject().Parent();
        // The limit of 600 frames ends the loop if the lock is never released; the caller then
        // checks the lock itself.
        for (int frame = 0; frame < 600 && Game::Locker->IsLockedByKey(EstateLevelSlider::LOCK_KEY); ++frame) {
            // Equal texts in a row are noted once. The text is read before the frame runs, so what
            // the last frame writes is not in the list.
            if (texts.empty() || texts.back() != Text()) {
                texts.push_back(Text());
            }
            for (engine::GameObject* child : row->Children()) {
                const bool known = std::any_of(seen.begin(), seen.end(),
                    [child](const engine::Handle<engine::GameObject>& s) { return s.Get() == child; });
                if (!known && child->Name() == "CoinIcon(Clone)") {
                    seen.emplace_back(child);
                    ++coins;
                }
            }
            Frame();
        }
    }

private:
    EstateLevelSlider* _bar = nullptr;
};

TEST_F(EstateLevelSliderTest, StartsHiddenFadesInOnAChangeAndHidesThreeSecondsAfterADrop)
{
    // From here the times add up: the slide from 3 to 5 takes 0.5 s and the hide comes 3 s later,
    // at 3.5 s after the drop. The checks lie at 0.6 s, 3.4 s (still shown) and 4.7 s (faded out
    // and moved back).
    Wake(3, 10);
    EXPECT_EQ(Text(), "3/10");
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "made hidden";
    EXPECT_FALSE(OnTop());

    Land(ESTATE_EXP, 2);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "a drop shows the bar at once";
    EXPECT_TRUE(OnTop()) << "above the windows";
    Seconds(0.6f);
    EXPECT_EQ(Text(), "5/10");
    EXPECT_NEAR(Bar().ExpSlider->Value(), 0.5f, 1e-4f);
    Seconds(2.8f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "3 s after the bar's half second";
    Seconds(1.3f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(OnTop()) << "back in the HUD's content";

    // The call asks for 2, but the drop has already brought the count to 5, and the lower number
    // must not win.
    Bar().SetSlider(2, 10, false).Done();
    EXPECT_EQ(Text(), "5/10") << "never below the last count it heard";
}

// One need and what emptying a full bar of that need looks like: the first texts in order, and the
// number of coins that fly in all.
struct CoinCase {
    int need;
    std::vector<std::string> firstSteps;
    int coins;
};

class EstateLevelSliderCoinsTest : public EstateLevelSliderTest, public testing::WithParamInterface<CoinCase> {};

TEST_P(EstateLevelSliderCoinsTest, ADropWhileARewardWaitsEmptiesTheBarCoinByCoinAndCarriesTheRestOver)
{
    const CoinCase& c = GetParam();
    // One short of the need, so the drop of 4 passes it: 6 + 4 = 10 against 7, or 49 + 4 = 53
    // against 50.
    Wake(c.need - 1, c.need);
    // A window is open beforehand to see that the level-up minimizes it.
    AbstractWindow* below = OpenTreasury();
    ASSERT_NE(below, nullptr);
    Seconds(1.0f);
    // The new need of 80 differs from both tested needs, so the texts before and after the
    // level-up can be told apart by what follows the slash.
    Announce(c.need, 80, {ItemCount(COINS, 25)});
    EXPECT_FALSE(Game::Locker->IsLockedByKey(EstateLevelSlider::LOCK_KEY)) << "the reward waits for a drop";

    Land(ESTATE_EXP, 4);
    EXPECT_TRUE(Game::Locker->IsLockedByKey(EstateLevelSlider::LOCK_KEY)) << "the level-up starts with the drop";
    EXPECT_TRUE(below->IsMinimized());
    EXPECT_EQ(Count(ESTATE_EXP), 0) << "the whole count goes into the present";

    std::vector<std::string> texts;
    int coins = 0;
    PlayLevelUp(texts, coins);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(EstateLevelSlider::LOCK_KEY));
    EXPECT_EQ(coins, c.coins);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the drop's own hide waits for the level-up's end";

    std::vector<std::string> steps;
    for (const std::string& text : texts) {
        // Keeps the texts against the old need. The text the run begins with is no coin step, and
        // "3/80" belongs to the new need.
        if (text.find("/" + std::to_string(c.need)) != std::string::npos && text != texts.front()) {
            steps.push_back(text);
        }
    }
    // Fatal on purpose: the loop below indexes `steps`, and steps.back() needs at least one entry.
    ASSERT_GE(steps.size(), c.firstSteps.size());
    for (std::size_t i = 0; i < c.firstSteps.size(); ++i) {
        EXPECT_EQ(steps[i], c.firstSteps[i]) << i;
    }
    EXPECT_EQ(steps.size(), static_cast<std::size_t>(c.coins - 1)) << "one text per coin step";
    EXPECT_EQ(steps.back(), "0/" + std::to_string(c.need));

    // The result is 3 for both needs: 6 + 4 - 7 and 49 + 4 - 50.
    const int carried = c.need - 1 + 4 - c.need;
    EXPECT_EQ(Text(), std::to_string(carried) + "/80") << "the remainder against the new need";
    EXPECT_EQ(Count(ESTATE_EXP), carried);
    Seconds(1.0f);
    auto* reward = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr) << "the reward window follows";
    EXPECT_NE(reward, below);
    EXPECT_EQ(reward->ItemCounts(), (std::vector<ItemCount>{ItemCount(COINS, 25)}));
    Seconds(3.2f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "hidden 3 s after the level-up";
}

// A need of 7 empties in 7 steps of 1. A need of 50 takes 20 steps of 2.5, and halves are shown
// rounded up: 47.5 as 48, 45, 42.5 as 43, 40. The closing coin makes 8 and 21.
INSTANTIATE_TEST_SUITE_P(Needs, EstateLevelSliderCoinsTest,
    testing::Values(CoinCase{7, {"6/7", "5/7", "4/7", "3/7", "2/7", "1/7", "0/7"}, 8},
        CoinCase{50, {"48/50", "45/50", "43/50", "40/50"}, 21}));

TEST_F(EstateLevelSliderTest, ARewardWithoutItemsStartsNoLevelUp)
{
    Wake(5, 10);
    // The new need is announced as usual but the list is empty. The drop then only adds up, 5 + 2
    // = 7, and nothing is taken from the count.
    Announce(10, 20, {});
    Land(ESTATE_EXP, 2);
    EXPECT_FALSE(Game::Locker->IsLockedByKey(EstateLevelSlider::LOCK_KEY));
    EXPECT_EQ(Count(ESTATE_EXP), 7);
    EXPECT_FALSE(Bar().RewardPromise.IsPending()) << "settled by the drop";
}

// The bar's icon counts the estate's experience: the coins' sign beside the
// HUD's coin counter would say the bar fills with coins.
TEST_F(EstateLevelSliderTest, TheIconStandsInForTheEstatesExperienceNotForCoins)
{
    Wake(5, 10);
    // The sprite's path holds the sign drawn for it, and FromPath() reads it back. Both optionals
    // are asserted before they are used.
    const std::optional<engine::Sprite>& sprite = Bar().CoinIcon->GetSprite();
    ASSERT_TRUE(sprite.has_value());
    const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(sprite->PicturePath);
    ASSERT_TRUE(standIn.has_value());
    EXPECT_EQ(standIn->Label, Utils::Localize("stand_in_estate_exp"));
    // The first check alone would also pass if both signs had the same text.
    EXPECT_NE(standIn->Label, StandInLabel::Of("coins").Label);
}

} // namespace
