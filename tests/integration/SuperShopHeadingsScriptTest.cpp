// The built client against the development server, played by an input script:
// the coins' and the crystals' plus buttons open the sample's super shops,
// each headed with its shop's name, whose weekly and monthly packs show the
// bonus they add as "+N" (read as an extra, where "xN" reads as a multiplier).
// Each shop reads whole in English, Russian and Portuguese, whose longer
// headings wrap without running into the countdowns under them. Nothing is
// bought on the way.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Shop {
    const char* Counter;
    const char* Window;
    const char* WeeklyBonus;
    const char* MonthlyBonus;
};

// The sample's shops 1372 (coins) and 1373 (crystals).
const std::vector<Shop> SHOPS{
    {"money1", "BuySuperMoney1Window", "+25", "+60"},
    {"money2", "BuySuperMoney2Window", "+2500", "+60"},
};

struct Language {
    const char* Locale;
    // The shops' names, in the order of SHOPS.
    std::vector<const char*> Titles;
};

const std::vector<Language> LANGUAGES{
    {"en_US.UTF-8", {"Coin shop", "Crystal shop"}},
    {"ru_RU.UTF-8", {"Лавка монет", "Лавка кристаллов"}},
    {"pt_BR.UTF-8", {"Loja de moedas", "Loja de cristais"}},
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.Locale; }

std::string ShopLines(const Shop& shop, const char* title)
{
    const std::string panel = std::string(shop.Window) + "/Content/Panel/";
    return std::string("tap-ui ") + shop.Counter + "\n"
        "wait-ui " + shop.Window + "\nwait 1\n"
        "wait-text " + panel + "_title " + title + "\n"
        "wait-text " + panel + "_weeklyItem/bankDropItemsPanel " + shop.WeeklyBonus + "\n"
        "wait-text " + panel + "_monthlyItem/bankDropItemsPanel " + shop.MonthlyBonus + "\n"
        "check-window " + shop.Window + "\n"
        "tap-ui " + panel + "btnClose\nwait 1\n";
}

class SuperShopHeadingsScriptTest : public ::testing::TestWithParam<Language> {};

TEST_P(SuperShopHeadingsScriptTest, EachShopIsNamedReadsWholeAndItsPacksBonusReadsAsAnExtra)
{
    const Language& language = GetParam();
    const render_test::ScopedEnv locale{"LC_ALL", language.Locale};
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("super-shop-headings");
    std::string script = "wait-loaded\nwait 2\n";
    for (std::size_t i = 0; i < SHOPS.size(); ++i) {
        script += ShopLines(SHOPS[i], language.Titles[i]);
    }
    std::string output;
    const int status = run.Play(server, script + "quit\n", 60, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(server);
    for (const char* buying : {"actionrwrs", "payment"}) {
        EXPECT_EQ(std::count(commands.begin(), commands.end(), buying), 0) << buying << " in " << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SuperShopHeadingsScriptTest, ::testing::ValuesIn(LANGUAGES),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.Locale).substr(0, 2); });

} // namespace
