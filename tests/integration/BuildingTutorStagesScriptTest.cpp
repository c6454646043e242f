// The built client against the development server, played by an input script:
// the sample scenarios that leave a stage of the airship's or the training
// base's tutorial unseen. After loading the farmer thinks of the building in
// a cloud (the first stage at its first level, the second once it has grown);
// tapping the building opens its window (at the first level, the window to
// build its next), which ends the stage: the training base's stages keep
// their flags; the airship's flag is its fair window's own, whose first-visit
// tutorial opens over it. A screenshot of the cloud is kept for a person to
// look at.

#include "integration/DevServerProcess.h"
#include "integration/FarmScriptRun.h"

#include "engine/json/Value.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct BuildingStageCase {
    const char* name;
    const char* scenario;
    const char* thought;
    // The building's model id, tapped, and the window that shows then.
    const char* building;
    const char* window;
    // The flag the opened window leaves set (nothing to check when empty).
    const char* key;
};

std::ostream& operator<<(std::ostream& out, const BuildingStageCase& c) { return out << c.name; }

const std::vector<BuildingStageCase>& BuildingStageCases()
{
    static const std::vector<BuildingStageCase> cases{
        {"AirshipFirst", "buildings-airship-tutorial", "An airship! Tap it to see where it can fly.", "airship",
            "PvpAirshipBuyWindow", ""},
        {"AirshipGrown", "buildings-airship-tutorial-2", "The airship is bigger now. Tap it to see what it can carry.",
            "airship", "PVPAirshipWindowTutor", ""},
        {"UpgraderFirst", "buildings-upgrader-tutorial", "This is the training base. Tap it to train the animals.",
            "AnimalUpgrader", "NeedBuyWindow", "tutor_animal_upgrader"},
        {"UpgraderGrown", "buildings-upgrader-tutorial-2", "The training base has grown. Tap it to see what is new.",
            "AnimalUpgrader", "TrainingBaseWindow", "tutor2_animal_upgrader"},
    };
    return cases;
}

class BuildingTutorStagesScriptTest : public ::testing::TestWithParam<BuildingStageCase> {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=<scenario> scripts/run".
    BuildingTutorStagesScriptTest() { _server.Start({{"--scenario", GetParam().scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"building-stages"};
};

TEST_P(BuildingTutorStagesScriptTest, TheFarmerThinksOfTheBuildingUntilItsWindowOpens)
{
    const BuildingStageCase& c = GetParam();
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / (std::string("building-stage-") + c.name + ".png");
    std::filesystem::remove(shot);
    const std::string script = "wait-loaded\nwait-text BubbleThoughts/text " + std::string(c.thought) + "\nwait 2\n"
        + "screenshot " + shot.string() + "\ntap-object " + c.building + "\nwait 2\ncheck-window " + c.window + "\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    if (*c.key != '\0') {
        const engine::json::Value flash = FarmScriptRun::SavedRecord(_server)["flash"];
        EXPECT_EQ(flash.value(c.key, 0), 1) << flash.dump();
    }
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

INSTANTIATE_TEST_SUITE_P(BuildingStages, BuildingTutorStagesScriptTest, ::testing::ValuesIn(BuildingStageCases()),
    [](const ::testing::TestParamInfo<BuildingStageCase>& info) { return std::string(info.param.name); });

} // namespace
