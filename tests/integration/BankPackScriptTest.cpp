// The built client against the development server, played by an input script:
// a tap on the coin counter opens the bank on the coins tab; the sample's big
// coin pack, priced in crystals, is bought with two taps on its price button.
// The server gets one "bankpack"; once the items window is taken, the
// counters show the new coins and crystals. A screenshot shows the bank. The
// sample's super coin offer, which would take the coins tab over, is left out.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(BankPackScriptTest, TheCoinCounterOpensTheBankWhoseCrystalPackIsBoughtWithTwoTaps)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-coins-bank"}, {}});
    FarmScriptRun run{"bank-pack"};
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "bank-screen.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n"
        "tap-ui money1\n"
        "wait-ui priceButton\nwait 1\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui priceButton\nwait 0.3\n"
        "tap-ui priceButton\nwait 2\ntap-ui getRwdBtn\nwait 3\n"
        "wait-text money1/text 2,000\n"
        "wait-text money2/text 20\nquit\n",
        60, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> packs = FarmScriptRun::Sent(server, "bankpack");
    ASSERT_EQ(packs.size(), 1U) << output;
    EXPECT_EQ(packs[0]["id"], 1) << packs[0].dump();
}

} // namespace
