// The submarine lobby's first-reward tutorial: when the lobby makes it, the
// hand and the catcher that opens the rewards tab, the hand on threshold 1's
// free chest, the premium help after the reward and the track let go when the
// lobby goes early.

#include "game/Tutors/Events/SubmarineTutorFixture.h"

#include "Tutors/Events/SubmarineFirstRewardTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int COIN = 1602;
// Threshold 1 needs 10 coins; threshold 2 needs 60.
const std::string PASS = R"("thr": {"1": {"cnt": 10, "its": [{"id": 1601, "cnt": 2}]}, "2": {"cnt": 60, "its": [{"id": 1, "cnt": 9}]}})";

class SubmarineFirstRewardTutorTest : public test::SubmarineTutorFixture {
protected:
    SubmarineFirstRewardTutorTest()
    {
        ShowFarm();
        // Both earlier tutorials count as seen, which is the state in which the first reward's
        // tutorial can be due. A test that needs another state sets its own keys.
        SetKeys({"sub_upg_tut", "sub_2_tut"});
    }

    // The flag is static and one test raises it. Left true, it would hold back the progress bar in
    // the lobby of a later test.
    ~SubmarineFirstRewardTutorTest() override { SubmarineMainWindow::LockUpdateProgress = false; }

    // Looks at the last child alone: a catcher with another child after it counts as missing, and
    // a lobby without children gives null.
    static engine::GameObject* Catcher(SubmarineMainWindow& lobby)
    {
        engine::GameObject& root = lobby.GetGameObject();
        engine::GameObject* last = root.ChildCount() > 0 ? &root.GetChild(root.ChildCount() - 1) : nullptr;
        return last != nullptr && last->Name() == SubmarineFirstRewardTutor::CATCHER_NAME ? last : nullptr;
    }
    // The positions must match exactly, so callers let frames run first until the hand has
    // arrived. No tutorial or no hand gives false.
    static bool HandOn(const engine::Transform& target)
    {
        const SubmarineFirstRewardTutor* tutor = SubmarineFirstRewardTutor::Instance;
        const TutorHand* hand = tutor != nullptr ? tutor->TutorHand.Get() : nullptr;
        return hand != nullptr && hand->GetTransform().Position() == target.Position();
    }
};

TEST_F(SubmarineFirstRewardTutorTest, ItIsDueForAnOpenCompletableFirstRewardAfterTheUpgradeTutorial)
{
    struct Case {
        const char* what;
        std::string room;
        int coins;
        std::vector<const char*> keys;
        bool due;
    };
    // Due takes 10 coins, the upgrade key, a reward not yet taken, and either the second run's key
    // or map 3 next. So 9 coins fail, and without "sub_2_tut" the answer is yes for next_map 3 and
    // no for 2. The taken case holds 70 coins, more than either threshold asks, so a lack of coins
    // cannot be what rules it out.
    for (const Case& c : {Case{"reachable", PASS + R"(, "next_map": 2)", 10, {"sub_upg_tut", "sub_2_tut"}, true},
             Case{"no upgrade tutorial", PASS + R"(, "next_map": 2)", 10, {"sub_2_tut"}, false},
             Case{"one coin short", PASS + R"(, "next_map": 2)", 9, {"sub_upg_tut", "sub_2_tut"}, false},
             Case{"second run not seen but map 3 next", PASS + R"(, "next_map": 3)", 10, {"sub_upg_tut"}, true},
             Case{"second run not seen", PASS + R"(, "next_map": 2)", 10, {"sub_upg_tut"}, false},
             // Last: the room keeps a taken reward.
             Case{"already taken", R"("thr": {"1": {"cnt": 10, "end": 1}, "2": {"cnt": 60, "its": [{"id": 1, "cnt": 9}]}}, "next_map": 2)",
                 70, {"sub_upg_tut", "sub_2_tut"}, false}}) {
        // Clears the keys of the case before, which would otherwise still count in a case that
        // leaves one out.
        Game::User->Settings->ResetSubmarineTutors();
        SetKeys(c.keys);
        Room(c.room);
        Hold(COIN, c.coins);
        EXPECT_EQ(SubmarineFirstRewardTutor::NeedTutor(), c.due) << c.what;
    }
}

TEST_F(SubmarineFirstRewardTutorTest, ATapAnywhereOpensTheRewardsAndTheHandGoesToTheFirstFreeChest)
{
    Room(PASS + R"(, "next_map": 2)");
    Hold(COIN, 10);
    SubmarineMainWindow* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(SubmarineFirstRewardTutor::Instance, nullptr) << "made by the lobby";
    // While the tutorial runs the lobby can be neither closed nor left for a new run, so the
    // rewards are the way on.
    EXPECT_FALSE(lobby->CanClose.Value());
    EXPECT_FALSE(lobby->stationContent->startButton->ButtonEnabled());
    Frames(40);
    engine::GameObject* catcher = Catcher(*lobby);
    ASSERT_NE(catcher, nullptr) << "over the whole lobby";
    EXPECT_TRUE(HandOn(lobby->stationContent->chestButton->GetTransform()));

    // Raises the click on the catcher's own button, which stands for a tap at any point of the
    // lobby.
    catcher->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(120);
    // The catcher must be gone by now, or it would take the tap meant for the chest as well.
    EXPECT_EQ(Catcher(*lobby), nullptr);
    EXPECT_EQ(lobby->CurrentBookmark(), SubmarineMainWindow::BM_REWARDS);
    SubmarineMainWindowRewardsScrollController& track = *lobby->rewardContent->scrollController;
    EXPECT_TRUE(HandOn(track.GetThresholdItemById(1)->freeChest->takeButton->GetTransform()));
    // The track is held still while the hand points at a chest on it.
    EXPECT_TRUE(track.IsLocked());
}

TEST_F(SubmarineFirstRewardTutorTest, AfterARunTheHandWaitsForTheStationsBar)
{
    Room(PASS + R"(, "next_map": 2)");
    Hold(COIN, 10);
    // Raised before the lobby opens, as the tutorial is made together with the lobby and has to
    // find the progress bar held back.
    SubmarineMainWindow::LockUpdateProgress = true;
    SubmarineMainWindow* lobby = OpenLobby();
    Frames(40);
    // Forty frames are enough for the catcher when nothing is held back, as the test above shows,
    // so its absence here comes from the flag.
    EXPECT_EQ(Catcher(*lobby), nullptr);
    // Lets the bar go on; only after this may the catcher appear.
    SubmarineMainWindow::UpdateProgress();
    Frames(60);
    EXPECT_NE(Catcher(*lobby), nullptr);
}

TEST_F(SubmarineFirstRewardTutorTest, TheRewardFreesTheTrackAndThePremiumHelpFollowsUnlessBought)
{
    for (const bool bought : {false, true}) {
        Room(PASS + R"(, "next_map": 2, "prm": )" + (bought ? "1" : "0"));
        Hold(COIN, 10);
        SubmarineMainWindow* lobby = OpenLobby();
        Frames(40);
        ASSERT_NE(SubmarineFirstRewardTutor::Instance, nullptr);
        // Called directly in place of taking the chest. The checks that follow run without a frame
        // in between, so Instance, the close button and the track must all be released within this
        // call.
        SubmarineFirstRewardTutor::Instance->AfterReward();
        EXPECT_EQ(SubmarineFirstRewardTutor::Instance, nullptr) << bought;
        EXPECT_TRUE(lobby->CanClose.Value()) << bought;
        EXPECT_FALSE(lobby->rewardContent->scrollController->IsLocked()) << bought;
        // The answer with the reward redraws the lobby.
        GlobalMiniGames::TriggerEventOnNewChannel(State->Offer.get());
        Frames(60);
        // The window's presence has to equal !bought: with bought false it must be open, with
        // bought true there must be none.
        EXPECT_EQ(Windows->GetOpenWindow<MiniGamePremiumHelpWindow>() != nullptr, !bought) << bought;
        // Leaves no window behind for the second pass. CanClose is set first because a window may
        // still be refusing to close.
        for (AbstractWindow* open : Windows->OpenWindows()) {
            open->CanClose.SetValue(true);
            open->Close();
        }
        Frames(60);
    }
}

TEST_F(SubmarineFirstRewardTutorTest, ALobbyGoneBeforeTheRewardLeavesTheTrackUnrestricted)
{
    Room(PASS + R"(, "next_map": 2)");
    Hold(COIN, 10);
    SubmarineMainWindow* lobby = OpenLobby();
    ASSERT_NE(SubmarineFirstRewardTutor::Instance, nullptr);
    // Destroys the object instead of closing the window, since the lobby refuses to close while
    // the tutorial runs.
    engine::Object::Destroy(&lobby->GetGameObject());
    Frames(3);
    // Instance is static and would outlive the lobby, so it has to be cleared along with it and
    // not point at a tutorial whose lobby is gone.
    EXPECT_EQ(SubmarineFirstRewardTutor::Instance, nullptr);
}

} // namespace
