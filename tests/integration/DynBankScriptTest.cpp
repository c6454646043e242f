// The built client against the development server, played by an input
// script: the sample dynamic bank offer 1405's icon opens its window with the
// earlier choice in the first slot; a tap on the first choice fills the next
// slot, and the back key closes the window, which saves the choice on the
// server with one "actionset". Filled to its last slot, its price sends the
// choice first and then pays for the pack. A screenshot shows the window.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int DYNAMIC_BANK = 1405;

class DynBankScriptTest : public ::testing::Test {
protected:
    DynBankScriptTest() { _server.Start(); }

    DevServerProcess _server;
    FarmScriptRun _run{"dynamic-bank"};
};

TEST_F(DynBankScriptTest, AChoiceFillsTheNextSlotAndTheCloseSavesTheChoice)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "dynamic-bank.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n"
        // The right panel's eighth icon of the common look, after the gift,
        // demolition, energy, achievement, board skin and two scroll pack offers.
        + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[8]") +
        "wait-ui OfferDynBank3Window/Content/Panel/buyBtn\n"
        "tap-ui OfferDynBank3Window/Content/Panel/scrollRect/itemContainer/OfferDynBank3Item/btn\n"
        "wait 1\nscreenshot " + shot.string() + "\n"
        "key Escape\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<engine::json::Value> saves = FarmScriptRun::Sent(_server, "actionset");
    ASSERT_EQ(saves.size(), 1u) << output;
    EXPECT_EQ(saves.front().value("aid", 0), DYNAMIC_BANK);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["action"]["1405"]["selected"], engine::json::Value::array({0, 0}))
        << "the earlier choice and the new one";
}

TEST_F(DynBankScriptTest, TheFullPackSendsItsChoiceBeforeItIsPaidFor)
{
    constexpr int PACK_POSITION = 1404;
    const std::string choice = "tap-ui OfferDynBank3Window/Content/Panel/scrollRect/itemContainer/OfferDynBank3Item[4]/btn\nwait 0.5\n";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\n" + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[8]") +
            "wait-ui OfferDynBank3Window/Content/Panel/buyBtn\n" + choice + choice + choice +
            "tap-ui OfferDynBank3Window/Content/Panel/buyBtn\nwait 4\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> saves = FarmScriptRun::Sent(_server, "actionset");
    ASSERT_EQ(saves.size(), 1u) << output;
    EXPECT_EQ(saves.front()["selected"], engine::json::Value::array({0, 3, 3}))
        << "the earlier choice, then the last choice twice; the third tap finds every slot full";
    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(_server, "payment");
    ASSERT_EQ(payments.size(), 1u) << output;
    EXPECT_EQ(payments.front()["pos"], PACK_POSITION);
    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_LT(std::find(commands.begin(), commands.end(), "actionset") - commands.begin(),
        std::find(commands.begin(), commands.end(), "payment") - commands.begin());
}

} // namespace
