// The racing window as a player meets it: a finished race is settled with the
// server before the window opens, the first tab follows the race's state,
// unavailable tabs give way to the plug, the window closes when the race ends,
// and the tutorial pages turn from 1/5 to 5/5.

#include "game/UI/Screens/Racing/RacingWindowFixture.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Racing/RacingTutorContent.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Communities/UserCommunities.h"
#include "User/Racing/EventSchedules.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/render/Audio.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests start a race, bend its data into the wanted state through Mine() or the helpers below,
// and only then open the window, since the opening itself decides whether there is a window and
// which tab comes first.
class RacingWindowTest : public test::RacingWindowFixture {
protected:
    // Puts the end ten seconds into the past and lists the player among the active participants.
    static void EndRace()
    {
        Mine()->EndTime = NOW - 10;
        Mine()->ActiveParticipants.push_back("u42");
    }
    // Announces a race that starts in two hours and lasts 1800 s, so there is something to show
    // although the current race is over.
    static void AddComingSchedule()
    {
        ApplyRaces(R"({"time": {"5": {"stime": )" + std::to_string(NOW + 7200) + R"(, "etime": )" + std::to_string(NOW + 9000)
            + R"(, "type": 2}}})");
    }
    static void LeaveCommunity()
    {
        ServerUserCommunity none;
        none.Id = "";
        Game::User->Communities->UpdateUserCommunity(&none);
    }
};

// Each case ends the race with a different part of its result still open, then checks whether a
// window appears and which command goes out. With something left to settle no window opens; once
// all is settled it opens only if another race is coming.
TEST_F(RacingWindowTest, OpeningAFinishedRaceSettlesItsResultFirst)
{
    // Sent is the one command expected, or null when none may go out. Warning is the start of a
    // log text to look for; cases without one leave it out.
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        bool Opens;
        const char* Sent;
        const char* Warning = nullptr;
    };
    const std::vector<Case> cases = {
        {"the race runs", [] {}, true, nullptr},
        {"not counted", [] { EndRace(); }, false, "cmmntgenrwrd"},
        {"an untaken result", [] {
             EndRace();
             Mine()->IsCounted = true;
             Mine()->ResultReward = {ItemCount(20, 3)};
         }, false, "cmmntrwrd", "Get prize from result reward "},
        {"an untaken thresholds prize", [] {
             EndRace();
             Mine()->IsCounted = true;
             Mine()->ResultRewardTaken = true;
             Mine()->ThresholdsReward = {std::vector<ItemCount>{ItemCount(20, 1)}};
         }, false, nullptr, "Get prize from thresholds reward "},
        {"an untaken result without items", [] {
             // Counted but with no items to take: the result is asked for again with cmmntgenrwrd,
             // not taken with cmmntrwrd.
             EndRace();
             Mine()->IsCounted = true;
         }, false, "cmmntgenrwrd"},
        {"settled, no schedule", [] {
             EndRace();
             Mine()->IsCounted = true;
             Mine()->ResultRewardTaken = true;
         }, false, nullptr},
        {"settled, a coming race", [] {
             EndRace();
             Mine()->IsCounted = true;
             Mine()->ResultRewardTaken = true;
             AddComingSchedule();
         }, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartRace();
        c.Arrange();
        // Made anew for each case, so a warning from an earlier one cannot satisfy the check.
        const LogRecord log;
        // Sent commands pile up over the cases, so only a rise above these counts belongs to the
        // current one.
        const std::size_t generated = SentCommands("cmmntgenrwrd").size();
        const std::size_t taken = SentCommands("cmmntrwrd").size();
        RacingWindow* window = Open();
        EXPECT_EQ(window != nullptr, c.Opens);
        // The stack must agree with the returned pointer: a refused opening may leave no window
        // behind.
        EXPECT_EQ(Windows->GetOpenWindow<RacingWindow>() != nullptr, c.Opens);
        if (c.Sent != nullptr) {
            const std::size_t earlier = std::string(c.Sent) == "cmmntrwrd" ? taken : generated;
            EXPECT_TRUE(RunUntil([&] { return SentCommands(c.Sent).size() > earlier; }, c.Sent));
        } else {
            // Time for a stray command to go out before the sum of both counts is compared with
            // the earlier sum.
            Settle();
            EXPECT_EQ(SentCommands("cmmntgenrwrd").size() + SentCommands("cmmntrwrd").size(), generated + taken);
        }
        if (c.Warning != nullptr) {
            const auto warnings = log.Texts(engine::LogLevel::Warning);
            EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                [&c](const std::string& text) { return text.find(c.Warning) != std::string::npos; }))
                << c.Warning;
        }
        // The case is recognised by its name, so renaming it in the table would silently drop this
        // check.
        if (std::string(c.Name) == "settled, no schedule") {
            EXPECT_TRUE(Mine()->ThresholdRewardTaken) << "nothing left to take is marked taken";
        }
        Windows->CloseAllScreens();
        Frames(30);
        // The schedule added by the last case lies outside the race, so it is replaced separately
        // from the race's own data.
        Game::User->RacingSchedules = std::make_shared<EventSchedules>();
        Racing().ClearOldData();
    }
}

// Checks the bookmark and the visible content separately, because they can differ: with the race
// over and the leagues already seen, the tasks bookmark is selected but the plug stands in its
// place.
TEST_F(RacingWindowTest, TheFirstTabFollowsTheRace)
{
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        int Bookmark;
        const char* Content;
    };
    const std::vector<Case> cases = {
        {"running", [] {}, RacingWindow::BOOKMARK_TASKS, "tasksContent"},
        {"a task announced", [] { Game::User->Settings->SetNearestNotifyTaskId(3); }, RacingWindow::BOOKMARK_RATING, "ratingContent"},
        {"a prize waits", [] {
             EndRace();
             Mine()->ThresholdsReward = {std::vector<ItemCount>{ItemCount(20, 1)}};
         }, RacingWindow::BOOKMARK_REWARD, "rewardsContent"},
        {"over, leagues not shown", [] { EndRace(); }, RacingWindow::BOOKMARK_LEAGUES, "leaguesContent"},
        {"over, leagues shown", [] {
             EndRace();
             Game::User->Settings->SetLeaguesShowed(true);
         }, RacingWindow::BOOKMARK_TASKS, "contentPlug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartRace();
        // These two settings belong to the user and not to the race, so they are put back before
        // each case and before its Arrange.
        Game::User->Settings->SetNearestNotifyTaskId(0);
        Game::User->Settings->SetLeaguesShowed(false);
        c.Arrange();
        // Opened for taking a prize. With the default flag a finished, unsettled race would open
        // no window, and three of the cases end the race that way.
        RacingWindow* window = Open(true);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CurrentBookmark, c.Bookmark);
        // Collects every visible content, so the comparison with a list of one also fails when two
        // are shown at once.
        std::vector<std::string> shown;
        for (const auto& content : window->Contents) {
            if (Shown(content)) {
                shown.push_back(content->Name());
            }
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.Content});
        // Opening on the leagues tab must mark the leagues as shown; for the other tabs the second
        // half makes the check pass.
        EXPECT_TRUE(Game::User->Settings->LeaguesShowed() || c.Bookmark != RacingWindow::BOOKMARK_LEAGUES);
        window->Close();
        Frames(30);
        Racing().ClearOldData();
    }
}

TEST_F(RacingWindowTest, WithoutACommunityOnlyThePlugShowsAndNoBookmark)
{
    StartRace();
    LeaveCommunity();
    RacingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->contentPlug));
    for (const auto& bookmark : window->bookmarks) {
        EXPECT_FALSE(bookmark->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_NONE);
}

// Follows one selection from tab to tab: the selected bookmark gets the extra width, and the one
// left behind must return exactly to its laid-out width.
TEST_F(RacingWindowTest, TheSelectedBookmarkIsWiderAndUnavailableTabsShowThePlug)
{
    StartRace();
    // The plug check below rests on the first participant being the player, who is then no longer
    // in the race's list.
    Mine()->Participants.erase(Mine()->Participants.begin());
    RacingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->bookmarks.size(), 4u);
    const auto width = [window](int i) {
        return engine::RectTransform::Ensure(window->bookmarks.at(i)->GetGameObject()).SizeDelta().x;
    };
    // The window keeps each bookmark's normal width by its pointer, which gives the value to
    // measure the selected one against.
    const auto laidOut = [window](int i) { return window->bookmarkInactiveWidths.at(window->bookmarks.at(i).Get()); };
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_TASKS);
    EXPECT_TRUE(Shown(window->contentPlug)) << "a member outside the race's list has no tasks";
    EXPECT_FLOAT_EQ(width(0), laidOut(0) + RacingWindow::BOOKMARK_SELECTED_EXTRA_WIDTH);

    Tap(window->bookmarks.at(RacingWindow::BOOKMARK_RATING).Get());
    EXPECT_TRUE(Shown(window->ratingContent));
    EXPECT_FLOAT_EQ(width(0), laidOut(0));
    EXPECT_FLOAT_EQ(width(1), laidOut(1) + RacingWindow::BOOKMARK_SELECTED_EXTRA_WIDTH);

    // The tutorial now covers the rating tab while its bookmark stays selected. Tapping that
    // bookmark must leave the tutorial open; tapping another one leads to its content.
    window->ShowTutor();
    Tap(window->bookmarks.at(RacingWindow::BOOKMARK_RATING).Get());
    EXPECT_TRUE(Shown(engine::Handle<engine::GameObject>(&window->tutorContent->GetGameObject())))
        << "the selected bookmark does nothing, also under the tutorial";
    Tap(window->bookmarks.at(RacingWindow::BOOKMARK_LEAGUES).Get());
    EXPECT_TRUE(Shown(window->leaguesContent));
}

TEST_F(RacingWindowTest, ABookmarkTapPlaysTheBookmarkSoundNotThePagesOne)
{
    engine::NullAudio output;
    Game::AudioOutput = &output;
    // Both clips are registered, so a count of 0 for the page sound cannot come from a missing
    // asset.
    for (const char* name : {"tab_list", "book_page_turning"}) {
        engine::Resources::Add(SoundManager::GetSoundUrl(name), engine::Asset::Of(std::make_shared<const engine::AudioClip>(
            engine::AudioClip{SoundManager::GetSoundUrl(name) + ".wav", 0.1, name})));
    }
    // Sound is switched on in the settings before the manager is created.
    Game::User->Settings->SetInt(UserSettings::SOUND, 1);
    engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    StartRace();
    RacingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Tap(window->bookmarks.at(RacingWindow::BOOKMARK_RATING).Get());
    Frames(2);
    const auto played = [&output](const char* name) {
        return std::ranges::count_if(output.Record(),
            [name](const auto& clip) { return clip.Clip == SoundManager::GetSoundUrl(name) + ".wav"; });
    };
    EXPECT_EQ(played("tab_list"), 1);
    EXPECT_EQ(played("book_page_turning"), 0);
    // The output is a local of this test, so the global pointer to it must not outlive the test.
    Game::Sound = nullptr;
    Game::AudioOutput = nullptr;
}

// The end itself already counts as over: with one second left the window stays, and at exactly
// EndTime it closes.
TEST_F(RacingWindowTest, ARaceEndingWhileOpenClosesTheWindowOnTheNextTick)
{
    StartRace();
    // Set before opening, so the window starts with two seconds on its countdown.
    Mine()->EndTime = NOW + 2;
    RacingWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->time), "00:00:02");
    SetClock(NOW + 1);
    Frames(55);
    EXPECT_FALSE(window->WasClose());
    SetClock(NOW + 2);
    Frames(55);
    EXPECT_TRUE(window->WasClose());
}

// One info button does both jobs: the first tap swaps the bubble for the pages, and later taps
// bring the pages back where they were left.
TEST_F(RacingWindowTest, TheTutorialPagesRunFromOneToFiveAndKeepTheirPage)
{
    StartRace();
    RacingWindow* window = Open(false, true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->infoBox));
    EXPECT_EQ(TextOf(window->infoText), "tutor_racing_info_text");
    Tap(window->btnInfo.Get());
    EXPECT_FALSE(Shown(window->infoBox)) << "the first tap closes the bubble";
    RacingTutorContent& pages = *window->tutorContent;
    ASSERT_TRUE(pages.GetGameObject().ActiveInHierarchy()) << "and shows the pages";

    std::vector<std::string> counts{TextOf(pages.count)};
    EXPECT_FALSE(pages.btnLeft->GetGameObject().ActiveSelf());
    // Five taps on a row of five pages, so the last one falls on page 5 and must not move on. With
    // the first reading that makes six entries, the last two both "5/5".
    for (int i = 0; i < 5; ++i) {
        Tap(pages.btnRight.Get());
        counts.push_back(TextOf(pages.count));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5", "5/5"}));
    EXPECT_EQ(TextOf(pages.title), "racing_window_tutor_title_5");
    EXPECT_FALSE(pages.btnRight->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pages.btnLeft->GetGameObject().ActiveSelf());

    // Back to page 4, then away to the leagues tab, to see that reopening does not begin again at
    // page 1.
    Tap(pages.btnLeft.Get());
    window->OnBookmarkClick(RacingWindow::BOOKMARK_LEAGUES);
    Tap(window->btnInfo.Get());
    EXPECT_EQ(TextOf(pages.count), "4/5") << "the page stays within one window";
    // A further tap while the pages are open must not hide them.
    Tap(window->btnInfo.Get());
    EXPECT_TRUE(Shown(engine::Handle<engine::GameObject>(&pages.GetGameObject())));
}

} // namespace
