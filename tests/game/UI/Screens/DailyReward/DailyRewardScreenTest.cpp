// The marathon calendar by day, and today's reward handed over exactly once
// whichever way the window goes.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/DailyReward/DailyRewardScreen.h"
#include "UI/Screens/DailyReward/DailyRewardSlotView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The members stand behind the callbacks given to the window, so a test changes the day or the
// reward by assigning to them, even while the window is open.
class DailyRewardScreenTest : public test::RewardWindowFixture {
protected:
    // The locale is static and outlives the test, so it goes back to "en" here, also when an
    // ASSERT leaves a test early.
    ~DailyRewardScreenTest() override { GameLocalization::Locale = "en"; }

    DailyRewardScreen* Open(int today)
    {
        Today = today;
        // The lambdas read Today and HaveReward when called, not when the window opens; Shown
        // counts how often the reward is handed over.
        DailyRewardScreen::Marathon marathon{[this] { return Today; }, [this] { return HaveReward; },
            [this] { ++Shown; }};
        EXPECT_TRUE(DailyRewardScreen::ShowMarathonWindow(*Windows, marathon));
        Frame();
        return Windows->GetOpenWindow<DailyRewardScreen>();
    }

    // What a slot shows: done, prize, label, chest, final background, Chinese final background.
    static std::string Look(const DailyRewardSlotView& slot)
    {
        // A missing node reads as '0', the same as a hidden one.
        auto on = [](const engine::GameObject* node) { return node != nullptr && node->ActiveSelf() ? '1' : '0'; };
        const engine::GameObject* label = slot.notDoneText ? &slot.notDoneText->GetGameObject() : nullptr;
        return {on(slot.doneMark.Get()), on(slot.prize.Get()), on(label), on(slot.chestFinal.Get()),
            on(slot.finalBack.Get()), on(slot.finalBackZh.Get())};
    }

    int Today = 1;
    bool HaveReward = true;
    int Shown = 0;
};

TEST_F(DailyRewardScreenTest, TheCalendarShowsEachDayByTodaysPlace)
{
    struct Case {
        int today;
        const char* locale;
        std::vector<std::string> looks;
    };
    // With today 3, days 1 and 2 are done, day 3 shows its prize, days 4 to 7 their label and day
    // 8 the chest with its background, which moves to the last flag for "zh". With today 8 the
    // last day shows the prize in place of the chest.
    const Case cases[] = {
        {3, "en", {"100000", "100000", "010000", "001000", "001000", "001000", "001000", "000110"}},
        {3, "zh", {"100000", "100000", "010000", "001000", "001000", "001000", "001000", "000101"}},
        {8, "en", {"100000", "100000", "100000", "100000", "100000", "100000", "100000", "010000"}},
    };
    for (const Case& c : cases) {
        GameLocalization::Locale = c.locale;
        DailyRewardScreen* screen = Open(c.today);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->views.size(), 8U);
        for (std::size_t day = 0; day < 8; ++day) {
            EXPECT_EQ(Look(*screen->views[day]), c.looks[day]) << "today " << c.today << " " << c.locale << " day " << day + 1;
        }
        // Index 3 is day 4. The text is checked for today 8 as well, when the label itself is
        // hidden.
        EXPECT_EQ(screen->views[3]->notDoneText->GetText(), "marathon_day");
        screen->ClickBtn();
        Frames(30);
    }
}

TEST_F(DailyRewardScreenTest, TodaysPrizeIsTheOnlyTapAndTheRewardShowsOnce)
{
    DailyRewardScreen* screen = Open(3);
    ASSERT_NE(screen, nullptr);
    screen->views[1]->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Shown, 0) << "a past day is no button";
    screen->views[2]->btn->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(screen->WasClose());
    // The tap has already closed the window, so this second close must not raise the count again.
    screen->Close();
    EXPECT_EQ(Shown, 1);
}

TEST_F(DailyRewardScreenTest, ClosingHandsOverTheRewardUnlessItWentMeanwhile)
{
    DailyRewardScreen* screen = Open(2);
    ASSERT_NE(screen, nullptr);
    Press(*screen, "Content/Panel/closeButton");
    EXPECT_TRUE(screen->WasClose());
    EXPECT_EQ(Shown, 1) << "the close button hands over like a tap";
    Frames(30);

    screen = Open(2);
    // The reward goes after opening, so the window has to ask again at closing; a value kept from
    // opening would raise Shown to 2.
    HaveReward = false;
    screen->Close();
    EXPECT_EQ(Shown, 1) << "a reward gone meanwhile shows nothing";
    // With no reward at the start the call returns false.
    EXPECT_FALSE(DailyRewardScreen::ShowMarathonWindow(*Windows, {[] { return 2; }, [] { return false; }, [] {}}));
}

} // namespace
