// The built client against the development server, played by an input script
// on a sample scenario that shortens the mill's chicken feed (600 s): the
// player taps the mill, holds the feed for its hint and taps it to start. With
// the mill's booster running ("buildings-buffs", 20 %) the hint, the started
// slot and the server's end time all take a fifth off; with the mill's quick
// skin ("buildings-mill-skin", a 25 % time buff) the hint keeps the feed's own
// time and the slot that runs it takes a quarter off. Screenshots of the hint
// and of the running slot.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct TimeCase {
    const char* Name;
    const char* Scenario;
    // The storage-full window of the boosters' scenario closes first.
    const char* Opening;
    const char* HintTime;
    const char* SlotTime;
    int Seconds;
};

const TimeCase CASES[] = {
    {"Booster", "buildings-buffs", "wait-ui btnClose\nwait 1\ntap-ui btnClose\nwait 1\n", "00:08:00", "00:08:00", 480},
    {"Skin", "buildings-mill-skin", "wait 1\n", "00:10:00", "00:07:30", 450},
};

class ProductionTimeScriptTest : public ::testing::TestWithParam<TimeCase> {
protected:
    // As the README starts it: "FARM_SCENARIO=NAME scripts/run".
    ProductionTimeScriptTest() { _server.Start({{"--scenario", GetParam().Scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"production-time"};
};

TEST_P(ProductionTimeScriptTest, TheMillsFeedRunsShorterInTheSlotAndOnTheServer)
{
    const TimeCase& c = GetParam();
    const std::filesystem::path hint = std::filesystem::temp_directory_path() / ("production-time-hint-" + std::string(c.Name) + ".png");
    const std::filesystem::path slot = std::filesystem::temp_directory_path() / ("production-time-slot-" + std::string(c.Name) + ".png");
    std::filesystem::remove(hint);
    std::filesystem::remove(slot);
    // The mill stands on cell 27 73; its feed is the panel's first contract,
    // at 405 232 of the 1280x720 frame.
    const std::string script = std::string("wait-loaded\n") + c.Opening
        + "tap-cell 27 73\nwait-ui contract0\nwait 1\n"
          "press 405 232\nwait-text ContractHint/time " + c.HintTime + "\nwait 0.8\n"
          "screenshot " + hint.string() + "\n"
          "release 405 232\nwait 1\ntap-ui contract0\n"
          "wait-text activeSlot/timerText " + c.SlotTime + "\n"
          "screenshot " + slot.string() + "\nquit\n";
    std::string output;
    const std::int64_t before = WallSecondsNow();
    const int status = _run.Play(_server, script, 90, output);
    ASSERT_EQ(status, 0) << output;

    ASSERT_EQ(FarmScriptRun::Sent(_server, "contrstrt").size(), 1u);
    const engine::json::Value mill = FarmScriptRun::SavedRecord(_server)["maps"]["1"]["objects"]["2"];
    const std::int64_t ends = mill["slot"][0].value("tm", std::int64_t{0});
    EXPECT_GE(ends - before, c.Seconds - 10) << mill.dump();
    EXPECT_LE(ends - before, c.Seconds + 90) << "started within the run";
    EXPECT_TRUE(render_test::Image(hint).Loaded()) << hint;
    EXPECT_TRUE(render_test::Image(slot).Loaded()) << slot;
}

INSTANTIATE_TEST_SUITE_P(Shortened, ProductionTimeScriptTest, ::testing::ValuesIn(CASES),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.Name); });

} // namespace
