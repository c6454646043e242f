// The contest's small windows as the airship opens them by name: the finish
// window's winning and losing places and its winners, the entry window that
// closes at its schedule's end, and an entry closed without entering that
// lets nothing after it go on.

#include "game/GameStartFixture.h"

#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Pvp2/PvpEnterWithPrizeWindow.h"
#include "UI/Screens/Pvp2/PvpFinishWindow.h"
#include "UI/Screens/Pvp2/PvpWindows.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/PvP/UserPVPTime.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the contest windows by the names the airship uses and checks what they show and when they
// close. Finished and Schedule put the contest data straight on Game::User->PVP, where the windows
// find it, so they must run before a window is opened. Closing a window is followed by some frames
// before the next step.
class PvpContestWindowsTest : public GameStartFixture {
protected:
    PvpContestWindowsTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // The player at own holds a shared pointer to Game::User, which in turn holds the offer and
    // its players. Resetting the players' User breaks that ring, without which none of them would
    // be freed. The null checks cover tests that never set an offer.
    ~PvpContestWindowsTest() override
    {
        if (Game::User != nullptr && Game::User->PVP != nullptr && Game::User->PVP->Offer != nullptr) {
            for (const auto& player : Game::User->PVP->Offer->Players) {
                player->User.reset();
            }
        }
    }

    // A finished contest whose players score `scores`; the current player is the one at `own`.
    std::shared_ptr<UserPVPOffer> Finished(const std::vector<int>& scores, std::size_t own)
    {
        auto offer = std::make_shared<UserPVPOffer>(Game::User.get());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // Player ids start at 1, so index 0 becomes player 1.
            auto player = std::make_shared<UserPVPPlayer>(static_cast<int>(i) + 1, offer.get());
            player->User = i == own ? Game::User : MakePlayer("p" + std::to_string(i));
            player->Score = scores[i];
            offer->Players.push_back(player);
        }
        Game::User->PVP->Offer = offer;
        return offer;
    }
    // The schedule began 60 before now and ends endsIn after now, so a negative endsIn makes one
    // that is already over. It is added to AllTimes, where getById can find it by its id.
    static std::shared_ptr<UserPVPTime> Schedule(int id, std::int64_t endsIn)
    {
        ServerSchedule record;
        record.Id = id;
        record.StartTime = static_cast<int>(GameTime::Now() - 60);
        record.EndTime = static_cast<int>(GameTime::Now() + endsIn);
        auto schedule = std::make_shared<UserPVPTime>(record);
        Game::User->PVP->AllTimes.push_back(schedule);
        return schedule;
    }
    // A missing node counts as hidden, the same as an inactive one.
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
};

TEST_F(PvpContestWindowsTest, TheFinishWindowTellsAWinningFromALosingPlaceAndShowsOnlyRealWinners)
{
    struct Case {
        const char* name;
        std::vector<int> scores;
        std::size_t own;
        const char* desc;
        const char* button;
        bool chest;
        std::vector<bool> winners;
    };
    // Scores fall from first to last, so the index own gives place own + 1. Index 3 is fourth
    // place and loses, index 2 is third and still wins the chest. With two players the third
    // winner slot has nobody to show and must be hidden.
    const std::vector<Case> cases{
        {"fourth", {40, 30, 20, 10}, 3, "pvp_lose_desc", "got_it", false, {true, true, true}},
        {"third", {40, 30, 20, 10}, 2, "pvp_taken_place", "take_it", true, {true, true, true}},
        {"first of two", {40, 30}, 0, "pvp_taken_place", "take_it", true, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finished(c.scores, c.own);
        ASSERT_TRUE(PvpWindows::OpenNamed("PvpFinishWindow.Of").has_value());
        PvpFinishWindow* window = Windows->GetOpenWindow<PvpFinishWindow>();
        ASSERT_NE(window, nullptr);
        // The place goes into the text as its argument: own 2 gives "3".
        EXPECT_EQ(window->desc->GetText(), Game::Localize(c.desc, {std::to_string(c.own + 1)}));
        EXPECT_EQ(window->btn->Text(), Game::Localize(c.button));
        EXPECT_EQ(Shown(window->chest.Get()), c.chest);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Shown(&window->winners[k]->GetGameObject()), c.winners[k]) << k;
        }
        // Each case opens the same window type, so the old one is closed and given frames to go
        // before GetOpenWindow looks for the next.
        window->Close();
        Frames(30);
    }
}

TEST_F(PvpContestWindowsTest, AnEntryWindowClosesAtItsSchedulesEndAndClosedWithoutEnteringLetsNothingGoOn)
{
    // Schedule 7 has to exist before the window is opened, since the name below carries its id.
    // Its end lies 600 ahead, so the window does not close by itself during the test.
    Schedule(7, 600);
    const std::optional<engine::Promise<void>> entered = PvpWindows::OpenNamed("PvpEnterWithPrizeWindow.Of(7)");
    ASSERT_TRUE(entered.has_value());
    PvpEnterWithPrizeWindow* window = Windows->GetOpenWindow<PvpEnterWithPrizeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->desc->GetText(), Game::Localize("pvp_text_info_2"));
    window->Close();
    Frames(30);
    EXPECT_TRUE(entered->IsPending()) << "closed without entering, the airship's next step never runs";

    // This schedule ended 1 before now, so the window has no time left from the moment it opens.
    Schedule(8, -1);
    PvpEnterWithPrizeWindow::Of(*Windows, Game::User->PVP->getById(8));
    Frames(5);
    EXPECT_EQ(Windows->GetOpenWindow<PvpEnterWithPrizeWindow>(), nullptr) << "an ended schedule closes its window at once";
}

} // namespace
