// The built client, headless, against the development server, played by an
// input script as a demo or a bug report plays it.

#include "integration/DevServerProcess.h"

#include "Map/MapPlaceholders.h"

#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class InputScriptRunTest : public ::testing::Test {
protected:
    InputScriptRunTest() { _server.Start(); }
    ~InputScriptRunTest() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    struct Run {
        int Status = -1;
        std::string Output;
    };

    // Runs the client with the script until it quits or `seconds` have gone by.
    Run Play(const std::string& script, const std::string& seconds = "30", const std::string& options = "")
    {
        std::filesystem::create_directories(_folder);
        std::ofstream(_folder / "play.txt") << script;
        const std::string farm = std::string(FARM_BINARY_DIR) + "/apps/farm/farm";
        const std::string command = "'" + farm + "' --server " + _server.BaseUrl() + " --data-dir '" +
            (_folder / "client").string() + "' --headless --seconds " + seconds + " --input-script '" +
            (_folder / "play.txt").string() + "' " + options + " >'" + (_folder / "farm.log").string() + "' 2>&1";
        Run run;
        const int status = std::system(command.c_str());
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream log(_folder / "farm.log");
        std::stringstream text;
        text << log.rdbuf();
        run.Output = text.str();
        return run;
    }

    const std::filesystem::path& Folder() const { return _folder; }

private:
    DevServerProcess _server;
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("input-script-run-" + std::to_string(std::random_device{}()));
};

TEST_F(InputScriptRunTest, AScriptWaitsForTheFarmTapsAndSavesWhatIsOnScreen)
{
    const auto shot = Folder() / "after tap.png";
    Run run = Play("wait-loaded\ntap-ui Canvas\nwait 0.2\nscreenshot " + shot.string() + "\nquit\n");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("[InputScript] line 1: the game is loaded and shows a map"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The farm comes with its HUD: the coin counter is on screen where the player
// can press it (its tap opens the bank, which the picture is taken before).
TEST_F(InputScriptRunTest, TheFarmIsShownWithItsHud)
{
    const auto shot = Folder() / "hud.png";
    Run run = Play("wait-loaded\nwait 1\nscreenshot " + shot.string() + "\ntap-ui Canvas/HUD/HudContent/money1\nwait 0.5\nquit\n");
    EXPECT_EQ(run.Status, 0) << run.Output;
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // The 1920 x 1080 layout at two thirds: the coin icon spans 1576..1640 x 26..90 there, its caption in the middle.
    EXPECT_EQ(image.At(1072, 22), engine::Color::FromBytes(0xfa, 0xd1, 0x40)) << "the coin icon";
}

// The mill (object 2) stands on cells 25..27 × 71..73 of the sample farm, its
// far cell (27, 73) clear of the wish tree in front of it.
// A HUD button is tinted while pressed; once the window it opened is closed it
// shows the colour it had before the tap.
// Pixels of the colour inside the box (x, y, width, height) of the picture.
int CountOfColour(const render_test::Image& image, engine::Color color, int x, int y, int width, int height)
{
    using engine::Color;
    const Color wanted = Color::FromBytes(Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
    int count = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            count += image.At(column, row) == wanted ? 1 : 0;
        }
    }
    return count;
}

// Without its art the sample farm still reads as a farm: the camera opens on a
// bare field lying flat, the silo stands as a box, the hens as figures in their
// pen, each object named; zoomed far out the names give way to the shapes.
TEST_F(InputScriptRunTest, TheSampleFarmWithoutArtShowsShapesByKindAndTheirNames)
{
    const auto close = Folder() / "close.png";
    const auto afar = Folder() / "afar.png";
    Run run = Play("wait-loaded\nwait 1\nscreenshot " + close.string() + "\npinch 640 400 500 100 1\nwait 1\nscreenshot " +
        afar.string() + "\nquit\n");
    ASSERT_EQ(run.Status, 0) << run.Output;
    render_test::Image near(close);
    render_test::Image far(afar);
    ASSERT_TRUE(near.Loaded() && far.Loaded());
    const engine::Color white = engine::Color::White();
    EXPECT_EQ(near.At(700, 540), engine::Color::FromBytes(140, 102, 61)) << "a bare field lies on its cells";
    // The hens wander: look over the whole pen, not where they stood at first.
    EXPECT_GT(CountOfColour(near, MapPlaceholders::AnimalBody, 0, 300, 280, 180), 50) << "the hens stand in their pen";
    EXPECT_GT(CountOfColour(near, white, 780, 135, 80, 30), 20) << "the silo's name over it";
    EXPECT_GT(CountOfColour(far, MapPlaceholders::BareField, 600, 360, 260, 120), 2000) << "the fields, smaller";
    // The visitors' bubbles and the alarm icons keep their size on the screen and are white without art, a few
    // hundred pixels each; the names shown close up make over 8000.
    EXPECT_GT(CountOfColour(near, white, 0, 60, 1280, 480), 6000) << "the names close up";
    EXPECT_LT(CountOfColour(far, white, 600, 160, 560, 280), 2500) << "no names while zoomed far out";
}

TEST_F(InputScriptRunTest, AButtonWhoseWindowClosedShowsItsColourAgain)
{
    struct Case {
        std::string Button;
        // Pixels of the button clear of its caption, badge and hint.
        std::vector<std::pair<int, int>> Points;
    };
    const std::vector<Case> cases{
        {"shopButton", {{1188, 690}, {1250, 690}}},
        {"btnSettings", {{1197, 216}, {1262, 216}}},
    };
    for (const Case& item : cases) {
        const auto before = Folder() / (item.Button + " before.png");
        const auto after = Folder() / (item.Button + " after.png");
        Run run = Play("wait-loaded\nwait 1\nscreenshot " + before.string() + "\ntap-ui " + item.Button +
            "\nwait 1\nkey Escape\nwait 1\nscreenshot " + after.string() + "\nquit\n");
        ASSERT_EQ(run.Status, 0) << item.Button << run.Output;
        render_test::Image was(before);
        render_test::Image is(after);
        ASSERT_TRUE(was.Loaded() && is.Loaded()) << item.Button;
        for (const auto& [x, y] : item.Points) {
            EXPECT_EQ(is.At(x, y), was.At(x, y)) << item.Button << " at " << x << ", " << y;
        }
    }
}

TEST_F(InputScriptRunTest, ATapOnACellReachesTheMapObjectStandingThere)
{
    Run run = Play("wait-loaded\ntap-cell 27 73\nwait 0.2\nquit\n", "30", "--log-level debug");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("OnObjectUp ID = 2; Entity = Mill;"), std::string::npos) << run.Output;
}

TEST_F(InputScriptRunTest, AStepThatCannotBePlayedEndsTheRunWithItsLine)
{
    Run run = Play("wait-loaded\n# no such button\ntap-ui Canvas/btnNowhere\nquit\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Output.find("play.txt: line 3: no UI element is shown at Canvas/btnNowhere"), std::string::npos)
        << run.Output;
}

TEST_F(InputScriptRunTest, AFarmThatDoesNotComeInTimeFailsTheRunOnItsWait)
{
    Run run = Play("wait-loaded\nquit\n", "0.1");
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Output.find("play.txt: line 1: the run ended before wait-loaded was done"), std::string::npos)
        << run.Output;
}

TEST_F(InputScriptRunTest, ABadScriptIsRefusedBeforeTheRun)
{
    Run run = Play("wait-loaded\ntap 400\n");
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Output.find("play.txt: line 2: tap takes 2 arguments, not 1"), std::string::npos) << run.Output;
    EXPECT_FALSE(std::filesystem::exists(Folder() / "client")) << "nothing started";
}

} // namespace
