// The racing window's plug against the development server, for a player in no
// community: the HUD's racing button shows the plug's invitation to a community
// (and keeps showing it as frames pass), whose Join button leads to the
// community house, which opens the community window. A member whose community
// races without them is offered to take part: the animal chosen at the training
// base joins the race ("cmmntraceinit"), and the window opens again on the tasks.
// Between two races the plug counts down to the next one and offers the
// training base to train the animal in the pause.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Racing/RacingPlugClip.h"
#include "UI/Screens/Racing/RacingTasksContentView.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/Screens/Racing/RacingWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

#include <string>

namespace {

class RacingPlugScriptTest : public ScreenScriptFixture {
protected:
    RacingPlugScriptTest() : ScreenScriptFixture("racing-plug", "account-no-community") {}
};

TEST_F(RacingPlugScriptTest, WithoutACommunityThePlugInvitesToOneAndItsButtonOpensTheCommunity)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\n"
        "wait-text contentPlug/text Join a community to take part in the races.\n"
        "wait 1\nwait-text contentPlug/text Join a community to take part in the races.\n"
        "check-window RacingWindow\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->communityEmblem);
    EXPECT_FALSE(window->communityEmblem->GetGameObject().ActiveSelf()) << "no community, no emblem frame";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui contentPlug/enterBtn\nwait 2\n"));
    EXPECT_EQ(Open<RacingWindow>(), nullptr) << "the plug closes the racing window";
    EXPECT_NE(Open<CommunityWindow>(), nullptr) << "the community house opens its window";
}

class RacingJoinScriptTest : public ScreenScriptFixture {
protected:
    RacingJoinScriptTest() : ScreenScriptFixture("racing-join", "racing-join") {}
};

TEST_F(RacingJoinScriptTest, TakePartJoinsWithTheChosenAnimalAndOpensTheTasks)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\n"
        "wait-text contentPlug/text2 The ice race has started! Pick your animal and join in.\n"
        "check-window RacingWindow\ntap-ui contentPlug/chooseBtn\nwait-ui chooseButton\n"
        // The training base's first visit shows the clothes bonus before it takes taps.
        "wait 8\ntap-ui chooseButton\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("cmmntraceinit").empty(); })) << "the chosen animal joins the race";
    const engine::json::Value sent = Sent("cmmntraceinit").front();
    EXPECT_EQ(sent.value("tid", 0), 1);
    EXPECT_EQ(sent.value("aid", 0), 1);
    ASSERT_TRUE(Play(*screen.Host, view, "wait 1\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr) << "the racing window opens again";
    EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_TASKS);
    ASSERT_TRUE(window->tasksContent);
    EXPECT_TRUE(window->tasksContent->GetGameObject().ActiveSelf()) << "the new member's tasks, not the plug";
}

class RacingPauseScriptTest : public ScreenScriptFixture {
protected:
    RacingPauseScriptTest() : ScreenScriptFixture("racing-pause", "racing-pause") {}
};

TEST_F(RacingPauseScriptTest, BetweenRacesThePlugCountsDownToTheNextAndItsButtonOpensTheTrainingBase)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view,
        "wait 1\ntap-ui buttons/btnRacing\nwait 2\nwait-text contentPlug/text2 Use the pause to train your animal.\n"
        "check-window RacingWindow\n"));
    RacingWindow* window = Open<RacingWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->plugClip && window->plugClip->text);
    const std::string countdown = window->plugClip->text->GetText();
    EXPECT_EQ(countdown.rfind("The next race starts in 01:", 0), 0u) << countdown;
    ASSERT_TRUE(Play(*screen.Host, view, "wait 2\n"));
    EXPECT_EQ(window->plugClip->text->GetText().rfind("The next race starts in 01:", 0), 0u) << "the countdown stays its text";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui contentPlug/upgBtn\nwait-ui TrainingBaseWindow\n"));
    EXPECT_NE(Open<TrainingBaseWindow>(), nullptr);
}

} // namespace
