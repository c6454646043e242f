// The built client against the development server, played by an input script:
// the sample scenario "rewards-zoo-hints", the zoo event's player with the
// zoo's first hint not seen. The player enters the zoo from the event's
// window, hatches a young lemur in the incubator and closes the lemurs'
// aviary window that shows him: with no window left open, a bubble over the
// aviary tells that the animal lives there and the server keeps "zoo_tutor_1".
// A screenshot of the bubble is kept for a person to look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"
#include "integration/HudOfferIcons.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ZooHintsScriptTest : public ::testing::Test {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=rewards-zoo-hints scripts/run".
    ZooHintsScriptTest() { _server.Start({{"--scenario", "rewards-zoo-hints"}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"zoo-hints"};
};

TEST_F(ZooHintsScriptTest, ClosingTheLastAviaryWindowShowsTheFirstHintOverItsAviary)
{
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zoo-hint-aviary.png";
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait 2\n" + hud_offers::TapIcon("panelLeft", "OfferIconMeta2")
        + "wait 2\ntap-ui Items/item1/button\nwait 2\ntap-ui buttonGo\nwait-ui btnZooBook\nwait 3\n"
          // The incubator hatches a young lemur at once for crystals, and its aviary's window shows him.
          "tap-ui btnZooIncubator\nwait 1\ntap-ui Animal0/Timer/StartBtn\nwait 2\n"
          "tap-ui BtnStart\nwait 0.3\ntap-ui BtnStart\nwait-ui BtnOk\ntap-ui BtnOk\nwait-ui ZooAviaryWindow\nwait 2\n"
          "key Escape\nwait-text TextBubble The animal lives in this aviary now.\nwait 1\n"
          "screenshot " + shot.string() + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 150, output);
    ASSERT_EQ(status, 0) << output;

    const engine::json::Value flash = FarmScriptRun::SavedRecord(_server)["flash"];
    EXPECT_EQ(flash.value("zoo_tutor_1", 0), 1) << flash.dump();
    EXPECT_EQ(flash.value("zoo_tutor_2", 0), 1) << "the next hint stays as the sample player had it";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

} // namespace
