// The built client against the development server, played by an input
// script: the sample few-items offer's icon opens its window of bank
// positions, the back key closes it, and the energy offer's icon opens its
// packs, the money pack's badge reading as a discount, whose crystal pack is
// bought with a second tap: one "actionrwrs" of
// the offer goes out and the items window shows what the server gave.
// Screenshots show the two offer windows and the items window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int ENERGY_OFFER = 1384;

class OfferBankPositionsScriptTest : public ::testing::Test {
protected:
    OfferBankPositionsScriptTest()
    {
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"offer-bank-positions"};
};

TEST_F(OfferBankPositionsScriptTest, TheFewItemsWindowShowsItsRowsAndTheEnergyCrystalPackIsClaimedOnce)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_offer_bank_positions";
    std::filesystem::create_directories(shots);
    const std::filesystem::path few = shots / "few-items.png";
    const std::filesystem::path packs = shots / "energy-packs.png";
    const std::filesystem::path energy = shots / "energy.png";
    for (const auto& shot : {few, packs, energy}) {
        std::filesystem::remove(shot);
    }
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        // The few-items offer is the left panel's first of its look, the energy
        // offer the right panel's third, after the gift and the demolition offers.
        + hud_offers::TapIcon("panelLeft", "hud_new_offer_icon_common[1]") +
        "wait-ui OfferOfFewBankItemsNewWindow/Content/Panel/manyPosPanel/OfferBlueWindowBankPos\n"
        "wait 1\nscreenshot "
            + few.string()
            + "\n"
              "key Escape\nwait 1\n"
            + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[3]") +
              "wait-ui OfferEnergyWindow/Content/Panel/itemsPanel/OfferEnergyWindowItem/buyButton\n"
              "wait 1\nscreenshot "
            + packs.string()
            + "\n"
              // The money pack's badge reads as a discount, not a bare number.
              "wait-text OfferEnergyWindow/Content/Panel/itemsPanel/OfferEnergyWindowItem[2]/salePanel -25%\n"
              "tap-ui OfferEnergyWindow/Content/Panel/itemsPanel/OfferEnergyWindowItem/buyButton\nwait 0.3\n"
              "tap-ui OfferEnergyWindow/Content/Panel/itemsPanel/OfferEnergyWindowItem/buyButton\n"
              "wait-ui YouGotItemsWindow\nwait 1\nscreenshot "
            + energy.string() + "\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    for (const auto& shot : {few, packs, energy}) {
        EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }

    const std::vector<engine::json::Value> claims = FarmScriptRun::Sent(_server, "actionrwrs");
    ASSERT_EQ(claims.size(), 1u) << output;
    EXPECT_EQ(claims.front().value("aid", 0), ENERGY_OFFER);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value("2", -1), 5) << "25 crystals less the pack's 20";
}

} // namespace
