// The built client against the development server, played by an input script:
// a store purchase of the crystal super offer's weekly position earns the
// sample's bank pack bonus; once the offer's window is closed the bonus window
// comes up with its take button, and closing it claims the reward once, which
// the server pays.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int BANK_PACK_BONUS_OFFER = 1403;
constexpr int COINS_ID = 1;
constexpr int SAMPLE_COINS = 1500;
constexpr int WEEKLY_COINS = 2500;
constexpr int BONUS_COINS = 500;

TEST(BankPackBonusClaimScriptTest, AStorePurchaseEarnsTheBonusWhoseWindowClaimsItOnceOnClosing)
{
    DevServerProcess server;
    server.Start();
    FarmScriptRun run{"bank-pack-bonus-claim"};
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\nwait 2\n"
        "tap-ui money2/plus\nwait-ui _weeklyItem/buyButton\nwait 1\n"
        "tap-ui _weeklyItem/buyButton\nwait 4\n"
        "key Escape\nwait 1\nkey Escape\n"
        "wait-ui _itemGroups\nwait 1\n"
        "wait-text _bankButton Get reward\n"
        "tap-ui _bankButton\nwait 3\n"
        "quit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(FarmScriptRun::Sent(server, "payment").size(), 1u) << output;

    std::vector<engine::json::Value> claims;
    for (const engine::json::Value& sent : FarmScriptRun::Sent(server, "actionrwrs")) {
        if (sent.value("aid", 0) == BANK_PACK_BONUS_OFFER) {
            claims.push_back(sent);
        }
    }
    ASSERT_EQ(claims.size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["items"].value(std::to_string(COINS_ID), 0), SAMPLE_COINS + WEEKLY_COINS + BONUS_COINS)
        << "the weekly position's coins and the bonus's, once";
}

} // namespace
