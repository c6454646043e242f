// The sample story island played by an input script against the development
// server: the HUD's map button and the island's pin take the player there,
// where every object of the island's own catalogue stands; two taps on a bush
// spend its energy ("story_object_remove"), which yields the shovel, and the
// shovel opens the locked chest from its bubble.

#include "integration/DevServerFixture.h"
#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class StoryIslandScriptTest : public ::testing::Test {
protected:
    static constexpr int ISLAND = 101;
    static constexpr int BUSH = 2;
    static constexpr int CHEST = 4;
    static constexpr int CHEST_CRYSTALS = 3;
    static constexpr int SAMPLE_CRYSTALS = 25;

    StoryIslandScriptTest() { _server.Start(); }

    // The removal the server heard for that object of the island, or null.
    engine::json::Value Removal(int objectId) const
    {
        for (const engine::json::Value& sent : FarmScriptRun::Sent(_server, "story_object_remove")) {
            if (sent.value("id", 0) == ISLAND && sent.value("object_id", 0) == objectId) {
                return sent;
            }
        }
        return nullptr;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"story-island"};
};

// The bush (object 2) stands on cell (4, 6), clear of the boxes in front of
// it; the chest (object 4) on (10, 4). A first tap on the bush opens its
// energy bubble, a second spends the bush's two energy.
TEST_F(StoryIslandScriptTest, ABushClearedWithEnergyYieldsTheShovelThatOpensTheLockedChest)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "story-island.png";
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-ui btnMap\nwait 1.5\n"
        "tap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
        "screenshot " + shot.string() + "\n"
        "tap-cell 4 6\nwait 1\ntap-cell 4 6\nwait 6\n"
        "tap-cell 10 4\nwait 1\ntap-ui innerContent/left\nwait 5\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Undefined Entity"), std::string::npos) << "the objects come after their catalogue: " << output;

    const engine::json::Value bush = Removal(BUSH);
    ASSERT_FALSE(bush.is_null()) << "the bush is cleared: " << output;
    EXPECT_EQ(bush.value("energy", 0), 2);
    const engine::json::Value chest = Removal(CHEST);
    ASSERT_FALSE(chest.is_null()) << "the shovel opens the chest: " << output;

    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(record["story_items"][std::to_string(ISLAND)].value("70", -1), 0) << "the chest took the shovel";
    EXPECT_EQ(record["items"].value("2", 0), SAMPLE_CRYSTALS + CHEST_CRYSTALS) << "the chest's crystals";
    // The sample's full 20 units (one grows back every 300 s) less the bush's 2:
    // the energy now stands where it stood 18 units after running out.
    const auto emptySince = static_cast<double>(WallSecondsNow() - record["info"].value("energy", std::int64_t{0}));
    EXPECT_NEAR(emptySince, 18 * 300, 120) << "the bush's energy was spent";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
