// The built client against the development server on the sample scenario
// "story-energy-contracts", played by an input script as the README tells:
// the HUD's map button, the island's pin, the island's plane button; slot 1
// starts its contract on the shovel held, its crystal speed-up (a second tap)
// finishes it and a tap collects it. Each step goes out with the island and
// the slot, and the server ends with the slot free, the shovel and three
// crystals spent.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int SAMPLE_ISLAND = 101;

class StoryEnergyContractsScriptTest : public ::testing::Test {
protected:
    // As the README starts it: "FARM_SCENARIO=NAME scripts/run".
    StoryEnergyContractsScriptTest() { _server.Start({{"--scenario", "story-energy-contracts"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"story-energy-contracts"};
};

TEST_F(StoryEnergyContractsScriptTest, ASlotStartsIsSpedUpForCrystalsAndCollectedOnTheServer)
{
    const std::filesystem::path running = std::filesystem::temp_directory_path() / "story-energy-running.png";
    std::filesystem::remove(running);
    const std::string slot = "slot1/";
    const std::string script = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
                               "tap-ui btnPlane\nwait 1.5\ntap-ui " + slot + "startCollectButton\nwait 1.5\n"
                               "screenshot " + running.string() + "\n"
                               "tap-ui " + slot + "speedupContent/speedupByMoneyButton\nwait 0.4\n"
                               "tap-ui " + slot + "speedupContent/speedupByMoneyButton\nwait 1.5\n"
                               "tap-ui " + slot + "startCollectButton\nwait 3\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 90, output);
    ASSERT_EQ(status, 0) << output;

    for (const char* action :
        {"story_energy_start_contract", "story_energy_speedup_contract", "story_energy_end_contract"}) {
        SCOPED_TRACE(action);
        const std::vector<engine::json::Value> sent = FarmScriptRun::Sent(_server, action);
        ASSERT_EQ(sent.size(), 1u) << output;
        EXPECT_EQ(sent[0].value("id", 0), SAMPLE_ISLAND);
        EXPECT_EQ(sent[0].value("sid", 0), 1);
    }
    engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    engine::json::Value& island = record["maps"][std::to_string(SAMPLE_ISLAND)];
    EXPECT_FALSE(island.contains("energy_slots") && island["energy_slots"].contains("1"))
        << "collected: " << island.dump();
    engine::json::Value& shovels = record["story_items"][std::to_string(SAMPLE_ISLAND)]["70"];
    EXPECT_TRUE(shovels.is_null() || shovels == 0) << "the shovel went in: " << record["story_items"].dump();
    EXPECT_EQ(record["items"]["2"], 22) << "three of the 25 crystals paid the speed-up";
    EXPECT_TRUE(render_test::Image(running).Loaded()) << running;
}

} // namespace
