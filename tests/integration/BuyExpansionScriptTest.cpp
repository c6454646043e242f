// The built client against the development server, played by an input
// script: at level 4 a tap on the sample farm's unbought expansion 1001 opens
// its purchase window with the catalogue's price (500 coins, held), and one
// tap on its buy button sends "expansion"; the server saves the land as
// bought and the coin counter shows what is left. A screenshot shows the window.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Expansion 1001's fence covers cells 34..42 x 76..88.
TEST(BuyExpansionScriptTest, TheUnboughtExpansionIsBoughtFromItsPurchaseWindowWithOneTap)
{
    DevServerProcess server;
    EditDataFile(server.DataFolder() / "player.json", [](devserver_wire::Json& player) { player["info"]["level"] = 4; });
    server.Start();
    FarmScriptRun run{"buy-expansion"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "buy-expansion-window.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 1\n"
        "tap-cell 38 82\n"
        "wait-ui _btnBuy\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui _btnBuy\nwait 2\n"
        "wait-text money1/text 500\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[winOpen] win : BuyExpansionNewWindow"), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(server, "expansion");
    ASSERT_EQ(bought.size(), 1U) << output;
    EXPECT_EQ(bought[0]["id"], 1001) << bought[0].dump();
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value("1", -1), 500) << record.dump();
}

} // namespace
