// The built client against the development server, played by an input script:
// the sample farm's stall opens the own market, the sold slot's coins are
// collected ("rsshoprwrd"), the silo goods held most are put up in an empty
// slot ("rsshopaddit"), the next player's market (the neighbour Mira's,
// "rsshopinfo") is stepped to and her wheat bought ("rsshopbuy"). A
// screenshot shows Mira's market.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class MarketScriptTest : public ::testing::Test {
protected:
    MarketScriptTest() { _server.Start(); }
    explicit MarketScriptTest(const std::vector<std::string>& arguments) { _server.Start({arguments, {}}); }

    static bool Sent(const std::vector<std::string>& commands, const std::string& action)
    {
        return std::find(commands.begin(), commands.end(), action) != commands.end();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"market"};
};

// The stall stands on cells 21..22 x 73..74. The own stall's slot 2 was sold
// for 6 coins and slots 3 and 4 are empty; Mira's slot 1 sells 3 wheat for 12.
TEST_F(MarketScriptTest, GoodsAreSoldAtTheStallAndBoughtAtTheNextPlayersMarket)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_market";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "market.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 21 73\nwait 2\n"
        "tap-ui slots/slot1\nwait 1.5\n"
        "tap-ui slots/slot2\nwait 1.5\n"
        "tap-ui SiloButton\nwait 0.5\n"
        "tap-ui SiloAndShedItemViewOld/btn\nwait 0.5\n"
        "tap-ui sellingPanel/sellButton\nwait 1.5\n"
        "tap-ui nextUserButton\nwait 2\n"
        "tap-ui slots/slot0\nwait 2\n"
        "screenshot " + shot.string() + "\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    for (const char* action : {"rsshoprwrd", "rsshopaddit", "rsshopinfo", "rsshopbuy"}) {
        EXPECT_TRUE(Sent(commands, action)) << action << "\n" << output;
    }
    engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    engine::json::Value& slots = record["rsshop"]["data"];
    EXPECT_TRUE(slots["3"].contains("it")) << "the goods put up: " << slots.dump();
    EXPECT_FALSE(slots["2"].contains("user")) << "the sold slot was collected";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The goods' price is raised once on the sell panel before they are put up:
// the server must take the raised price, not refuse a price pinned to nothing.
TEST_F(MarketScriptTest, TheGoodsPriceIsRaisedOnTheSellPanel)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_market";
    std::filesystem::create_directories(shots);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 21 73\nwait 2\n"
        "tap-ui slots/slot2\nwait 1.5\n"
        "tap-ui SiloButton\nwait 0.5\n"
        "tap-ui SiloAndShedItemViewOld/btn\nwait 0.5\n"
        "tap-ui sellingPanel/goldAmountInc\nwait 0.5\n"
        "screenshot " + (shots / "sell_panel_raised.png").string() + "\n"
        "tap-ui sellingPanel/sellButton\nwait 1.5\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> put = FarmScriptRun::Sent(_server, "rsshopaddit");
    ASSERT_EQ(put.size(), 1u) << output;
    const std::int64_t price = put[0]["rcnt"].get<std::int64_t>();
    EXPECT_GE(price, 2) << "raised, not pinned to nothing: " << put[0].dump();
    engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    engine::json::Value& slot = record["rsshop"]["data"][std::to_string(put[0]["id"].get<int>())];
    ASSERT_TRUE(slot.contains("it")) << "the server took the goods: " << record["rsshop"].dump();
    EXPECT_EQ(slot["it"]["rcnt"], price);
}

// Held buttons repeat until the stack's bounds (half to twice its sell money of
// 2 a sheaf): 6 of the 12 wheat top out at 24 coins, 10 sheaves (the largest
// stack) carry that unit price to 40, and held down they bottom out at 10.
TEST_F(MarketScriptTest, HeldPriceButtonsStopAtTheStacksBounds)
{
    constexpr const char* priceUp = "1012 373";
    constexpr const char* priceDown = "826 373";
    constexpr const char* countUp = "1012 300";
    std::string output;
    const int status = _run.Play(_server,
        std::string("wait-loaded\nwait 1\n"
                    "tap-cell 21 73\nwait 2\n"
                    "tap-ui slots/slot2\nwait 1.5\n"
                    "tap-ui SiloButton\nwait 0.5\n"
                    "tap-ui SiloAndShedItemViewOld/btn\nwait 0.5\n"
                    "wait-text sellingPanel/goldAmount/count 15\n")
            + "press " + priceUp + "\nwait 5\nrelease " + priceUp + "\nwait 0.3\n"
            + "wait-text sellingPanel/goldAmount/count 24\n"
            + "press " + countUp + "\nwait 4\nrelease " + countUp + "\nwait 0.3\n"
            + "wait-text sellingPanel/itemsAmount/count x10\nwait-text sellingPanel/goldAmount/count 40\n"
            + "press " + priceDown + "\nwait 8\nrelease " + priceDown + "\nwait 0.3\n"
            + "wait-text sellingPanel/goldAmount/count 10\n"
            + "tap-ui sellingPanel/sellButton\nwait 1.5\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> put = FarmScriptRun::Sent(_server, "rsshopaddit");
    ASSERT_EQ(put.size(), 1u) << output;
    EXPECT_EQ(put[0]["cnt"].get<std::int64_t>(), 10) << put[0].dump();
    EXPECT_EQ(put[0]["rcnt"].get<std::int64_t>(), 10) << put[0].dump();
}

// Mira's stall holds a stack sold to another player and milk from level 4,
// above the player's level 3: the sold tile is grey under "Sold", the milk
// reads its level, and taps on either buy nothing while her wheat is bought.
class MarketNeighbourStallScriptTest : public MarketScriptTest {
protected:
    MarketNeighbourStallScriptTest() : MarketScriptTest({"--scenario", "market-neighbour-sold-and-locked"}) {}
};

TEST_F(MarketNeighbourStallScriptTest, ASoldOrTooHighStackIsNotBought)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "farm_market" / "neighbour_stall.png";
    std::filesystem::create_directories(shot.parent_path());
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 21 73\nwait 2\n"
        "tap-ui nextUserButton\nwait 2\ntap-ui nextUserButton\nwait 2\n"
        "wait-text slots/slot1/slotButton/soldOtherPanel/soldText Sold\n"
        "wait-text slots/slot2/slotButton/levelNeed Level 4\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui slots/slot1\nwait 1\ntap-ui slots/slot2\nwait 2\n"
        "tap-ui slots/slot0\nwait 2\n"
        "quit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> bought = FarmScriptRun::Sent(_server, "rsshopbuy");
    ASSERT_EQ(bought.size(), 1u) << "only the wheat: " << output;
    EXPECT_EQ(bought[0].value("slot", 0), 1) << bought[0].dump();
    EXPECT_EQ(bought[0].value("id", std::string()), "9001") << "Mira's stall: " << bought[0].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// With the free promotion spent and the test partner serving the market's two
// advert points, the goods window takes the wheat off or promotes it for a
// watched video: the command carries the advert and no crystal is taken.
TEST(MarketAdvertScriptTest, TheGoodsWindowActsForAWatchedVideo)
{
    constexpr int SAMPLE_CRYSTALS = 25;
    struct Case {
        const char* button;
        const char* action;
    };
    for (const Case c : {Case{"btnRemoveWatchAd", "rsshopclnslot"}, Case{"btnTeletypeWatchAd", "rsshopadadd"}}) {
        SCOPED_TRACE(c.button);
        DevServerProcess server;
        server.Start({{"--scenario", "market-adverts"}, {}});
        const FarmScriptRun run(std::string("market-advert-") + c.action);
        std::string output;
        const int status = run.Play(server,
            std::string("wait-loaded\nwait 1\ntap-cell 21 73\nwait 2\ntap-ui slots/slot0\nwait 1.5\n") + "tap-ui " + c.button
                + "\nwait 7\ntap-ui closeButton\nwait 2\nquit\n",
            120, output);
        ASSERT_EQ(status, 0) << output;

        const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(server, c.action);
        ASSERT_EQ(sent.size(), 1u) << output;
        EXPECT_GT(sent[0].value("adp_id", 0), 0) << sent[0].dump();
        EXPECT_EQ(FarmScriptRun::SavedRecord(server)["items"].value("2", 0), SAMPLE_CRYSTALS) << "a video, not crystals";
    }
}

} // namespace
