// The built client against the development server, played by an input script:
// with the server's tutorial settings lowered through its control endpoint
// (level 1, one production building), the start check after loading starts
// the change-position tutorial: arrows mark the nearest movable production
// building and the character thinks beside it. Placing a chicken coop kept in
// the store of the sample player (first in the shop) while it runs starts no
// second one, and a tap on empty ground ends it. The server hears four
// "tut_pos" logs and keeps the tutorial's step; a screenshot shows the arrows
// (their stand-in without art), the character and its thought cloud.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"
#include "integration/FarmScriptRun.h"

#include "Map/MapPlaceholders.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Json = devserver_wire::Json;

class ChangePositionTutorScriptTest : public ::testing::Test {
protected:
    ChangePositionTutorScriptTest()
    {
        const std::filesystem::path player = _server.DataFolder() / "player.json";
        Json record = Json::parse(devserver_wire::ReadFile(player));
        record["store"] = Json{{"310", 1}};
        std::ofstream(player) << record.dump();
        _server.Start();
    }

    DevServerProcess _server;
    FarmScriptRun _run{"change-position"};
};

TEST_F(ChangePositionTutorScriptTest, TheStartCheckShowsThatBuildingsMoveAndATapElsewhereEndsIt)
{
    const auto lowered = devserver_wire::Post(_server.HttpPort(), "/devserver/tutor_settings",
        Json{{"LEVEL_NEED_CHANGE_POSITION_TUTOR", 1}, {"CHANGE_POSITION_TUTOR_NEED_PROD", 1}}.dump());
    ASSERT_EQ(lowered.Status, 200u) << lowered.Body;
    EXPECT_EQ(devserver_wire::Post(_server.HttpPort(), "/devserver/tutor_settings", R"({"LEVEL_NEED_ESTATE": 1})").Status, 400u);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "change-position-arrows.png";
    std::filesystem::remove(shot);
    std::string output;
    const int status = _run.Play(_server,
        "wait-loaded\nwait 5\n"
        "screenshot " + shot.string() + "\n"
        "tap-ui HUD/HudContent/buttons/shopButton\nwait 1.5\n"
        // The shop's cards are named by their art's path, which a UI path cannot spell: the coop's card, the
        // first, is tapped by the first card's own button.
        "tap-ui dragItem\nwait 1.5\n"
        "tap-ui buildingPanel/panelWithButtons/confirm\nwait 5\n"
        // Grass at the top left, clear of every building.
        "tap-cell 23 84\nwait 2\nquit\n",
        120, output);
    ASSERT_EQ(status, 0) << output;
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded()) << shot;
    const SDL_Rect whole{0, 0, image.Width(), image.Height()};
    EXPECT_GT(image.CountOf(MapPlaceholders::MoveArrowsBody, whole), 1500) << "the arrows around the building";
    // Standing behind the mill, the nearest free cell to its anchor, the figure shows beside its block;
    // the camera keeps the loading's wide view.
    EXPECT_GT(image.CountOf(MapPlaceholders::PlayerBody, whole), 40) << "the character beside it";
    // The camera centres the character: its cloud, white at 0.95, stands just above the picture's middle.
    const auto nearlyWhite = [](engine::Color pixel) { return pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f; };
    EXPECT_GT(image.CountWhere(nearlyWhite, {580, 270, 120, 80}), 1800) << "the character's thought cloud";

    const std::vector<Json> logs = FarmScriptRun::Logs(_server, "tut_pos");
    ASSERT_EQ(logs.size(), 4u) << output;
    EXPECT_EQ(logs[0], (Json{{"step", "start"}}));
    EXPECT_EQ(logs[1].value("step", ""), "choose_obj");
    EXPECT_GT(logs[1].value("obj_id", 0), 0) << logs[1].dump();
    EXPECT_GT(logs[1].value("entity_id", 0), 0) << logs[1].dump();
    EXPECT_EQ(logs[2], logs[1]) << "chosen again by the last step";
    EXPECT_EQ(logs[3], (Json{{"step", "end"}, {"result", false}}));
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value("change_position_tutor", 0), 3)
        << FarmScriptRun::SavedRecord(_server)["flash"].dump();
}

} // namespace
