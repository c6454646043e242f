// The built client against the development server, played by an input script
// on the "story-island-bomb" scenario (one island bomb, its tutorial seen): on
// the story island the HUD's dynamite button places the dynamite, the menu's
// cancel takes it away and keeps the bomb, and placed again, moved beside the
// bush by a tap and blown with the menu's confirm, it sends "story_bomb" and
// the bomb is spent. Without a bomb ("offers-dynamite") the button opens the
// window that sells them, whose first card sells one for crystals, and then
// places it. The island's own dynamite (cell 6 10, force 5) offers its blast
// in a bubble on a tap; a tap on the bubble blows the stone and the bush its
// force reaches.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* ISLAND_BOMB = "80";
constexpr const char* CRYSTALS = "2";
// The sample shop's card of one bomb.
constexpr int ONE_BOMB_PRICE = 5;

const std::string TO_THE_ISLAND = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n";
// Beside the bush, on ground the island has opened, and blown there.
const std::string BLOW_BESIDE_THE_BUSH
    = "tap-cell 3 2\nwait 1\ntap-ui buildingPanel/panelWithButtons/dynamite_confirm\nwait 6\nquit\n";

TEST(IslandDynamiteScriptTest, TheHudsDynamiteButtonPlacesItACancelKeepsTheBombAndAConfirmBlowsIt)
{
    DevServerProcess server;
    server.Start({{"--scenario", "story-island-bomb"}, {}});
    FarmScriptRun run("island-dynamite");
    std::string output;
    const int status = run.Play(server,
        TO_THE_ISLAND + "tap-ui btnDynamite\nwait 2\n"
            + "tap-ui buildingPanel/panelWithButtons/dynamite_cancel\nwait 1\n"
            + "tap-ui btnDynamite\nwait 2\n" + BLOW_BESIDE_THE_BUSH,
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "story_bomb"), 1) << "the cancelled one blew nothing";
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(ISLAND_BOMB, 0), 0) << "the one bomb went with the blast: " << record["items"].dump();
}

TEST(IslandDynamiteScriptTest, WithoutABombTheButtonSellsOneWhichItThenPlaces)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-dynamite"}, {}});
    FarmScriptRun run("island-dynamite-buy");
    std::string output;
    const int status = run.Play(server,
        TO_THE_ISLAND + "tap-ui btnDynamite\nwait-ui MainHorizontalGroup/tile0/buyButton\nwait 1\n"
            // A crystal price asks a second tap.
            + "tap-ui tile0/buyButton\nwait 0.5\ntap-ui tile0/buyButton\nwait 2\n"
            + "tap-ui Panel/btnClose\nwait 1\n"
            + "tap-ui btnDynamite\nwait 2\n" + BLOW_BESIDE_THE_BUSH,
        60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "itembuy"), 1) << output;
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "story_bomb"), 1) << output;
    std::ifstream sample(server.DataFolder() / "player.json");
    const int crystals = engine::json::Value::parse(sample)["items"][CRYSTALS].get<int>();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(CRYSTALS, 0), crystals - ONE_BOMB_PRICE) << record["items"].dump();
    EXPECT_EQ(record["items"].value(ISLAND_BOMB, 0), 0) << "the bomb bought went with the blast";
}

TEST(IslandDynamiteScriptTest, TheIslandsOwnDynamiteBlowsWhatItsForceReachesOnATapOnItsOffer)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run("island-preset-dynamite");
    std::string output;
    const int status = run.Play(server,
        TO_THE_ISLAND + "tap-object dynamite\nwait 1\ntap-ui BubbleTextPlusItemCount/innerContent/btn\nwait 5\nquit\n", 60,
        output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, "story_bomb");
    ASSERT_EQ(sent.size(), 1u) << output;
    EXPECT_EQ(sent[0]["object_id"], 5) << "the dynamite itself";
    EXPECT_EQ(sent[0]["it_p"], 0);
    // The stone's three clicks and then the bush's two spend the force of five.
    const engine::json::Value& objects = sent[0]["objs"];
    EXPECT_EQ(objects.size(), 2u) << objects.dump();
    EXPECT_EQ(objects["3"]["energy"], 3) << "the stone, nearest" << objects.dump();
    EXPECT_EQ(objects["2"]["energy"], 2) << "the bush" << objects.dump();
}

} // namespace
