// The built client against the development server, played by an input
// script: the flower event whose first week is done and whose second week
// starts in two hours, or at once for 5 crystals. The window opens on the
// waiting week's countdown; its paid button starts the week early, and the
// server takes the crystals.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int FLOWER_EVENT = 504;
constexpr int CRYSTALS = 2;
// The sample player's crystals.
constexpr int HELD_CRYSTALS = 25;

} // namespace

TEST(FlowerWeekEarlyStartScriptTest, TheCountdownsPaidButtonStartsTheWeekForItsPrice)
{
    DevServerProcess server;
    server.Start({{"--scenario", "rewards-flower-week-early-start"}, {}});
    const FarmScriptRun run("flower-week-early-start");
    std::string output;
    // The first week's closing line is read on before the countdown is reached.
    const std::string script = "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconFlowers")
        + "wait-ui DialogueWindow\nwait 1\ntap-ui btnContinue\nwait 2\nwait-text TimerPanel/Btn/text Hurry 5\n"
          "tap-ui TimerPanel/Btn\nwait 3\nquit\n";
    const int status = run.Play(server, script, 90, output, {"--size", "1280x720"});
    ASSERT_EQ(status, 0) << output;

    const auto steps = FarmScriptRun::Sent(server, "actionstep");
    ASSERT_EQ(steps.size(), 1U) << output;
    EXPECT_EQ(steps[0]["aid"], FLOWER_EVENT);
    EXPECT_EQ(steps[0].value("pay", 0), 1) << steps[0].dump();
    const auto record = FarmScriptRun::SavedRecord(server);
    EXPECT_EQ(record["action"][std::to_string(FLOWER_EVENT)]["stp"], 2);
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), 0), HELD_CRYSTALS - 5);
}
