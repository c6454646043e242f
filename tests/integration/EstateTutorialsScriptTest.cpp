// The built client against the development server, played by an input script:
// the sample scenarios that leave one of the second estate's short tutorials
// unseen. After loading the tutorial starts by itself, shows its one line,
// read with the dialogue's Continue, and stores itself as seen ("key" 1), so
// it does not start again. A screenshot of the line is kept for a person to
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

struct EstateTutorialCase {
    const char* name;
    const char* scenario;
    // The tutorial's settings key, stored when its line has been read.
    const char* key;
    const char* line;
    // The window the tutorial leaves open once the line is read (nothing to check when empty).
    const char* after;
    // What the player does before the line shows (nothing when it shows by itself).
    const char* reach = "";
};

std::ostream& operator<<(std::ostream& out, const EstateTutorialCase& c) { return out << c.name; }

const std::vector<EstateTutorialCase>& EstateTutorialCases()
{
    static const std::vector<EstateTutorialCase> cases{
        {"TeletypeSkin", "account-estate-teletype-tutorial", "estate2_teletype_tutor", "The teletype has a new look!",
            "TeletypeWindow"},
        {"PassPostman", "account-estate-pass-postman-tutorial", "es2_in",
            "The estate's pass has a prize for you. Come and see my orders.", ""},
        {"Restorer", "account-estate-restorer-tutorial", "estate2_restorer_tutor",
            "I am the restorer. Bring me what I ask and I will mend the estate.", "EstateRestorerWindow"},
        {"DonkeyShirt", "account-estate-donkey-shirt-tutorial", "estate2_donkey_shirt_tutor",
            "Racing animals can wear clothes too. Dress them for a bonus!", "TrainingBaseWindow"},
        // The stored grill bar: the shop opens at its card, and the hand waits on the placed bar for a tap.
        {"StoredGrillBar", "attractions-grill-bar-stored", "es_gb",
            "Welcome to the grill bar! Pick an order on the board, bring what it asks for, and I will cook it for coins.",
            "GrillBarWindow",
            "wait-ui ShopScreen\nwait 1\ntap 110 600\nwait 1.5\ntap-ui buildingPanel/panelWithButtons/confirm\n"
            "wait-object grillbar\nwait 1\ntap-object grillbar\n"},
    };
    return cases;
}

class EstateTutorialsScriptTest : public ::testing::TestWithParam<EstateTutorialCase> {
protected:
    // The player starts the server as the README says, "FARM_SCENARIO=<scenario> scripts/run".
    EstateTutorialsScriptTest() { _server.Start({{"--scenario", GetParam().scenario}, {}}); }

    DevServerProcess _server;
    FarmScriptRun _run{"estate-tutorials"};
};

TEST_P(EstateTutorialsScriptTest, TheTutorialStartsByItselfAndItsLineStoresItAsSeen)
{
    const EstateTutorialCase& c = GetParam();
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / (std::string("estate-tutorial-") + c.name + ".png");
    std::filesystem::remove(shot);
    std::string script = "wait-loaded\n" + std::string(c.reach) + "wait-text DialogueWindow " + std::string(c.line) + "\nwait 1\n"
        + "screenshot " + shot.string() + "\n";
    script += "tap-ui bubble/btnContinue\nwait 2\n";
    if (*c.after != '\0') {
        script += "check-window " + std::string(c.after) + "\n";
    }
    script += "wait 2\nquit\n";
    std::string output;
    const int status = _run.Play(_server, script, 120, output);
    ASSERT_EQ(status, 0) << output;

    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["flash"].value(c.key, -1), 1) << "the tutorial is stored as seen";
    EXPECT_TRUE(render_test::Image(shot).Loaded()) << shot;
}

INSTANTIATE_TEST_SUITE_P(EstateTutorials, EstateTutorialsScriptTest, ::testing::ValuesIn(EstateTutorialCases()),
    [](const ::testing::TestParamInfo<EstateTutorialCase>& info) { return std::string(info.param.name); });

} // namespace
