// The built client against the development server, played by an input script:
// the sample player, given experience one collect short of level 4, plants
// wheat on a field of the sample farm and harvests it; the harvest crosses
// the level on the server and in the client, and the level-up window opens
// with its character. The back key leaves it open, a tap shows the panel and
// the thanks button closes it. Screenshots show the character and the panel.
// The new level's buildings are marked new for the shop and its crops for the
// planting panel, and both lists are stored in the player's settings.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class LevelUpScriptTest : public ::testing::Test {
protected:
    static constexpr int EXP = 3;
    static constexpr int LEVEL_3_EXP = 220;
    static constexpr int WHEAT_EXP = 1;

    // Wheat grows in 20 s instead of the catalogue's two minutes; the crops grow
    // untouched, as the beginner's idle hint would move the camera off the field.
    LevelUpScriptTest()
    {
        _server.Start({{"--scenario", "buildings-quick-wheat"}, {}});
    }

    // The ids that the settings commands ("flash") stored under `key`, the last one sent.
    std::vector<std::string> StoredIds(const std::string& key) const
    {
        std::string last;
        for (const engine::json::Value& sent : FarmScriptRun::Sent(_server, "flash")) {
            const engine::json::Value settings = sent.value("sett", engine::json::Value::object());
            if (settings.contains(key) && settings[key].is_string()) {
                last = settings[key].get<std::string>();
            }
        }
        std::vector<std::string> ids;
        for (std::size_t start = 0; start < last.size();) {
            const std::size_t end = std::min(last.find(':', start), last.size());
            ids.push_back(last.substr(start, end - start));
            start = end + 1;
        }
        return ids;
    }

    DevServerProcess _server;
    FarmScriptRun _run{"level-up"};
};

// Field 9 stands on cell (22, 67); a tap on it centres the camera on it at
// (640, 390) and opens the planting panel above it with the wheat cell at
// (500, 210) and, on a ripe crop, the harvest tool "collect". A harvest of
// wheat pays one experience.
TEST_F(LevelUpScriptTest, ACollectCrossingTheLevelOpensTheLevelUpWindowWhichClosesAfterTheTap)
{
    std::string output;
    ASSERT_EQ(_run.Play(_server, "wait-loaded\nwait 1\nquit\n", 40, output), 0) << output;
    const engine::json::Value record = FarmScriptRun::SavedRecord(_server);
    const std::string uid = record["info"].value("uid", "");
    const int held = record["items"].value(std::to_string(EXP), 0);
    ASSERT_EQ(record["info"].value("level", 0), 3);
    const devserver_wire::Json give{{"uid", uid}, {"items", {{std::to_string(EXP), LEVEL_3_EXP - WHEAT_EXP - held}}}};
    ASSERT_EQ(devserver_wire::Post(_server.HttpPort(), "/devserver/player_items", give.dump()).Status, 200u);
    devserver_wire::Post(_server.HttpPort(), "/devserver/requests", R"({"clear": true})");

    const std::filesystem::path character = std::filesystem::temp_directory_path() / "level-up-character.png";
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "level-up-panel.png";
    std::filesystem::remove(character);
    std::filesystem::remove(shot);
    const int status = _run.Play(_server,
        "wait-loaded\nwait 1\n"
        "tap-cell 22 67\nwait 1\ndrag 500 210 640 390 1.0\nwait 22\n"
        "tap-cell 22 67\nwait 1\ntap-ui PlantingPanel/collect\n"
        "wait-ui LevelUpScreen/Content/tapToContBtn\nkey Escape\nwait 0.5\n"
        "screenshot " + character.string() + "\n"
        "tap-ui LevelUpScreen/Content/tapToContBtn\nwait 1.5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui LevelUpScreen/Content/newLevelWindow/thankBtn\nwait 1.5\nquit\n",
        90, output);
    ASSERT_EQ(status, 0) << output;
    // The back key before the tap left it open: the taps after it found the window.
    const std::size_t opened = output.find("[winOpen] win : LevelUpScreen");
    ASSERT_NE(opened, std::string::npos) << output;
    EXPECT_NE(output.find("[winClose] win : LevelUpScreen", opened), std::string::npos) << output;
    EXPECT_TRUE(std::filesystem::exists(character));
    EXPECT_TRUE(std::filesystem::exists(shot));

    const std::vector<std::string> commands = FarmScriptRun::Commands(_server);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "contrend"), commands.end()) << output;
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["info"].value("level", 0), 4);

    // Level 4 opens contract 6, more fields and the pump house.
    const auto has = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    const std::vector<std::string> crops = StoredIds("newCultivation");
    EXPECT_TRUE(has(crops, "6")) << output;
    EXPECT_FALSE(has(crops, "1")) << "contract 1 opens at level 1";
    const std::vector<std::string> buildings = StoredIds("newEntities");
    EXPECT_TRUE(has(buildings, "200")) << output;
    EXPECT_TRUE(has(buildings, "360")) << output;
}

} // namespace
