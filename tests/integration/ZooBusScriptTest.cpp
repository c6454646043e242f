// The built client against the development server, played by an input
// script: the sample farm with the zoo's bus beside the farmhouse. A tap on
// the bus takes the player to the zoo, and a tap on the zoo's gate back home.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ZooBusScriptTest : public ::testing::Test {
protected:
    ZooBusScriptTest() { _server.Start({{"--scenario", "story-zoo-bus"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"zoo-bus"};
};

} // namespace

TEST_F(ZooBusScriptTest, TheBusTakesThePlayerToTheZooAndTheGateBringsHimHome)
{
    const std::filesystem::path farm = std::filesystem::temp_directory_path() / "farm-zoo-bus.png";
    const std::filesystem::path zoo = std::filesystem::temp_directory_path() / "farm-zoo-bus-zoo.png";
    std::filesystem::remove(farm);
    std::filesystem::remove(zoo);
    std::string output;
    // The zoo's gate stands only in the zoo, the bus only on the farm: each
    // wait fails the script unless the tap before it changed the map.
    const int status = _run.Play(_server,
        "wait-loaded\nwait 3\nwait-object zoo_car\nscreenshot " + farm.string()
            + "\ntap-object zoo_car\nwait 5\nscreenshot " + zoo.string()
            + "\nwheel 640 360 -6\nwait 1\nwait-object zoo_enterance\ntap-object zoo_enterance\nwait-object zoo_car\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_TRUE(std::filesystem::exists(farm));
    EXPECT_TRUE(std::filesystem::exists(zoo));
    EXPECT_EQ(output.find("Unhandled rejection"), std::string::npos) << output;
}
