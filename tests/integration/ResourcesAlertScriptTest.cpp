// The built client against the development server, played by an input script:
// the sample player has no wheat left, so a tap on the wheat of a free field's
// planting panel opens the missing-resources alert; two taps on its
// price buy the wheat ("itembuy", one crystal), and the planting the alert
// held back goes on with it. The server's saved record follows.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class ResourcesAlertScriptTest : public ::testing::Test {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int WHEAT = 10;
    static constexpr int SAMPLE_CRYSTALS = 25;

    ResourcesAlertScriptTest()
    {
        // The player is out of wheat, and the idle hint keeps off the fields.
        _server.Start({{"--scenario", "rewards-level-up"}, {}});
    }

    DevServerProcess _server;
    FarmScriptRun _run{"resources-alert"};
};

// A tap on field 7 (21..22 x 62..63) opens the panel of a free field; a tap on
// the panel's wheat, its first seed, plants the field.
TEST_F(ResourcesAlertScriptTest, AFieldWithoutSeedsOpensTheAlertWhosePriceBuysThemAndThePlantingGoesOn)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "resources-alert.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap-cell 22 63\nwait 1\ntap-ui dragItems/item0\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "itembuy"), commands.end()) << ::testing::PrintToString(commands);
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), -1), SAMPLE_CRYSTALS - 1) << "one wheat for one crystal";
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), -1), 0) << "the bought wheat went into the field";
    int planted = 0;
    // Field 9 holds the scenario's ripe wheat; of the free fields only the tapped one grows.
    for (const char* field : {"7", "8"}) {
        const engine::json::Value& object = record["maps"]["1"]["objects"][field];
        planted += object.contains("slot") && !object["slot"].empty() && object["slot"][0].value("cid", 0) == 1 ? 1 : 0;
    }
    EXPECT_EQ(planted, 1) << "the tapped field grows the bought wheat: " << record["maps"]["1"]["objects"].dump();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
