// The built client against the development server, played by an input script:
// the sample farm's running flower event ("fw") brings its host, the flower
// girl, with her gazebo, both drawn as blocks for their missing art. Her cell
// (33, 81) lies at the top edge that the sample farm's camera reaches, so the
// script zooms the camera out to its widest, taps her, which starts the event
// on the server (its first opening) and then opens the event's window, and
// saves a screenshot of her and her gazebo.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class FlowerHostScriptTest : public ::testing::Test {
protected:
    // The sample event as it stands before its first opening: week 1 not started.
    FlowerHostScriptTest()
    {
        const std::filesystem::path player = _server.DataFolder() / "player.json";
        devserver_wire::Json record = devserver_wire::Json::parse(devserver_wire::ReadFile(player));
        record["action"]["504"]["stp"] = 0;
        // Her tutorial, which would play first, is not this test's.
        record["flash"]["fw_tut"] = 1;
        std::ofstream(player) << record.dump();
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"flower-host"};
};

TEST_F(FlowerHostScriptTest, TheSampleFarmsFlowerEventBringsItsHostAndHerGazeboAndHerTapStartsTheEventAndOpensItsWindow)
{
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "farm_flower_host";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "flower_host.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "pinch 640 360 600 100 1\nwait 0.5\n"
        "tap-cell 33 81\nwait 1\n"
        "screenshot " + shot.string() + "\nquit\n",
        60, output, {"--log-level", "debug"});
    ASSERT_EQ(status, 0) << output;
    for (const char* missing : {"offer_fw_pers_flowergirl", "object_offer_fw_gazebo"}) {
        EXPECT_NE(output.find(std::string("'Offers/Flowers/anims/prefab/") + missing + "' not found"), std::string::npos)
            << missing << " is made, as a block: " << output;
    }
    const std::vector<engine::json::Value> steps = FarmScriptRun::Sent(_server, "actionstep");
    ASSERT_EQ(steps.size(), 1u) << "her tap starts the event, which had not started: " << output;
    EXPECT_EQ(steps[0].value("aid", 0), 504) << steps[0].dump();
    EXPECT_FALSE(steps[0].contains("pay"));
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["action"]["504"].value("stp", 0), 1) << "the server started week 1";
    EXPECT_NE(output.find("CurrentScreen OfferFlowersWindow"), std::string::npos)
        << "then the event's window opens: " << output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
