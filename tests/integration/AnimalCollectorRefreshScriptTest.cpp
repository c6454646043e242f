// The built client against the development server, played by an input script
// on the stock farm: the truffle glade's panel shows what the server's "dogs"
// section says the glade holds, and once the answer to a collect at the dogs
// house brings the glade dug further, the glade's panel shows it without a
// reload (the answer's second dog shows in the last screenshot).

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class AnimalCollectorRefreshScriptTest : public ::testing::Test {
protected:
    AnimalCollectorRefreshScriptTest() { _server.Start(); }

    // Once the script has written `marker`, the collect's answer carries the
    // dogs' state after it: four truffles left in the house, the glade dug
    // down to one, and a second dog.
    std::thread DigTheGladeAfter(const std::filesystem::path& marker) const
    {
        return std::thread([this, marker] {
            for (int i = 0; i < 1200 && !std::filesystem::exists(marker); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            const devserver_wire::Json dogs{{"slots", 1}, {"dogs", 2}, {"slot", {{"h", 4}, {"sp", 60}, {"tm", 0}}},
                {"tree", {{{"id", 41}, {"h", 1}, {"tm", 0}, {"sp", 60}, {"areaId", 1}}}}};
            const std::string uid = FarmScriptRun::SavedRecord(_server)["info"].value("uid", "");
            const devserver_wire::Json keys{
                {"keys", {{"users", {{uid, {{"dogs", dogs}}}}}}}, {"in_response", "dogstruffels"}};
            devserver_wire::Post(_server.HttpPort(), "/devserver/next_answer", keys.dump());
        });
    }

    DevServerProcess _server;
    FarmScriptRun _run{"animal-collector-refresh"};
};

// The drag brings the dogs house (cells 28..29 x 64..65) and the glade (32, 64) into sight.
TEST_F(AnimalCollectorRefreshScriptTest, TheGladeShowsWhatTheServerSaysItHoldsAndTheCollectsAnswerRedrawsIt)
{
    const std::filesystem::path marker = std::filesystem::temp_directory_path() / "animal-collector-refresh-before.png";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "animal-collector-refresh-after.png";
    std::filesystem::remove(marker);
    std::filesystem::remove(shot);
    std::thread digger = DigTheGladeAfter(marker);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 2\ndrag 900 250 200 500 0.5\nwait 1\n"
        "wait-object TruffelGlade\ntap-object TruffelGlade\n"
        "wait-text HoneyLeftPanel/text Truffles left: 3\nwait 3\n"
        "screenshot " + marker.string() + "\nwait 0.5\n"
        "tap-object DogsHouse\nwait 2\n"
        "tap-object TruffelGlade\n"
        "wait-text HoneyLeftPanel/text Truffles left: 1\nwait 1\n"
        "screenshot " + shot.string() + "\nquit\n",
        90, output);
    digger.join();
    ASSERT_EQ(status, 0) << output;

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "dogstruffels"), 1) << "the tap on the house collected";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
