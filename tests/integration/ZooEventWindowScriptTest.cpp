// The built client against the development server, played by an input
// script: the zoo event's window opened from its icon, its first frame
// holding the key the player found. A tap on that frame unlocks the
// frame's aviary on the server with one key and shows the aviary's notice;
// the frame gives its key up at once, so a second tap unlocks nothing more.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The animal type of the zoo event's first task in the scenario, and the aviary key.
constexpr int FIRST_AVIARY = 2;
constexpr const char* AVIARY_KEY = "91";

} // namespace

TEST(ZooEventWindowScriptTest, TheFramesKeyUnlocksItsAviaryOnceAndShowsItsNotice)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-zoo"}, {}});
    FarmScriptRun run{"zoo-event-window"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\n" + hud_offers::TapIcon("panelLeft", "OfferIconMeta2")
            + "wait-ui StoryOfferMeta2Window\nwait 1\ntap-ui Items/item1/button\n"
              "wait-ui Meta2AviaryOpeningWindow\nwait 1\ntap-ui Meta2AviaryOpeningWindow/Content/Panel/btnClose\nwait 1\n"
              "tap-ui Items/item1/button\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const auto unlocks = FarmScriptRun::Sent(server, "zoounlock");
    ASSERT_EQ(unlocks.size(), 1U) << "the second tap finds the frame without its key\n" << output;
    EXPECT_EQ(unlocks[0]["id"], FIRST_AVIARY);
    EXPECT_EQ(FarmScriptRun::SavedRecord(server)["items"].value(AVIARY_KEY, 0), 1) << "one of the two keys is spent";
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
