// The built client against the development server, played by an input
// script: the sample piggy bank's icon opens its jar, and the earned
// production offer's window claims its reward when the back key closes it:
// one "actionrwrs" of the offer goes out and the server's reward is kept.
// A screenshot shows the piggy bank window.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int PROD_OFFER = 1392;

class OfferPiggyBankProdScriptTest : public ::testing::Test {
protected:
    OfferPiggyBankProdScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"offer-piggy-bank-prod"};
};

TEST_F(OfferPiggyBankProdScriptTest, TheJarOpensAndTheBackKeyClaimsTheEarnedProduction)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_offer_piggy_bank";
    std::filesystem::create_directories(shots);
    const std::filesystem::path jar = shots / "piggy-bank.png";
    std::filesystem::remove(jar);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        + hud_offers::TapIcon("panelRight", "OfferIconPiggyBank") +
        "wait-ui OfferPiggyBankWindow/Content/Panel/buyButton\n"
        "wait 2\nscreenshot "
            + jar.string()
            + "\n"
              "key Escape\nwait 1\n"
            + hud_offers::TapIcon("panelLeft", "OfferIconProd") +
              "wait-ui OfferProdWindow/Content/Panel/_mainPanel/_endButton\n"
              "wait 2\nkey Escape\n"
              "wait-ui YouGotItemsWindow\nwait 1\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(jar)) << jar;

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), PROD_OFFER);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("1", -1), 1800) << "1500 coins and the reward's 300";
}

} // namespace
