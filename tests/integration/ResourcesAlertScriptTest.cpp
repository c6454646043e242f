// The built client against the development server, played by an input script:
// the sample player has no wheat left, so dragging the wheat of the planting
// panel onto a free field opens the missing-resources alert; two taps on its
// price buy the wheat ("itembuy", one crystal), and the planting the alert
// held back goes on with it. The server's saved record follows.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ResourcesAlertScriptTest : public ::testing::Test {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int WHEAT = 10;
    static constexpr int SAMPLE_CRYSTALS = 25;

    ResourcesAlertScriptTest()
    {
        EditDataFile(_server.DataFolder() / "player.json", [](devserver_wire::Json& player) { player["items"]["10"] = 0; });
        EditDataFile(_server.DataFolder() / "static" / "sett.json", [](devserver_wire::Json& settings) { settings["idle_farm_time"] = 600; });
        _server.Start();
    }

    std::string Commands() const
    {
        return devserver_wire::Post(_server.HttpPort(), "/devserver/requests", "{}").Body;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"resources-alert"};
};

// Field 7's top is at (760, 320); its panel's wheat cell, once the camera has
// centred the field, at (500, 193), dragged down onto the field at (640, 296).
TEST_F(ResourcesAlertScriptTest, AFieldWithoutSeedsOpensTheAlertWhosePriceBuysThemAndThePlantingGoesOn)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "resources-alert.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\ntap 760 320\nwait 1\ndrag 500 193 640 310 1.0\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui buttonNeedPrice\nwait 0.3\ntap-ui buttonNeedPrice\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_NE(Commands().find("\"itembuy\""), std::string::npos) << Commands();
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["items"].value(std::to_string(CRYSTALS), -1), SAMPLE_CRYSTALS - 1) << "one wheat for one crystal";
    EXPECT_EQ(record["items"].value(std::to_string(WHEAT), -1), 0) << "the bought wheat went into the field";
    const engine::json::Value& field = record["maps"]["1"]["objects"]["7"];
    ASSERT_TRUE(field.contains("slot")) << output;
    EXPECT_EQ(field["slot"][0].value("cid", 0), 1) << "the wheat contract runs on field 7";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
