// The built client against the development server: the stock sample's
// achievement offer (1385, a day long once started) not yet seen, so it has no
// HUD icon, and the server's window queue opens it after loading. That first
// opening starts its clock: one "actionstep" for the offer, and its icon joins
// the right column; opening it again from there starts nothing more.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

constexpr int OFFER = 1385;
constexpr std::int64_t DURATION = 86400;
// Shown only once started, the icon comes after the right column's other common icons.
constexpr const char* LATE_ICON = "hud_new_offer_icon_common[9]";
// The window's node, named after its template.
constexpr const char* WINDOW_NODE = "OfferAchievExtWindow";

TEST(AchievementOfferFirstOpenScriptTest, TheFirstOpeningStartsTheClockOnceAndShowsTheIcon)
{
    DevServerProcess server;
    server.Start({{"--scenario", "offers-achievement-first-open"}, {}});
    const FarmScriptRun run("achievement-first-open");
    const std::int64_t before = std::time(nullptr);
    std::string output;
    const int status = run.Play(server,
        std::string("wait-loaded\nwait-ui ") + WINDOW_NODE + "\nwait 1\ntap-ui " + WINDOW_NODE
            + "/Content/Panel/closeButton\nwait 1\n"
            + hud_offers::TapIcon("panelRight", LATE_ICON) + "wait-ui " + WINDOW_NODE
            + "\nwait 2\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<engine::json::Value> steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1U) << output;
    EXPECT_EQ(steps[0].value("aid", 0), OFFER);

    const engine::json::Value offer = FarmScriptRun::SavedRecord(server)["action"][std::to_string(OFFER)];
    EXPECT_EQ(offer.value("stp", 0), 1) << offer.dump();
    const std::int64_t end = offer.value("tm", std::int64_t{0});
    EXPECT_GE(end, before + DURATION) << offer.dump();
    EXPECT_LE(end, std::time(nullptr) + DURATION) << offer.dump();
}

} // namespace
