// The submarine lobby's rewards tab from its template: the premium panels, the
// score and the time left, the pass bought while it is open, and which chests
// the first-reward tutorial leaves usable.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Tutors/Events/SubmarineFirstRewardTutor.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The submarine track's own chest rule, reachable from the test.
class TutorialProbe : public SubmarineMainWindowRewardsScrollController {
public:
    using SubmarineMainWindowRewardsScrollController::CanClickItem;
};

// Opens the lobby on its rewards tab over a window stack of its own. Tests first set the event's
// state with Room and the score with Hold, then call OpenRewards, and afterwards change the state
// again to see which parts of the tab react.
class SubmarineRewardsTabTest : public test::SubmarineEventFixture {
protected:
    // A piece of a JSON object without its outer braces, so a test can append further keys. It
    // gives two thresholds, at 0 and 60 coins, each with a free and a premium reward.
    static constexpr const char* PASS = R"("thr": {"1": {"cnt": 0, "its": [{"id": 1601, "cnt": 2}]}, "2": {"cnt": 60, "its": [{"id": 1, "cnt": 9}]}},
        "prm_thr": {"1": {"cnt": 0, "its": [{"id": 2, "cnt": 1}]}, "2": {"cnt": 60, "its": [{"id": 2, "cnt": 3}]}})";

    SubmarineRewardsTabTest()
    {
        StoreFiles();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    // The tutorial test ends with Instance pointing at a local of its own body, so the pointer is
    // cleared here before another test can read it.
    ~SubmarineRewardsTabTest() override { SubmarineFirstRewardTutor::Instance = nullptr; }

    // Call it after Room and Hold, so that the tab is built from that state. The reference belongs
    // to the lobby and is valid only while that window lives.
    SubmarineMainWindowRewards& OpenRewards()
    {
        SubmarineMainWindow* lobby = Windows->ScreenChange<SubmarineMainWindow>(
            false, [](SubmarineMainWindow& window) { window.Init(SubmarineMainWindow::BM_REWARDS); }, true);
        // A few frames let the window finish opening before its contents are read.
        Frames(3);
        EXPECT_NE(lobby, nullptr);
        EXPECT_NE(lobby->rewardContent.Get(), nullptr);
        return *lobby->rewardContent;
    }

    template <class C>
    static bool Shown(const engine::Handle<C>& part)
    {
        // A GameObject is asked directly, a component through the object it sits on. Only the
        // node's own flag is read, so a hidden parent does not make a part count as hidden.
        if constexpr (std::is_same_v<C, engine::GameObject>) {
            return part.Get() != nullptr && part->ActiveSelf();
        } else {
            return part.Get() != nullptr && part->GetGameObject().ActiveSelf();
        }
    }

    WindowsController* Windows = nullptr;
};

TEST_F(SubmarineRewardsTabTest, TheFirstRewardTutorialLeavesOnlyTheFirstFreeChestUsable)
{
    Room(PASS);
    const auto thresholds = SubmarineEventController::Current()->Thresholds;
    // The probe needs no track around it: CanClickItem is given the item and the premium flag, and
    // the test supplies both.
    auto& probe = engine::GameObject::Create("probe").AddComponent<TutorialProbe>();
    auto& first = engine::GameObject::Create("first").AddComponent<MiniGameMainPassThresholdItem>();
    first.Init(1, thresholds->GetById(1), nullptr, nullptr, nullptr, nullptr);
    auto& second = engine::GameObject::Create("second").AddComponent<MiniGameMainPassThresholdItem>();
    second.Init(2, thresholds->GetById(2), nullptr, nullptr, nullptr, nullptr);
    struct Case {
        bool tutorial;
        MiniGameMainPassThresholdItem* item;
        bool premium;
        bool usable;
    };
    // The tutor is constructed on SubmarineMainWindow::Instance, so a lobby has to be open first.
    OpenRewards();
    SubmarineFirstRewardTutor running(*SubmarineMainWindow::Instance);
    // Without a tutor the rule blocks neither case tried. With one, threshold 1 stays usable on
    // its free side only, and threshold 2 on neither side.
    for (const Case& c : {Case{false, &first, false, true}, Case{false, &second, true, true},
             Case{true, &first, false, true}, Case{true, &first, true, false}, Case{true, &second, false, false},
             Case{true, &second, true, false}}) {
        // The rule is switched through the static pointer alone; the tutor object exists during
        // the cases without a tutorial too.
        SubmarineFirstRewardTutor::Instance = c.tutorial ? &running : nullptr;
        EXPECT_EQ(probe.CanClickItem(*c.item, c.premium), c.usable)
            << "tutorial " << c.tutorial << ", threshold " << c.item->Id() << ", premium " << c.premium;
    }
}

TEST_F(SubmarineRewardsTabTest, TheTabShowsTheScoreAndOffersThePassAndTheTrackCentresOnItsBar)
{
    Room(PASS);
    Hold(COIN, 70);
    SubmarineMainWindowRewards& rewards = OpenRewards();
    EXPECT_EQ(rewards.scoreText->GetText(), "70");
    EXPECT_FALSE(rewards.timerText->GetText().empty());
    EXPECT_TRUE(Shown(rewards.buyPremiumPanel));
    EXPECT_FALSE(Shown(rewards.boughPremiumPanel));
    EXPECT_FALSE(Shown(rewards.premiumFrame));
    EXPECT_EQ(rewards.buyPremiumButton->Text(), Utils::Localize("activate"));
    ASSERT_NE(rewards.scrollController.Get(), nullptr);
    EXPECT_EQ(rewards.scrollController->thresholdItems.size(), 2u);
    bool centred = false;
    // No frame runs between Done and the check, so the callback fires only if the promise is
    // already resolved.
    SubmarineMainWindow::Instance->RewardsCentred().Done([&centred] { centred = true; });
    EXPECT_TRUE(centred) << "opened on the rewards tab with nothing to catch up";
}

TEST_F(SubmarineRewardsTabTest, ABoughtPassReachesTheTrackAtOnceAndThePanelsOnTheNextUpdate)
{
    Room(PASS);
    Hold(COIN, 70);
    SubmarineMainWindowRewards& rewards = OpenRewards();
    // With 70 coins the threshold at 60 is reached, so the missing pass is the only thing that
    // keeps this chest's take button hidden.
    MiniGamePassChest& premium = *rewards.scrollController->GetThresholdItemById(2)->premiumChest;
    ASSERT_FALSE(Shown(premium.takeButton));

    // Sends the same thresholds again with the pass added. The tab stays open, so the changes
    // below come from events and not from a rebuild.
    Room(std::string(PASS) + R"(, "prm": 1)");
    EXPECT_TRUE(Shown(premium.takeButton)) << "the pass-bought event tells the track";
    EXPECT_TRUE(Shown(rewards.buyPremiumPanel)) << "the panels wait for the data update";
    // Called by hand to stand for the data update, which separates what the purchase event changes
    // from what the panels change later.
    rewards.OnGlobalUpdated();
    EXPECT_FALSE(Shown(rewards.buyPremiumPanel));
    EXPECT_TRUE(Shown(rewards.boughPremiumPanel));
    EXPECT_TRUE(Shown(rewards.premiumBack));
    EXPECT_TRUE(Shown(rewards.premiumFrame));
}

TEST_F(SubmarineRewardsTabTest, AtTheEndOfTheEventsTimeTheTimerReadsCompleted)
{
    Room(PASS, 60, 120);
    SubmarineMainWindowRewards& rewards = OpenRewards();
    // The clock moves only after the tab has opened, so the tab starts with time left and has to
    // notice the end on its own timer.
    GameTime::SetDeviceClock([] { return NOW + 500; });
    // The time is marked dirty after the clock is swapped and before OnTimer, so that the timer
    // reads the new clock.
    GameTime::SetDirty();
    rewards.OnTimer();
    EXPECT_EQ(rewards.timerText->GetText(), Utils::Localize("completed"));
}

} // namespace
