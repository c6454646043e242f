// The treasury over the HUD's own template: the strip starts where the player
// should look, the arrows keep the target panel inside the strip, the panels
// replay what changed since the last view and picture their rewards, one
// take per opening grants the reward and closes, and the first-reward pointer
// shows once.

#include "game/UI/HUD/EstateSliderFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/Screens/Estate/EstateTreasuryCurtain.h"
#include "UI/Screens/Estate/EstateTreasuryElement.h"
#include "UI/Screens/Estate/EstateTreasuryRewardIcon.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Opens the treasury window over a battle pass built in code and follows it through simulated
// time. A test first fills the thresholds, then calls Cups to set the count of the last view and
// the present one, and then Open, because the window takes its start page, its panels' looks and
// its replay from that state. When the replay ends, Progress resolves, the view is recorded and
// the pointer may show; a take sends one command, caught in Taken, and leads to the close. The
// pass, the user and the hand counter are reached through globals, so tests that open several
// windows clear or compare them between openings.
class EstateTreasuryWindowTest : public test::EstateSliderFixture {
protected:
    // These two ids must match the entity table loaded in the constructor, where one is a decor
    // and the other a pet.
    static constexpr int BENCH = 400;
    static constexpr int CAT = 500;

    EstateTreasuryWindowTest()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"},
                "32": {"id": 32, "#id": "estate_cup"}}})"},
            {"entity.json", R"({"decor": {"400": {"id": 400, "#id": "decor_bench", "type": "decor"}},
                               "pet": {"500": {"id": 500, "#id": "pet_cat", "type": "pet"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 1000}, "2": {"id": 2, "exp": 2000}})"}});
        // Read from the tables loaded just above, so it cannot come before Load.
        Game::User->Level = Game::Static->GameLevels->Get(1);
        // Fresh settings mean that the pointer counts as not yet shown when a test begins.
        Game::User->Settings = std::make_shared<UserSettings>();
        // The global points at a member of this fixture, so the destructor sets it back to null
        // before _host goes.
        Utils::setMainContainer(&_host);
        Hud->HudInit();
        Pass().ThresholdItem = ItemOf(CUP);
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            const engine::json::Value command = operation->RequestObject()->Write();
            if (command.value("action", "") == "estate2_battlepass") {
                // The default of -1 makes a command without a threshold id visible as a wrong
                // entry in Taken.
                Taken.push_back(command.value("tid", -1));
            }
        });
    }

    ~EstateTreasuryWindowTest() override
    {
        _queued.Dispose();
        Utils::setMainContainer(nullptr);
    }

    // Thresholds of those counts, each paying 100 coins unless given otherwise.
    static EstateBattlePassThreshold& Add(int count)
    {
        // The present size serves as the next id, so after a clear the ids run from 0 without
        // gaps: counts 10 and 20 become thresholds 0 and 1.
        EstateBattlePassThreshold& threshold = Pass().GetOrAdd(static_cast<int>(Pass().Thresholds.size()));
        threshold.Count = count;
        threshold.ItemsReward = {ItemCount(COINS, 100)};
        return threshold;
    }
    static void Thresholds(const std::vector<int>& counts)
    {
        for (int count : counts) {
            Add(count);
        }
    }
    // The treasury last looked at with `viewed` cups; `cups` now.
    static void Cups(int viewed, int cups)
    {
        // SetViewed records the count held at that moment, which is why the count is set twice.
        // Cups(5, 15) leaves 5 as the last view and 15 in hand.
        SetCount(CUP, viewed);
        Pass().SetViewed();
        SetCount(CUP, cups);
    }

    EstateTreasuryWindow& Open()
    {
        EstateTreasuryWindow* window = EstateTreasuryWindow::Of(*Windows);
        EXPECT_NE(window, nullptr);
        // A single frame leaves the replay at its start, so a test can still read the look of the
        // last view.
        Frame();
        return *window;
    }
    static EstateTreasuryElement& Panel(const EstateTreasuryWindow& window, int id)
    {
        // Threshold ids run from 0 without gaps, so an id is also the panel's place in the list.
        return *window.Elements().at(static_cast<std::size_t>(id));
    }
    // A part that is absent counts as not shown. The flag is the object's own, so a hidden parent
    // does not change the answer.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& part) { return Shown(part.Get()); }
    static bool Arrow(EstateTreasuryWindow& window, const char* name)
    {
        engine::GameObject* arrow = WindowLayout::Node(window.GetGameObject(), name);
        return arrow != nullptr && arrow->ActiveSelf();
    }
    static float Width(const engine::Handle<engine::RectTransform>& bar) { return bar->SizeDelta().x; }
    // Raises the click itself without looking whether the button shows, so a test can also try a
    // take that should be refused.
    static void Take(EstateTreasuryElement& panel) { panel._takeRewardButton->onClick().OnNext(engine::Unit{}); }
    // Entity flights in the air: the item flights carry a count.
    std::size_t EntityFlights() const
    {
        std::size_t flights = 0;
        for (const auto& [view, flight] : Hud->DropController().floatingItems) {
            // A flight without a count is an entity's, so it adds one; an item flight adds
            // nothing.
            flights += flight.Count ? 0 : 1;
        }
        return flights;
    }

    // The most entity flights in the air at once over that many seconds.
    std::size_t MostEntityFlights(float seconds)
    {
        std::size_t most = 0;
        // Flights start and land at different times, so the count is sampled after each frame and
        // the peak kept. The call itself moves the game on by that time.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
            Frame();
            most = std::max(most, EntityFlights());
        }
        return most;
    }

    // Threshold ids of the take commands, in the order they were queued.
    std::vector<int> Taken;

private:
    engine::RoutineRunner _host{_application};
    engine::Disposable _queued;
};

TEST_F(EstateTreasuryWindowTest, StartsOnTheFirstReadyRewardElseOnTheLastThresholdReachedAtTheLastView)
{
    struct Case {
        const char* Name;
        int Viewed;
        int Cups;
        std::set<int> Rewarded;
        int Start;
    };
    // All four cases use thresholds 10, 20, 30 and 40. With 45 cups and 0 rewarded, 1 is the first
    // ready. With 25 cups and 0 and 1 rewarded, none is ready, and 20 was the last reached, which
    // is id 1. A last view at 5 had reached none, and one at 45 with all rewarded lies past the
    // end; both start at 0.
    const Case cases[] = {
        {"the first ready of several", 45, 45, {0}, 1},
        {"no reward ready: the last reached when last seen", 25, 25, {0, 1}, 1},
        {"seen below the first threshold", 5, 15, {0}, 0},
        {"seen past every threshold", 45, 45, {0, 1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        // Rewarded flags live in the thresholds, so they are rebuilt for each case.
        Pass().Thresholds.clear();
        Thresholds({10, 20, 30, 40});
        for (int id : c.Rewarded) {
            Pass().Threshold(id)->Rewarded = true;
        }
        Cups(c.Viewed, c.Cups);
        EstateTreasuryWindow& window = Open();
        EXPECT_EQ(window.Strip()->TargetPage(), c.Start) << c.Name;
        EXPECT_EQ(window.Strip()->PageCount(), 5) << c.Name << ": four panels and the curtain";
        window.Close();
        // The closed window needs time to go, or the next case could meet it still on the stack.
        Seconds(1.0f);
    }
    Pass().Thresholds.clear();
    EstateTreasuryWindow& empty = Open();
    EXPECT_TRUE(empty.Elements().empty());
    ASSERT_EQ(empty.Strip()->PageCount(), 1) << "the curtain alone";
    EXPECT_NE(empty.Curtain(), nullptr);
    EXPECT_EQ(empty.Strip()->TargetPage(), 0);
    EXPECT_EQ(empty.Curtain()->_soonText->GetText(), Utils::Localize("soon_in_game"));
}

TEST_F(EstateTreasuryWindowTest, TheArrowsMoveThreePanelsAndKeepTheTargetOneInsideEitherEnd)
{
    // Nine panels take pages 0 to 8 and the curtain page 9.
    Thresholds({10, 20, 30, 40, 50, 60, 70, 80, 90});
    Cups(0, 0);
    EstateTreasuryWindow& window = Open();
    ASSERT_EQ(window.Strip()->PageCount(), 10);
    struct Case {
        int From;
        bool Next;
        int To;
    };
    // A press moves the target by three and holds it between 1 and 8: 6 + 3 = 9 becomes 8, 2 - 3 =
    // -1 becomes 1, while 4 - 3 = 1 and 1 + 3 = 4 stand as they are.
    for (const Case& c : {Case{6, true, 8}, Case{8, true, 8}, Case{2, false, 1}, Case{4, false, 1}, Case{1, true, 4}}) {
        window.Strip()->GoToPage(c.From, true);
        c.Next ? window.OnNextViewButton() : window.OnPrevViewButton();
        EXPECT_EQ(window.Strip()->TargetPage(), c.To) << "from " << c.From << (c.Next ? " next" : " previous");
        Seconds(0.5f);
    }
    window.Strip()->GoToPage(1, true);
    // Called by hand so that the arrows are brought up to date with the jump before they are read.
    window.OnPanelChanged();
    EXPECT_FALSE(Arrow(window, "_prevViewButton"));
    EXPECT_TRUE(Arrow(window, "_nextViewButton"));
    // No time passes between the presses, so each step counts from the target page and not from
    // where the strip has scrolled to: 1, 4, 7, then 8 instead of 10.
    window.OnNextViewButton();
    window.OnNextViewButton();
    window.OnNextViewButton();
    EXPECT_EQ(window.Strip()->TargetPage(), 8);
    EXPECT_TRUE(Arrow(window, "_prevViewButton"));
    EXPECT_FALSE(Arrow(window, "_nextViewButton"));
}

TEST_F(EstateTreasuryWindowTest, APanelReplaysTheCupsWonSinceTheLastViewThenTheViewIsRecorded)
{
    Thresholds({10, 20});
    Cups(5, 15);
    EstateTreasuryWindow& window = Open();
    EstateTreasuryElement& first = Panel(window, 0);
    // A full bar is 360 wide, so 5 of 10 cups give 180.
    EXPECT_FLOAT_EQ(Width(first._leftProgress), 180) << "half way to 10 cups when last seen";
    EXPECT_FLOAT_EQ(Width(first._rightProgress), 0);
    EXPECT_TRUE(Shown(first._lockIconImage));
    EXPECT_TRUE(Shown(first._cupsPanel));
    EXPECT_FALSE(Shown(first._takeRewardButton));
    EXPECT_FALSE(Shown(Panel(window, 1)._leftProgress)) << "only the first threshold has a bar before it";
    EXPECT_FALSE(Shown(Panel(window, 1)._rightProgress)) << "the last threshold has no bar after it";

    // The replay runs in order: the left bar fills, the lock goes and the button appears, then the
    // right bar grows. The three waits stop after each stage, at about 2.0, 3.1 and 4.3 seconds.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Width(first._leftProgress), 360) << "the bar has filled";
    EXPECT_EQ(Pass().LastViewedCount(), 5) << "nothing is recorded while the replay runs";
    Seconds(1.1f);
    EXPECT_FALSE(Shown(first._lockIconImage)) << "the lock has fallen away";
    EXPECT_TRUE(Shown(first._takeRewardButton));
    Seconds(1.2f);
    // 15 cups lie 5 into the 10 between the thresholds, so 360 * 5 / 10 = 180.
    EXPECT_FLOAT_EQ(Width(first._rightProgress), 180) << "half way from 10 to 20 cups";
    EXPECT_TRUE(window.Progress().IsResolved());
    EXPECT_EQ(Pass().LastViewedCount(), 15);
    EXPECT_TRUE(Shown(first._pointOpenSelectIconImage));
    EXPECT_FALSE(Shown(first._pointCloseIconImage));
}

TEST_F(EstateTreasuryWindowTest, ClosingBeforeTheReplayRecordsTheViewAndTheReplayNeverRuns)
{
    Thresholds({10, 20});
    Cups(5, 15);
    EstateTreasuryWindow& window = Open();
    window.Close();
    // Read before another frame runs, so the record is made by Close itself.
    EXPECT_EQ(Pass().LastViewedCount(), 15);
    // Long enough for the replay's first stages, had it not been stopped by the close.
    Seconds(3.0f);
    EXPECT_EQ(Windows->GetOpenWindow<EstateTreasuryWindow>(), nullptr);
    EXPECT_FALSE(EstateTreasuryWindow::WasTutor()) << "no pointer without the replay's end";
}

TEST_F(EstateTreasuryWindowTest, AThresholdRewardedSinceTheLastViewFillsItsBarButEndsCompletedWithoutATakeButton)
{
    Thresholds({10, 20});
    // The reward was taken before this opening, while the last view at 5 cups lies below the
    // threshold, so the bar has something to replay and the state has not.
    Pass().Threshold(0)->Rewarded = true;
    Cups(5, 25);
    EstateTreasuryWindow& window = Open();
    EstateTreasuryElement& first = Panel(window, 0);
    EXPECT_TRUE(Shown(first._galkaIconImage)) << "its look is its state now, Completed";
    Seconds(1.5f);
    EXPECT_FALSE(Shown(first._takeRewardButton)) << "no state change is replayed";
    Seconds(3.0f);
    EXPECT_TRUE(window.Progress().IsResolved());
    EXPECT_FLOAT_EQ(Width(first._leftProgress), 360);
    EXPECT_TRUE(Shown(first._galkaIconImage));
    EXPECT_FALSE(Shown(first._takeRewardButton));
    EXPECT_TRUE(Shown(Panel(window, 1)._takeRewardButton));
}

TEST_F(EstateTreasuryWindowTest, APanelGoneDuringTheReplayStopsItWithoutRecordingTheViewOrPointing)
{
    Thresholds({10, 20});
    Cups(5, 15);
    EstateTreasuryWindow& window = Open();
    Seconds(1.5f);
    // After 1.5 seconds the replay is still running, so the panel disappears under it. Progress
    // must then be rejected, which keeps both the record and the pointer from following.
    engine::Object::Destroy(&Panel(window, 0).GetGameObject());
    Seconds(4.0f);
    EXPECT_TRUE(window.Progress().IsRejected());
    EXPECT_EQ(Pass().LastViewedCount(), 5);
    EXPECT_FALSE(EstateTreasuryWindow::WasTutor());
    window.Close();
    EXPECT_EQ(Pass().LastViewedCount(), 15) << "the close still records the view";
}

TEST_F(EstateTreasuryWindowTest, ARewardWhosePanelIsGoneMidAnimationIsStillShownAndTheWindowCloses)
{
    Thresholds({10, 20});
    Cups(15, 15);
    EstateTreasuryWindow& window = Open();
    Seconds(1.5f);
    Take(Panel(window, 0));
    // The panel goes right after the click, with the command already queued. What follows the take
    // may not depend on the panel.
    engine::Object::Destroy(&Panel(window, 0).GetGameObject());
    Seconds(1.0f);
    EXPECT_EQ(Taken, (std::vector<int>{0}));
    EXPECT_EQ(Windows->GetOpenWindow<EstateTreasuryWindow>(), nullptr);
    EXPECT_NE(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr);
}

TEST_F(EstateTreasuryWindowTest, OneTakePerOpeningGrantsTheItemsAndClosesTheWindow)
{
    Thresholds({10, 20});
    // 15 cups at both views leave no progress to replay; threshold 0 is ready and threshold 1 is
    // not.
    Cups(15, 15);
    SetCount(COINS, 0);
    EstateTreasuryWindow& window = Open();
    Seconds(1.5f);
    EstateTreasuryElement& first = Panel(window, 0);
    ASSERT_TRUE(Shown(first._takeRewardButton));
    Take(first);
    // No frame has run since the click, so the flag and the coins change within the take itself.
    EXPECT_TRUE(Pass().Threshold(0)->Rewarded) << "taken at once";
    EXPECT_EQ(Count(COINS), 100) << "counted with the command, before its answer brings the server's count";
    Seconds(0.3f);
    Take(first);
    // Calls the window's handler directly, past the panel's button, to show that the window
    // refuses a second reward.
    window.OnGetReward(Panel(window, 1));
    Seconds(2.0f);
    EXPECT_EQ(Taken, (std::vector<int>{0})) << "one command for one take";
    EXPECT_FALSE(Pass().Threshold(1)->Rewarded);
    EXPECT_EQ(Count(COINS), 100) << "once";
    EXPECT_EQ(Windows->GetOpenWindow<EstateTreasuryWindow>(), nullptr) << "the window closes after the take";
    EXPECT_NE(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr) << "the items are shown";
}

TEST_F(EstateTreasuryWindowTest, EveryUnitOfAnEntityRewardFliesToTheShopButPetsDoNot)
{
    struct Case {
        const char* Name;
        std::vector<EntityCount> Reward;
        std::size_t Flights;
    };
    const Case cases[] = {
        {"three benches", {EntityCount(BENCH, 3)}, 3},
        {"two cats", {EntityCount(CAT, 2)}, 0},
        {"a bench and four cats", {EntityCount(BENCH, 1), EntityCount(CAT, 4)}, 1},
    };
    for (const Case& c : cases) {
        Pass().Thresholds.clear();
        EstateBattlePassThreshold& threshold = Add(10);
        // The default 100 coins have to go, or their items window would open and break the check
        // below.
        threshold.ItemsReward.clear();
        threshold.EntityReward = c.Reward;
        // Exactly 10 cups for a threshold of 10: reaching the count is enough for the reward to be
        // ready.
        Cups(10, 10);
        EstateTreasuryWindow& window = Open();
        Seconds(1.2f);
        Take(Panel(window, 0));
        // The peak must equal the number of units, so three benches have to be in the air
        // together. The same 2.5 seconds let the window close.
        EXPECT_EQ(MostEntityFlights(2.5f), c.Flights) << c.Name;
        EXPECT_EQ(Windows->GetOpenWindow<EstateTreasuryWindow>(), nullptr) << c.Name;
        EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr) << c.Name << ": no items to show";
        // Lets the flights land, so that the next case does not count them.
        Seconds(3.0f);
    }
}

TEST_F(EstateTreasuryWindowTest, TheFirstReadyRewardIsPointedAtOnceAndTheSettingIsStored)
{
    Thresholds({10, 20});
    Cups(15, 15);
    // The counter is static and may not start at zero, so the test compares differences.
    const int before = TutorHand::CurrentOppenedHands();
    EstateTreasuryWindow& window = Open();
    // With no progress the replay is short: it has not ended after half a second but has after one
    // and a half.
    Seconds(0.5f);
    EXPECT_FALSE(EstateTreasuryWindow::WasTutor()) << "not before the replay has ended";
    Seconds(1.0f);
    EXPECT_TRUE(EstateTreasuryWindow::WasTutor());
    EXPECT_TRUE(Game::User->Settings->Get<bool>("es2_tr_th"));
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 2) << "over the take button and over the home button";
    window.Close();
    Seconds(1.0f);

    // Read again after the close, because closing the window may change the number of open hands.
    const int shown = TutorHand::CurrentOppenedHands();
    Open();
    Seconds(2.0f);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), shown) << "shown once per player";
}

TEST_F(EstateTreasuryWindowTest, APanelPicturesTheFirstRewardWithItsCountFromTwo)
{
    // Each threshold starts with 100 coins, so the lines below replace or clear that reward before
    // setting another.
    Thresholds({10, 20, 30, 40, 50});
    Pass().Threshold(0)->ItemsReward = {ItemCount(COINS, 1)};
    Pass().Threshold(1)->ItemsReward = {ItemCount(COINS, 2)};
    Pass().Threshold(2)->ItemsReward.clear();
    Pass().Threshold(2)->RewardIcon = "img/estate2/treasury/chest";
    Pass().Threshold(2)->EntityReward = {EntityCount(BENCH, 3)};
    Pass().Threshold(3)->ItemsReward.clear();
    Pass().Threshold(3)->EntityReward = {EntityCount(BENCH, 3)};
    Pass().Threshold(4)->ItemsReward.clear();
    Cups(0, 0);
    EstateTreasuryWindow& window = Open();
    struct Case {
        int Id;
        bool Big;
        const char* Count;
    };
    // Coins use the small picture and show a count from two up. An icon of its own wins over the
    // three benches of threshold 2, is big and hides the count. An entity without such an icon is
    // big with x3, and an empty reward falls back to the small one.
    for (const Case& c : {Case{0, false, ""}, Case{1, false, "x2"}, Case{2, true, ""}, Case{3, true, "x3"}, Case{4, false, ""}}) {
        const EstateTreasuryRewardIcon& icon = *Panel(window, c.Id)._rewardElement;
        EXPECT_EQ(Shown(icon._bigImage), c.Big) << "threshold " << c.Id;
        EXPECT_EQ(Shown(icon._smallImage), !c.Big) << "threshold " << c.Id;
        EXPECT_EQ(icon._count->GetText(), c.Count) << "threshold " << c.Id;
        EXPECT_EQ(icon.SelectedRect(), c.Big ? icon._bigImage.Get() : icon._smallImage.Get()) << "threshold " << c.Id;
    }
    const EstateTreasuryRewardIcon& none = *Panel(window, 4)._rewardElement;
    // The small place of an empty reward is active but holds no Image; one with coins has it, as
    // the next check shows.
    EXPECT_EQ(none._smallImage->GetGameObject().GetComponent<engine::Image>(), nullptr) << "nothing to picture";
    EXPECT_NE(Panel(window, 0)._rewardElement->_smallImage->GetGameObject().GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(Panel(window, 3)._needCupsCountTextField->GetText(), "40");
    EXPECT_EQ(Panel(window, 0)._takeRewardButton->Text(), Utils::Localize("take_it"));
    // Threshold 0 is the first but not the last, so it has a bar on both sides.
    EXPECT_TRUE(Shown(Panel(window, 0)._leftProgress));
    EXPECT_TRUE(Shown(Panel(window, 0)._rightProgress));
    window.Close();
    Seconds(1.0f);

    // A lone threshold is first and last at once: it keeps the bar before it and loses the one
    // after it.
    Pass().Thresholds.clear();
    Thresholds({10});
    EstateTreasuryWindow& single = Open();
    EXPECT_TRUE(Shown(Panel(single, 0)._leftProgress)) << "a pass of one threshold shows the bar before it";
    EXPECT_FALSE(Shown(Panel(single, 0)._rightProgress));
}

} // namespace
