// The built client against the development server, played by an input script:
// the sample scenario "buildings-buffs", whose mill booster (item 101, 20 %)
// runs. The player taps the mill, holds its chicken feed (600 s) for the hint
// and taps it to start: both the hint and the started slot tell 8 minutes, and
// the server ends the slot 480 s after the start. Screenshots of the hint and
// of the running slot.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class BuffedProductionScriptTest : public ::testing::Test {
protected:
    // As the README starts it: "FARM_SCENARIO=buildings-buffs scripts/run".
    BuffedProductionScriptTest() { _server.Start({{"--scenario", "buildings-buffs"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"buffed-production"};
};

TEST_F(BuffedProductionScriptTest, TheMillsBoosterShortensItsContractInTheHintTheSlotAndOnTheServer)
{
    const std::filesystem::path hint = std::filesystem::temp_directory_path() / "buffed-production-hint.png";
    const std::filesystem::path slot = std::filesystem::temp_directory_path() / "buffed-production-slot.png";
    std::filesystem::remove(hint);
    std::filesystem::remove(slot);
    // The storage-full window opens after loading; its cross closes it. The
    // mill stands on cell 27 73; its feed is the panel's first contract, which
    // stands at 405 232 of the 1280x720 frame.
    const std::string script = "wait-loaded\nwait-ui btnClose\nwait 1\ntap-ui btnClose\nwait 1\n"
                               "tap-cell 27 73\nwait-ui contract0\nwait 1\n"
                               "press 405 232\nwait-text ContractHint/time 00:08:00\nwait 0.8\n"
                               "screenshot " + hint.string() + "\n"
                               "release 405 232\nwait 1\ntap-ui contract0\n"
                               "wait-text activeSlot/timerText 00:08:00\n"
                               "screenshot " + slot.string() + "\nquit\n";
    std::string output;
    const std::int64_t before = WallSecondsNow();
    const int status = _run.Play(_server, script, 90, output);
    ASSERT_EQ(status, 0) << output;

    ASSERT_EQ(FarmScriptRun::Sent(_server, "contrstrt").size(), 1u);
    const engine::json::Value mill = FarmScriptRun::SavedRecord(_server)["maps"]["1"]["objects"]["2"];
    const std::int64_t ends = mill["slot"][0].value("tm", std::int64_t{0});
    EXPECT_GE(ends - before, 470) << mill.dump();
    EXPECT_LE(ends - before, 480 + 90) << "600 s less the booster's fifth, started within the run";
    EXPECT_TRUE(render_test::Image(hint).Loaded()) << hint;
    EXPECT_TRUE(render_test::Image(slot).Loaded()) << slot;
}

} // namespace
