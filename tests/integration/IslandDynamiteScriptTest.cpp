// The built client against the development server, played by an input script
// on the "story-island-bomb" scenario (one island bomb, its tutorial seen): on
// the story island the HUD's dynamite button places the dynamite, the menu's
// cancel takes it away and keeps the bomb, and placed again, moved beside the
// bush by a tap and blown with the menu's confirm, it sends "story_bomb" and
// the bomb is spent.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* ISLAND_BOMB = "80";

TEST(IslandDynamiteScriptTest, TheHudsDynamiteButtonPlacesItACancelKeepsTheBombAndAConfirmBlowsIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-island-bomb"}, {}});
    FarmScriptRun run("island-dynamite");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "tap-ui btnDynamite\nwait 2\n"
        "tap-ui buildingPanel/panelWithButtons/dynamite_cancel\nwait 1\n"
        "tap-ui btnDynamite\nwait 2\n"
        // Beside the bush, on ground the island has opened.
        "tap-cell 3 2\nwait 1\n"
        "tap-ui buildingPanel/panelWithButtons/dynamite_confirm\nwait 6\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "story_bomb"), 1) << "the cancelled one blew nothing";
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(ISLAND_BOMB, 0), 0) << "the one bomb went with the blast: " << record["items"].dump();
}

} // namespace
