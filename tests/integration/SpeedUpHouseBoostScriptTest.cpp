// The built client against the development server on the sample scenario
// "buildings-speed-up-boost", played by an input script: the player taps the
// mill, starts its first contract and taps the boost button, which shows the
// pump house's five charges. The boost goes out as "contrspeedup", the server
// pays it with one charge of the pump (its full time moves on by one charge
// from now) and finishes the mill's slot. Screenshots of the panel before and
// after the boost.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

constexpr int CHARGE_SECONDS = 600;

class SpeedUpHouseBoostScriptTest : public ::testing::Test {
protected:
    // As the README starts it: "FARM_SCENARIO=NAME scripts/run".
    SpeedUpHouseBoostScriptTest() { _server.Start({{"--scenario", "buildings-speed-up-boost"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"speed-up-boost"};
};

TEST_F(SpeedUpHouseBoostScriptTest, TheMillsBoostSpendsOneChargeOfThePumpHouse)
{
    const std::filesystem::path before = std::filesystem::temp_directory_path() / "speed-up-boost-before.png";
    const std::filesystem::path after = std::filesystem::temp_directory_path() / "speed-up-boost-after.png";
    std::filesystem::remove(before);
    std::filesystem::remove(after);
    // The mill stands on cell 27 73; the boost button shows once its slot runs.
    const std::string script = "wait-loaded\nwait 1\ntap-cell 27 73\nwait-ui contract0\nwait 1\ntap-ui contract0\n"
                               "wait-text boostButton/boostAmount 5\nwait 0.5\n"
                               "screenshot " + before.string() + "\n"
                               "tap-ui boostButton\nwait 2\n"
                               "screenshot " + after.string() + "\nwait 1\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 90, output);
    ASSERT_EQ(status, 0) << output;
    const std::int64_t now = WallSecondsNow();

    ASSERT_EQ(FarmScriptRun::Sent(_server, "contrspeedup").size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const std::int64_t full = record["suh"]["360"].value("etm", std::int64_t{0});
    EXPECT_GE(full, now + CHARGE_SECONDS - 120) << "one charge spent: " << record["suh"].dump();
    EXPECT_LE(full, now + CHARGE_SECONDS) << record["suh"].dump();
    const engine::json::Value slot = record["maps"]["1"]["objects"]["2"]["slot"][0];
    EXPECT_LE(slot.value("tm", std::int64_t{0}), now) << "the boosted contract is done: " << slot.dump();
    EXPECT_TRUE(render_test::Image(before).Loaded()) << before;
    EXPECT_TRUE(render_test::Image(after).Loaded()) << after;
}

} // namespace
