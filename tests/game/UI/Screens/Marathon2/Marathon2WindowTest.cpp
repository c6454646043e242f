// The weekly marathon window over its template: the days and chests by status,
// today's reward handed over with the slider, chests and counter moving on,
// the change to a new week and to the next chest group on the game clock,
// and everything left handed over in one window whatever closes it.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Marathon2/Marathon2ChestView.h"
#include "UI/Screens/Marathon2/Marathon2DayItemView.h"
#include "UI/Screens/Marathon2/Marathon2DayView.h"
#include "UI/Screens/Marathon2/Marathon2Window.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "User/Marathon2/UserMarathon2Week.h"
#include "Utils/TextFormatting.h"

#include "engine/json/Mapper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The fixed start of the game clock. The record's next_day lies 1000 s before it, so the window
// opens with that moment already past.
constexpr std::int64_t NOW = 1'700'000'000;

// Week 1 with days 1 to 3 taken, today day 4; week 2 waits; chest group 1
// (start 0) with chests on days 2, 4 and 7, group 2 (start 7) with one on day 8.
constexpr const char* MARATHON = R"({"day": 3, "next_day": 1699999000,
    "week_reward": {
        "1": {"data": {"1": {"items": [{"id": 1, "cnt": 10}], "end": true},
            "2": {"items": [{"id": 1, "cnt": 20}], "end": true}, "3": {"items": [{"id": 1, "cnt": 30}], "end": true},
            "4": {"items": [{"id": 1, "cnt": 200}]}, "5": {"items": [{"id": 2, "cnt": 5}]},
            "6": {"items": [{"id": 1, "cnt": 60}]}, "7": {"items": [{"id": 2, "cnt": 15}]}}},
        "2": {"data": {"1": {"items": [{"id": 4, "cnt": 3}]}, "2": {"items": [{"id": 4, "cnt": 4}]}}}},
    "days_reward": {
        "1": {"sday": 0, "data": {"2": {"items": [{"id": 1, "cnt": 300}]},
            "4": {"items": [{"id": 2, "cnt": 2}]}, "7": {"items": [{"id": 2, "cnt": 20}]}}},
        "2": {"sday": 7, "data": {"1": {"items": [{"id": 4, "cnt": 9}]}}}}})";

// Holds the marathon record, a clock moved by hand and the open window. Tests patch the record
// with Apply, then call Open, and only after that use the helpers that read Window.
class Marathon2WindowTest : public test::RewardWindowFixture {
protected:
    Marathon2WindowTest()
    {
        // The lambda reads Clock through this, so the global clock must not outlive the fixture;
        // the destructor resets it.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::SetDirty();
        Apply(MARATHON);
    }

    ~Marathon2WindowTest() override { GameTime::Reset(); }

    // Merges a partial record into the marathon: {"day": 6} moves the day and keeps the weeks and
    // chests from MARATHON. The assertion returns from Apply only, so after a failed parse the
    // calling test still goes on.
    void Apply(const std::string& part) const
    {
        auto record = engine::json::FromText<ServerMarathon2>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Marathon->Update(&*record);
    }

    // Stores the window for the helpers and runs one second, enough for the opening and for the
    // shine, which waits five frames.
    Marathon2Window* Open()
    {
        Window = Marathon2Window::Of(*Windows, Marathon);
        Seconds(1);
        return Window;
    }

    // Hidden views are skipped, so the length of the result is the number of days laid out, which
    // tells a week of seven from one of two.
    std::vector<DayStatus> DayStatuses() const
    {
        std::vector<DayStatus> statuses;
        for (const auto& day : Window->_daysView) {
            if (day->GetGameObject().ActiveSelf()) {
                statuses.push_back(day->Status());
            }
        }
        return statuses;
    }
    std::vector<ChestStatus> ChestStatuses() const
    {
        std::vector<ChestStatus> statuses;
        for (const auto& chest : Window->_chests) {
            if (chest->GetGameObject().ActiveSelf()) {
                statuses.push_back(chest->Status());
            }
        }
        return statuses;
    }
    // Places count from 1, like the days, and are not checked: place 1 is index 0, and 0 would run
    // off the front.
    Marathon2DayView& Day(int place) const { return *Window->_daysView[place - 1]; }
    Marathon2ChestView& Chest(int place) const { return *Window->_chests[place - 1]; }
    // The click goes straight into the button's stream without a pointer, so a day that may not be
    // taken has to be refused by what listens to the click.
    void TapDay(int place) const { Day(place)._button->onClick().OnNext(engine::Unit{}); }
    void TapChest(int place) const { Chest(place)._button->onClick().OnNext(engine::Unit{}); }
    // Gives null while no reward window is open, which is how a test sees that a tap handed
    // nothing over.
    YouGotItemsNewWindow* Reward() const { return Windows->GetOpenWindow<YouGotItemsNewWindow>(); }

    // Clock is moved first and then marked dirty, so that the frames run by Seconds see the new
    // time. Seconds alone leaves Clock where it is, so animations can run without changing the
    // countdown.
    void MoveClock(std::int64_t seconds)
    {
        Clock += seconds;
        GameTime::SetDirty();
        Seconds(1);
    }

    std::int64_t Clock = NOW;
    // The initializer runs before the constructor body, so Apply can already use the marathon
    // there. The window shares this object, and tests read it to see what a tap changed.
    std::shared_ptr<UserMarathon2> Marathon = std::make_shared<UserMarathon2>();
    Marathon2Window* Window = nullptr;
};

TEST_F(Marathon2WindowTest, TheTracksShowTheWeekAndTheChestGroupByStatus)
{
    ASSERT_NE(Open(), nullptr);
    using enum DayStatus;
    // The record's day is 3, the last one taken, so today is 3 + 1 = 4.
    EXPECT_EQ(DayStatuses(), (std::vector<DayStatus>{Passed, Passed, Passed, Current, Future, Future, Future}));
    EXPECT_TRUE(Day(4)._currentInformer->ActiveSelf());
    EXPECT_FALSE(Day(5)._currentInformer->ActiveSelf());
    EXPECT_TRUE(Day(4)._shineAnim->ActiveSelf()) << "today shines once five frames have passed";
    EXPECT_TRUE(Day(1)._doneMark->ActiveSelf());
    EXPECT_FLOAT_EQ(Day(1)._innerCanvas->Alpha(), 0.7f);
    // Colours are compared with the view's own reference graphics, so recolouring the template
    // does not break the test. Day 6 is still in the future, yet it has the look of the current
    // day.
    EXPECT_EQ(Day(7)._background->GetColor(), Day(7)._backgroundWeekEnd->GetColor()) << "the week-end look";
    EXPECT_EQ(Day(6)._background->GetColor(), Day(6)._backgroundCurrent->GetColor());
    EXPECT_EQ(Day(1)._background->GetColor(), Day(1)._backgroundDone->GetColor());
    EXPECT_FALSE(Day(1).Items().front()->_rewardCount->GetGameObject().ActiveSelf()) << "a taken day keeps the icon";
    EXPECT_EQ(Day(5).Items().front()->_rewardCount->GetText(), "x5");

    // Day 3 has reached the chest of day 2 but not those of days 4 and 7.
    EXPECT_EQ(ChestStatuses(), (std::vector<ChestStatus>{ChestStatus::CanOpen, ChestStatus::Closed, ChestStatus::Closed}))
        << "two chest places are left hidden";
    EXPECT_EQ(Chest(1).Playing(), Marathon2ChestView::STATE_CAN_OPEN);
    EXPECT_EQ(Chest(3).Playing(), Marathon2ChestView::STATE_CLOSED);
    EXPECT_EQ(Chest(2)._chestDayCount->GetText(), "4");
    // The slider runs from the group's start, day 0, to its last chest, day 7, and stands at the
    // marathon's day.
    EXPECT_FLOAT_EQ(Window->_chestSlider->MinValue(), 0);
    EXPECT_FLOAT_EQ(Window->_chestSlider->MaxValue(), 7);
    EXPECT_FLOAT_EQ(Window->_chestSlider->Value(), 3);
    EXPECT_EQ(Window->_daysCount->GetText(), "3");
    // This test loads no texts, so it looks for the key and not for a sentence.
    EXPECT_NE(Window->_timerText->GetText().find("next_reward_in"), std::string::npos);
}

// The shown moment, passed by 1000 s, is rolled a day on: 85 400 s are left.
TEST_F(Marathon2WindowTest, TheCountdownShowsTwoUnitsToTheNextDayAndTicks)
{
    FakeLocalizationServices services;
    const GameLocalization::Texts texts{
        {"next_reward_in", "Next reward in @1"}, {"h", "@1h"}, {"m", "@1m"}, {"s", "@1s"}};
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    TextFormatting::SetLocalizer([](std::string_view key, const std::vector<std::string>& parameters) {
        return Game::Localize(key, parameters);
    });
    ASSERT_NE(Open(), nullptr);
    // 85 400 s are 23 h, 43 min and 20 s; the third unit is dropped.
    EXPECT_EQ(Window->_timerText->GetText(), "Next reward in 23h 43m");
    // A minute later 85 340 s are left, which is 23 h, 42 min and 20 s, so the text must change
    // while the window stays open.
    MoveClock(60);
    EXPECT_EQ(Window->_timerText->GetText(), "Next reward in 23h 42m");
    // The localizer and the localization are global, so both are cleared before the texts and
    // services local to this test go away, and later tests see bare keys again.
    TextFormatting::SetLocalizer({});
    Game::Localization.reset();
}

TEST_F(Marathon2WindowTest, DayZeroCountsAsDayOne)
{
    // Only the day changes. The end marks of days 1 to 3 stay in the record, while the counter and
    // the slider must show 1 instead of 0.
    Apply(R"({"day": 0})");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Window->_daysCount->GetText(), "1");
    EXPECT_FLOAT_EQ(Window->_chestSlider->Value(), 1);
    EXPECT_EQ(DayStatuses().front(), DayStatus::Passed) << "day 1 of the record is taken";
}

TEST_F(Marathon2WindowTest, TodaysRewardMovesTheCounterTheSliderAndTheChestsOn)
{
    ASSERT_NE(Open(), nullptr);
    TapDay(5);
    EXPECT_EQ(Reward(), nullptr) << "tomorrow is not takeable";
    TapDay(4);
    // The tap marks the day at once, while its reward window is still open.
    EXPECT_EQ(Day(4).Status(), DayStatus::Passed);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->ItemCounts(), (std::vector<ItemCount>{ItemCount(COINS, 200)}));
    EXPECT_EQ(Marathon->CurDay, 4) << "the marathon moved on before the answer";
    EXPECT_EQ(Window->_daysCount->GetText(), "3") << "the counter waits for the hand-over";

    // Closing the reward window starts the hand-over; the second after it lets the slider run from
    // 3 to 4, which reaches the second chest.
    Reward()->Close();
    Seconds(1);
    EXPECT_EQ(Window->_daysCount->GetText(), "4");
    EXPECT_FLOAT_EQ(Window->_chestSlider->Value(), 4);
    EXPECT_EQ(Chest(2).Status(), ChestStatus::CanOpen) << "the chest of day 4 opened up";
    EXPECT_EQ(DayStatuses().size(), 7U) << "still week 1";
}

TEST_F(Marathon2WindowTest, TakingTheWeekEndDayLaysOutTheNextWeekBetweenTwoFades)
{
    // With day 6 taken, day 7 is today and the last of its week, so one tap finishes the week.
    Apply(R"({"day": 6})");
    ASSERT_NE(Open(), nullptr);
    TapDay(7);
    ASSERT_NE(Reward(), nullptr);
    Reward()->Close();
    // The waits sample the animation in its phases. This one ends inside the fade-out, after the
    // slider has run; the next 0.9 s pass the change of week, and the last second completes the
    // fade-in. A changed delay or fade time in the window needs these numbers changed too.
    Seconds(0.5f + Marathon2Window::SLIDER_DURATION + 0.45f);
    EXPECT_LT(Day(1).DayCanvas()->Alpha(), 0.6f) << "fading out";
    EXPECT_EQ(DayStatuses().size(), 7U) << "the old week until the fade is over";
    Seconds(0.9f);
    // Week 2 has two days in the record, so the other five views must be hidden.
    EXPECT_EQ(DayStatuses(), (std::vector<DayStatus>{DayStatus::Future, DayStatus::Future}))
        << "week 2, whose first day waits for the next moment";
    EXPECT_EQ(Day(1).Items().front()->_rewardCount->GetText(), "x3");
    Seconds(1);
    EXPECT_FLOAT_EQ(Day(1).DayCanvas()->Alpha(), 1);
}

TEST_F(Marathon2WindowTest, TheLastChestOfAGroupBringsTheNextGroupOnceItsDayHasCome)
{
    // The patch marks the chests of days 2 and 4 as taken and leaves the one of day 7 as it was,
    // so that is the last chest to open in group 1.
    Apply(R"({"day": 6, "days_reward": {"1": {"data": {"2": {"items": [{"id": 1, "cnt": 300}], "end": true},
        "4": {"items": [{"id": 2, "cnt": 2}], "end": true}}}}})");
    ASSERT_NE(Open(), nullptr);
    TapDay(7);
    ASSERT_NE(Reward(), nullptr);
    Reward()->Close();
    // Long enough for the slider to reach 7 and for the change of week that taking day 7 also
    // starts.
    Seconds(3);
    ASSERT_EQ(ChestStatuses(), (std::vector<ChestStatus>{ChestStatus::Opened, ChestStatus::Opened, ChestStatus::CanOpen}))
        << "day 7 has come";
    TapChest(3);
    EXPECT_EQ(Chest(3).Status(), ChestStatus::Opened);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->ItemCounts(), (std::vector<ItemCount>{ItemCount(CRYSTALS, 20)}));
    Reward()->Close();
    // Stops in the middle of the move, where both the slider and the fade can be seen between
    // their end values.
    Seconds(0.45f);
    EXPECT_LT(Window->_chestSlider->Value(), 7) << "the slider runs back";
    EXPECT_LT(Chest(1).ChestCanvas()->Alpha(), 0.6f) << "the chests fade out";
    Seconds(2);
    // Group 2 has a single chest, so the first entry of Days is the one that the first view must
    // now hold.
    EXPECT_EQ(Chest(1).ChestData(), Marathon->DayPresentRewards.find(2)->second->Days.begin()->second) << "group 2";
    // The chest's day is the group's start plus its key, 7 + 1 = 8, and the marathon stands at day
    // 7.
    EXPECT_EQ(ChestStatuses(), (std::vector<ChestStatus>{ChestStatus::Closed})) << "its chest is for day 8";
    EXPECT_FLOAT_EQ(Window->_chestSlider->MinValue(), 7);
    EXPECT_FLOAT_EQ(Chest(1).ChestCanvas()->Alpha(), 1);
}

TEST_F(Marathon2WindowTest, ClosingHandsOverTodayAndEveryOpenableChestInOneWindow)
{
    // Adds a chest on day 3 to group 1, so two chests can be opened before today's reward is taken
    // and the one of day 4 only after it.
    Apply(R"({"days_reward": {"1": {"sday": 0, "data": {"3": {"items": [{"id": 1, "cnt": 50}]}}}}})");
    ASSERT_NE(Open(), nullptr);
    Back();
    ASSERT_NE(Reward(), nullptr);
    // Equal items are added up into one entry: 200 + 300 + 50 = 550 coins. The 2 crystals come
    // from day 4, and the 20 of day 7 stay behind.
    EXPECT_EQ(Reward()->ItemCounts(), (std::vector<ItemCount>{ItemCount(COINS, 550), ItemCount(CRYSTALS, 2)}))
        << "today's 200 coins, the chests of days 2 and 3, and the chest of day 4 that today's take opened";
    EXPECT_FALSE(Marathon->HaveTodayRewards());
    // The coins are already on the user's account while the reward window is still open.
    EXPECT_EQ(Game::User->Items->Get(COINS, 1), 550);
}

TEST_F(Marathon2WindowTest, WithoutTheCurrentWeekOnlyTheChestsAreShown)
{
    // After 14 days the next one is day 15, the first of week 3, and the record holds weeks 1 and
    // 2 only.
    Apply(R"({"day": 14})");
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(DayStatuses().empty()) << "week 3 was never sent";
    EXPECT_FALSE(ChestStatuses().empty());
    Back();
    ASSERT_NE(Reward(), nullptr) << "the chests are still handed over";
}

TEST_F(Marathon2WindowTest, ADayShowsAsManyRewardsAsItsViewTakesItemsFirst)
{
    // Day 4 now has two rewards, an item and an entity, while its view takes one by default.
    Apply(R"({"week_reward": {"1": {"data": {"4": {"items": [{"id": 1, "cnt": 200}],
        "entity": [{"ent_id": 400, "cnt": 1}]}}}}})");
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Day(4).Items().size(), 1U);
    EXPECT_TRUE(Day(4).Items().front()->_itemImage->GetGameObject().ActiveSelf()) << "the item comes first";
    // The limit is read when the items are laid out, so SetItems has to run again after each
    // change.
    Day(4)._maxItemsInView = 2;
    Day(4).SetItems();
    ASSERT_EQ(Day(4).Items().size(), 2U);
    // An entity does not use the item image, so an inactive image tells it from an item.
    EXPECT_FALSE(Day(4).Items().back()->_itemImage->GetGameObject().ActiveSelf()) << "then the entity";
    // The width is kept as a number because the next SetItems lays the rewards out anew.
    const float big = Day(4).Items().front()->GetComponent<engine::RectTransform>()->SizeDelta().x;
    // From this many rewards on the small view is used; with two rewards a limit of 2 is just
    // reached.
    Day(4)._smallItemsFromViews = 2;
    Day(4).SetItems();
    EXPECT_LT(Day(4).Items().front()->GetComponent<engine::RectTransform>()->SizeDelta().x, big)
        << "two rewards take the small view";
}

} // namespace
