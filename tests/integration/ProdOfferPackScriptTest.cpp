// The built client against the development server, played by an input script:
// the stock sample's production offer (1392, ten eggs) at four eggs, with a
// bench for sale beside the task (bank position 1472). Its HUD icon opens the
// window with the pack's panel beside the task; the pack's price buys it in
// the store stand-in, the server keeps the bench in the store, and one window
// shows the bench bought. The task's reward is not claimed by the purchase.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int BENCH = 400;
constexpr const char* BUY = "OfferProdWindow/Content/Panel/_rightPanel/_rightBuyButton";

TEST(ProdOfferPackScriptTest, ThePacksPriceBuysTheBenchBesideTheTaskAndShowsItOnce)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-prod-pack"}, {}});
    const FarmScriptRun run("prod-offer-pack");
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "prod-offer-pack.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\n" + hud_offers::TapIcon("panelLeft", "OfferIconProd") + "wait-ui " + BUY + "\nwait 2\ncheck-window OfferProdWindow\nscreenshot "
            + shot.string() + "\ntap-ui " + BUY
            + "\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
              "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 3\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[StoreIAP]: Server purchase success"), std::string::npos) << output;

    const std::vector<engine::json::Value> payments = FarmScriptRun::Sent(server, "payment");
    ASSERT_EQ(payments.size(), 1U) << output;
    EXPECT_EQ(payments[0]["pos"], 1472);
    EXPECT_TRUE(FarmScriptRun::Sent(server, "actionrwrs").empty()) << "four eggs of ten earn no reward yet";
    const std::string opened = "[winOpen] win : YouGotItemsWindow";
    std::size_t windows = 0;
    for (std::size_t at = output.find(opened); at != std::string::npos; at = output.find(opened, at + 1)) {
        ++windows;
    }
    EXPECT_EQ(windows, 1U) << "the bench bought is shown once\n" << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["store"].value(std::to_string(BENCH), 0), 1) << record["store"].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
