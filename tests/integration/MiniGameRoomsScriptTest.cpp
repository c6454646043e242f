// The built client against the development server on the sample farm, whose
// player sits in a submarine room and a forest room: the start-up answer
// carries both events in its global section, the HUD's icons count the rooms'
// play time down and the submarine's shows the alarm of the reward that is due,
// and a rival's new score pushed on the room's channel reaches the client,
// which reads it without complaint. A room of either event whose play is over
// while its counting goes on counts the counting down on its icon and opens
// its lobby with play closed.

#include "integration/ChannelPush.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using devserver_wire::Json;

class MiniGameRoomsScriptTest : public ::testing::Test {
protected:
    MiniGameRoomsScriptTest()
    {
        // Both rooms' play ends 2 days, 5 hours and 30 minutes after the start,
        // so both icons read "2d 5h" for half an hour, whichever the HUD path finds first.
        _server.Start({{"--scenario", "minigames-rooms-ending"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"mini-game-rooms"};
    std::atomic<bool> _stop{false};
};

TEST_F(MiniGameRoomsScriptTest, TheRoomsArriveInTheGlobalSectionAndTheRoomChannelCarriesARivalsScore)
{
    const std::string icon = "panelLeft/Viewport/ScrollContent/MiniGameIcon";
    bool delivered = false;
    std::thread pusher([&] {
        const Json rivalScore{{"global",
            {{"submarine", {{"id", "submarine_7"}, {"Data", {{"players", {{"4", {{"res", {{"cnt", 95}, {"tm", 1700000900}}}}}}}}}}}}}};
        delivered = PushWhenSubscribed(_server.HttpPort(), "minigame:submarine_7", rivalScore, _stop);
    });
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        "wait-text " + icon + "/timeBack/timeText 2d 5h\n"
        // Only the submarine's room has a due reward.
        + hud_offers::ShowIcon("panelLeft", hud_offers::SUBMARINE)
        + "wait-ui panelLeft/Viewport/ScrollContent/" + hud_offers::SUBMARINE + "/alarmPanel\n"
        "wait 5\nquit\n",
        120, output);
    _stop = true;
    pusher.join();
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(delivered) << "the client never subscribed to the room's channel\n" << output;
    EXPECT_NE(output.find(R"("cnt":95)"), std::string::npos) << "the pushed score did not reach the client\n" << output;
    EXPECT_EQ(output.find("The pushed answer cannot be read"), std::string::npos) << output;
}

TEST(MiniGameCountingScriptTest, APlayedOutRoomCountsTheCountingDownAndItsLobbyOpensWithPlayClosed)
{
    struct Counting {
        const char* Scenario;
        const char* Icon;
        const char* Lobby;
    };
    // Play ended long ago; the counting ends 2 days, 5 hours and 30 minutes after the start.
    const Counting rooms[] = {
        {"minigames-submarine-counting", hud_offers::SUBMARINE, "SubmarineMainWindow"},
        {"minigames-forest-counting", hud_offers::FOREST, "ForestMainWindow"},
    };
    for (const Counting& room : rooms) {
        SCOPED_TRACE(room.Scenario);
        DevServerProcess server;
        server.Start({{"--scenario", room.Scenario}, {}});
        FarmScriptRun run{"mini-game-counting"};
        const std::string icon = "panelLeft/Viewport/ScrollContent/" + std::string(room.Icon);
        std::string output;
        const int status = run.Play(server,
            "wait-loaded\n" + hud_offers::ShowIcon("panelLeft", room.Icon) + "wait-text " + icon
                + "/timeBack/timeText 2d 5h\n" + hud_offers::TapIcon("panelLeft", room.Icon)
                + "wait-text countingTf The results are being counted\nwait 1\ncheck-window " + room.Lobby + "\nquit\n",
            90, output);
        EXPECT_EQ(status, 0) << output;
    }
}

} // namespace
