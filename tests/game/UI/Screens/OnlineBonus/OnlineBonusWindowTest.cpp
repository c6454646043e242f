// The online bonus window: sliders, separators and boxes by the time online,
// the activation played once, one box opened at a time, the end view.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Game.h"
#include "GameReloader.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/OnlineBonus/OnlineBonusItem.h"
#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"

#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A task whose reward the test settles by hand. The window asks through GetReward and stays
// waiting until the test resolves Reward_, which makes the time between tap and reward visible.
class FakeTask : public IOnlineBonusOffer::Task {
public:
    // Only changes the status and tells nobody; a test that calls it directly has to raise Updated
    // itself.
    void SetOpened() override { Status = "end"; }
    engine::Promise<void> GetReward() override
    {
        ++Rewards;
        // Each request gets a fresh, unsettled promise. The member and the returned copy must
        // stand for the same promise, since the test resolves the member.
        Reward_ = engine::Promise<void>();
        return Reward_;
    }

    int Rewards = 0;
    engine::Promise<void> Reward_;
};

// Tasks at 5, 15 and 30 minutes; the progress as the offer model computes it.
class FakeOffer : public IOnlineBonusOffer {
public:
    FakeOffer()
    {
        // Ids start at 1, hence the index id - 1. The rewards are 10, 20 and 30 of item 1.
        for (int id = 1; id <= 3; ++id) {
            auto task = std::make_shared<FakeTask>();
            task->Id = id;
            task->NeedTime = std::vector<std::int64_t>{300, 900, 1800}[id - 1];
            task->Reward = {ItemCount(1, id * 10)};
            _tasks.push_back(task);
        }
    }

    // Recomputes each status except "end", so an opened box stays opened. Listeners are told only
    // after all statuses are set, so they don't see a half-updated offer.
    void SetOnline(std::int64_t seconds)
    {
        _online = seconds;
        for (const auto& task : _tasks) {
            if (task->Status != "end") {
                task->Status = seconds >= task->NeedTime ? "active" : "closed";
            }
        }
        Updated.Invoke();
    }
    // Takes the task's id, counted from 1. The cast holds because the constructor puts nothing but
    // FakeTask in the list.
    FakeTask& At(int id) const { return static_cast<FakeTask&>(*_tasks[id - 1]); }

    const std::vector<std::shared_ptr<Task>>& Tasks() const override { return _tasks; }
    std::int64_t OnlineTime() const override { return IsAllComplete() ? 0 : _online; }
    // The last task's need is the whole span, 1800 s here; this relies on the tasks being sorted
    // by time.
    std::int64_t TotalTime() const override { return _tasks.back()->NeedTime; }
    int MaxProgress() const override { return static_cast<int>(_tasks.size()); }
    // The whole part counts the tasks reached and the fraction is the share of the way to the next
    // one. At 1200 s the needs 300 and 900 are passed, so the result is 2 + (1200 - 900) / (1800 -
    // 900), about 2.33. From 1800 s on it is 3.
    float OpenProgress() const override
    {
        std::int64_t previous = 0;
        for (const auto& task : _tasks) {
            if (_online < task->NeedTime) {
                return static_cast<float>(task->Id - 1)
                    + static_cast<float>(_online - previous) / static_cast<float>(task->NeedTime - previous);
            }
            previous = task->NeedTime;
        }
        return static_cast<float>(_tasks.size());
    }
    int OpenIntegerProgress() const override
    {
        for (const auto& task : _tasks) {
            // A time equal to the need counts as reached, as in SetOnline: at exactly 900 s the
            // result is 2.
            if (_online < task->NeedTime) {
                return task->Id - 1;
            }
        }
        return static_cast<int>(_tasks.size());
    }
    bool IsAllComplete() const override
    {
        return std::all_of(_tasks.begin(), _tasks.end(), [](const auto& task) { return task->Status == "end"; });
    }
    std::int64_t TimeLeft() const override { return 7200; }
    std::string GetFilePath(const std::string& name) const override { return "offers/online/" + name; }

private:
    std::vector<std::shared_ptr<Task>> _tasks;
    std::int64_t _online = 0;
};

// Each test starts with the window already open at 1200 s online, where the first two boxes are
// active and the third is closed.
class OnlineBonusWindowTest : public test::RewardWindowFixture {
protected:
    OnlineBonusWindowTest()
    {
        // The time is set before the window opens, so its first view already shows this progress.
        Offer->SetOnline(1200);
        Window = OnlineBonusWindow::Of(*Windows, Offer);
        Seconds(1);
    }

    // Gives the positions of the visible children of the separator's parent, in child order.
    // Hidden children are skipped.
    std::vector<float> SeparatorXs() const
    {
        std::vector<float> xs;
        engine::GameObject& track = *Window->separator->GetGameObject().Parent();
        for (engine::GameObject* child : track.Children()) {
            if (child->ActiveSelf()) {
                xs.push_back(child->GetTransform().LocalPosition().x);
            }
        }
        return xs;
    }
    // Counts boxes from 0 while FakeOffer::At counts from 1, so Tap(2) concerns At(3).
    void Tap(int box) { Window->rewardBoxes[box]->button->onClick().OnNext(engine::Unit{}); }

    std::shared_ptr<FakeOffer> Offer = std::make_shared<FakeOffer>();
    OnlineBonusWindow* Window = nullptr;
};

TEST_F(OnlineBonusWindowTest, TwentyMinutesOnlineReachTwoOfThreeBoxes)
{
    ASSERT_NE(Window, nullptr);
    EXPECT_FLOAT_EQ(Window->rewardSlider->Value(), 2);
    EXPECT_FLOAT_EQ(Window->rewardSlider->MaxValue(), 3);
    // The same value as OpenProgress gives, written in minutes: 5 of the 15 between the second and
    // third task.
    EXPECT_NEAR(Window->timeSlider->Value(), 2 + 5.0f / 15, 1e-4);
    EXPECT_TRUE(Window->timerBubble->GetGameObject().ActiveSelf());
    const float width = engine::RectTransform::Ensure(*Window->separator->GetGameObject().Parent()).Size().x;
    // Three boxes need two separators, at one and two thirds of the track.
    EXPECT_EQ(SeparatorXs(), (std::vector<float>{width / 3, 2 * width / 3}));
    const std::vector<std::string> anims = {Window->rewardBoxes[0]->Playing(), Window->rewardBoxes[1]->Playing(),
        Window->rewardBoxes[2]->Playing()};
    // The two reached boxes play "st_1" and the closed one "st_0".
    EXPECT_EQ(anims, (std::vector<std::string>{"st_1", "st_1", "st_0"}));
    EXPECT_TRUE(Offer->At(1).ActivateViewed) << "the activation played once";
    EXPECT_FALSE(Offer->At(3).ActivateViewed);
}

TEST_F(OnlineBonusWindowTest, OneBoxOpensAtATimeAndAClosedBoxGivesNothing)
{
    Tap(2);
    EXPECT_EQ(Offer->At(3).Rewards, 0);
    Tap(0);
    // The first reward's promise is still open here, so this tap must not start a second request.
    Tap(1);
    EXPECT_EQ(Offer->At(1).Rewards, 1);
    EXPECT_EQ(Offer->At(2).Rewards, 0) << "the second tap waits for the first reward";
    // The box counts as opened while its reward is still on the way; the status doesn't wait for
    // the promise.
    EXPECT_EQ(Offer->At(1).Status, "end");

    // Settling the first reward frees the window for the next box.
    Offer->At(1).Reward_.Resolve();
    Tap(1);
    EXPECT_EQ(Offer->At(2).Rewards, 1);
    Offer->At(2).Reward_.Resolve();
    EXPECT_EQ(Window->rewardBoxes[0]->Playing(), "st_2");
}

TEST_F(OnlineBonusWindowTest, WithEveryBoxOpenOnlyTheEndViewShows)
{
    // Reaches the last need first, so all three boxes are active before they are marked opened.
    Offer->SetOnline(1800);
    for (int id = 1; id <= 3; ++id) {
        Offer->At(id).SetOpened();
    }
    // SetOpened raises no event, so the window is told here.
    Offer->Updated.Invoke();
    Seconds(1);
    EXPECT_FALSE(Window->mainGroup->ActiveSelf());
    EXPECT_TRUE(Window->endGroup->ActiveSelf());
    EXPECT_FALSE(Window->timerBubble->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Window->endTimer->GetText().empty());
}

TEST_F(OnlineBonusWindowTest, ComingBackFromTheBackgroundClosesTheWindow)
{
    // The window from the constructor is closed first, so the one under test is opened after the
    // reloader exists.
    Window->Close();
    Seconds(1);
    GameReloader& reloader = Game::Create().GetGameObject().AddComponent<GameReloader>();
    ASSERT_NE(OnlineBonusWindow::Of(*Windows, Offer), nullptr);
    Seconds(1);
    // Exactly one window shows that the constructor's window is gone and that the final check
    // speaks of the new one.
    ASSERT_EQ(Windows->OpenWindows().size(), 1u);
    reloader.ApplicationFocus.Invoke();
    Seconds(1);
    EXPECT_TRUE(Windows->OpenWindows().empty());
}

} // namespace
