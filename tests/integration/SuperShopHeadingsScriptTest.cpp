// The built client against the development server, played by an input script:
// the coins' and the crystals' plus buttons open the sample's super shops,
// each headed with its shop's name, whose weekly and monthly packs show the
// bonus they add as "+N" (read as an extra, where "xN" reads as a multiplier).
// Nothing is bought on the way.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Shop {
    const char* Counter;
    const char* Window;
    const char* Title;
    const char* WeeklyBonus;
    const char* MonthlyBonus;
};

// The sample's shops 1372 (coins) and 1373 (crystals).
const std::vector<Shop> SHOPS{
    {"money1", "BuySuperMoney1Window", "Coin shop", "+25", "+60"},
    {"money2", "BuySuperMoney2Window", "Crystal shop", "+2500", "+60"},
};

std::string ShopLines(const Shop& shop)
{
    const std::string panel = std::string(shop.Window) + "/Content/Panel/";
    return std::string("tap-ui ") + shop.Counter + "\n"
        "wait-ui " + shop.Window + "\nwait 1\n"
        "wait-text " + panel + "_title " + shop.Title + "\n"
        "wait-text " + panel + "_weeklyItem/bankDropItemsPanel " + shop.WeeklyBonus + "\n"
        "wait-text " + panel + "_monthlyItem/bankDropItemsPanel " + shop.MonthlyBonus + "\n"
        "check-window " + shop.Window + "\n"
        "tap-ui " + panel + "btnClose\nwait 1\n";
}

TEST(SuperShopHeadingsScriptTest, EachShopIsNamedAndItsPacksBonusReadsAsAnExtra)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("super-shop-headings");
    std::string script = "wait-loaded\nwait 2\n";
    for (const Shop& shop : SHOPS) {
        script += ShopLines(shop);
    }
    std::string output;
    const int status = run.Play(server, script + "quit\n", 60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    for (const char* buying : {"actionrwrs", "payment"}) {
        EXPECT_EQ(std::count(commands.begin(), commands.end(), buying), 0) << buying << " in " << output;
    }
}

} // namespace
