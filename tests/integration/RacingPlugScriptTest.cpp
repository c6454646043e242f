// The racing window's plug against the development server, for a player in no
// community: the HUD's racing button shows the plug's invitation to a community
// (and keeps showing it as frames pass), whose Join button leads to the
// community house, which opens the community window.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Racing/RacingWindow.h"

#include <gtest/gtest.h>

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

} // namespace
