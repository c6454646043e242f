// The built client against the development server, played by an input
// script: the sample piggy bank's icon opens its jar, and the earned
// production offer's window claims its reward when the back key closes it:
// one "actionrwrs" of the offer goes out and the server's reward is kept.
// A screenshot shows the piggy bank window. The filled jar is bought in the
// store stand-in: its position is paid once, its coins are the player's and
// its saving starts again from nothing.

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
constexpr int PIGGY_POSITION = 1391;
constexpr const char* PIGGY_SAVING_ITEM = "1391";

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

TEST_F(OfferPiggyBankProdScriptTest, TheFilledJarIsBoughtOnceInTheStoreAndItsSavingStartsAgain)
{
    std::string output;
    const std::string buy = "OfferPiggyBankWindow/Content/Panel/buyButton";
    const int status = _run.Play(_server,
        "wait-loaded\n" + hud_offers::TapIcon("panelRight", "OfferIconPiggyBank") + "wait-ui " + buy
            + "\nwait 3\ntap-ui " + buy + "\nwait-ui YouGotItemsWindow\nwait 1\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> paid = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(paid.size(), 1u) << output;
    EXPECT_EQ(paid.front().value("pos", 0), PIGGY_POSITION);
    const engine::json::Value items = FarmScriptRun::SavedRecord(_server)["items"];
    EXPECT_EQ(items.value(PIGGY_SAVING_ITEM, -1), 0) << items.dump();
    EXPECT_EQ(items.value("1", -1), 6500) << "1500 coins and the jar's 5000";
}

} // namespace
