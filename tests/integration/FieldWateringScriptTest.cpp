// The built client against the development server on the sample scenario
// "buildings-field-watering", played by an input script: the fields draw on
// the pump house, field 9 grows wheat for another twenty minutes and an
// animal-food offer gives crop tickets away. A tap on the field opens its
// growth panel, whose watering can carries the offer's mark while the player
// holds no crop ticket; a tap on the can spends a charge of the pump house on
// the field, which goes out as "contrspeedup" and finishes the crop.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class FieldWateringScriptTest : public ::testing::Test {
protected:
    // As the README starts it: "FARM_SCENARIO=NAME scripts/run".
    FieldWateringScriptTest() { _server.Start({{"--scenario", "buildings-field-watering"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"field-watering"};
};

TEST_F(FieldWateringScriptTest, TheCanShowsTheFreeTicketsMarkAndATapWatersTheField)
{
    // Field 9 stands on cell 22 67.
    const std::string script = "wait-loaded\nwait 1\ntap-cell 22 67\n"
                               "wait-ui FieldProcess/wateringContainer/_boostFreeAlarm\n"
                               "wait-text FieldProcess/wateringContainer/wateringDragItem/count 1/5\nwait 0.5\n"
                               "tap-ui FieldProcess/wateringContainer/wateringDragItem\nwait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 60, output);
    ASSERT_EQ(status, 0) << output;
    const std::int64_t now = WallSecondsNow();

    ASSERT_EQ(FarmScriptRun::Sent(_server, "contrspeedup").size(), 1u) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const engine::json::Value slot = record["maps"]["1"]["objects"]["9"]["slot"][0];
    EXPECT_LE(slot.value("tm", std::int64_t{0}), now) << "the watered crop is ripe: " << slot.dump();
    EXPECT_GE(record["suh"]["360"].value("etm", std::int64_t{0}), now + 600 - 120) << record["suh"].dump();
}

} // namespace
