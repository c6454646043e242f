// The built client against the development server on the stock sample: the
// achievement offer 1385 sells its one bank position (1386) as its main item
// only, and opening its window from the HUD tells the server that position,
// in the window's opening log and in "showbankpos".

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* WINDOW = "OfferAchievExtencionWindow";
// The window's node, named after its template.
constexpr const char* WINDOW_NODE = "OfferAchievExtWindow";

TEST(OfferBankPositionLogScriptTest, AnOfferWindowsOpeningNamesItsMainBankPosition)
{
    DevServerProcess server;
    server.Start();
    const FarmScriptRun run("offer-bank-position-log");
    std::string output;
    const int status = run.Play(server,
        "wait-loaded\n" + hud_offers::TapIcon("panelRight", "hud_new_offer_icon_common[4]") + "wait-ui " + WINDOW_NODE
            + "\nwait 1\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> shown = FarmScriptRun::Sent(server, "showbankpos");
    ASSERT_EQ(shown.size(), 1u) << output;
    EXPECT_EQ(shown.front()["data"].value("win", ""), WINDOW);
    EXPECT_EQ(shown.front()["data"].value("pos", ""), "1386");

    int openings = 0;
    for (const engine::json::Value& log : FarmScriptRun::Sent(server, "fllogs")) {
        if (log.value("act", "") == "winOpen" && log["data"].value("win", "") == WINDOW) {
            ++openings;
            EXPECT_EQ(log["data"].value("pos", ""), "1386");
        }
    }
    EXPECT_EQ(openings, 1);
}

} // namespace
