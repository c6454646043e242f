/*
 * Parses short scripts and compares the returned commands, field by field, with what their lines
 * should give. Good scripts are checked for the command kind, its line number and its arguments.
 * Bad ones go through a helper that turns the thrown std::invalid_argument into its message, so
 * one table can pin the exact wording. The last test reads from a real file in a temporary folder
 * instead of a string.
 */
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <SDL_keycode.h>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Kind = engine::InputScriptCommandKind;

// Gives the parser's message for a bad script. A script that is wrongly accepted yields "no
// error", which then shows up as a plain mismatch, while an exception of another type escapes and
// fails the test.
std::string ParseError(std::string_view text)
{
    try {
        engine::InputScript::Parse(text);
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "no error";
}

TEST(InputScriptTest, ReadsEveryCommandWithItsArguments)
{
    auto commands = engine::InputScript::Parse(
        "wait-loaded\n"
        "wait 1.5\n"
        "tap 400 300\n"
        "press 10.5 20\n"
        "release 11 21\n"
        "tap-cell 22 69\n"
        "tap-ui HUD/btnShop\n"
        "drag 100 100 300 200 0.5\n"
        "drag-cells 20 60 24 60 0.25\n"
        "key Escape\n"
        "screenshot shots/my shot.png\n"
        "check-window QuestsScreen\n"
        "wait-object Balloon\n"
        "tap-object  Balloon \n"
        "quit\n");
    ASSERT_EQ(commands.size(), 15u);
    // The kinds stand in the order of the script lines above, so index i names both the expected
    // kind and, as i + 1, the line.
    const std::vector<Kind> kinds = {Kind::WaitLoaded, Kind::Wait, Kind::Tap, Kind::Press, Kind::Release, Kind::TapCell,
        Kind::TapUi, Kind::Drag, Kind::DragCells, Kind::Key, Kind::Screenshot, Kind::CheckWindow, Kind::WaitObject, Kind::TapObject, Kind::Quit};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(commands[i].Kind, kinds[i]) << i;
        EXPECT_EQ(commands[i].Line, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(commands[1].Seconds, 1.5);
    EXPECT_EQ(commands[2].From, engine::Vector2(400, 300));
    EXPECT_EQ(commands[3].From, engine::Vector2(10.5f, 20));
    // Cells travel in the same From and To fields as screen points, so the kind alone tells which
    // of the two a command means.
    EXPECT_EQ(commands[5].From, engine::Vector2(22, 69));
    EXPECT_EQ(commands[6].Text, "HUD/btnShop");
    EXPECT_EQ(commands[7].From, engine::Vector2(100, 100));
    EXPECT_EQ(commands[7].To, engine::Vector2(300, 200));
    EXPECT_EQ(commands[7].Seconds, 0.5);
    EXPECT_EQ(commands[8].To, engine::Vector2(24, 60));
    EXPECT_EQ(commands[8].Seconds, 0.25);
    EXPECT_EQ(commands[9].KeyCode, SDLK_ESCAPE);
    // Escape is marked as the back key as well as giving its key code.
    EXPECT_TRUE(commands[9].IsBack);
    EXPECT_EQ(commands[10].Text, "shots/my shot.png");
    EXPECT_EQ(commands[11].Text, "QuestsScreen");
    EXPECT_EQ(commands[12].Text, "Balloon");
    // The script line has two blanks before the name and one after it, and none of them may reach
    // the text.
    EXPECT_EQ(commands[13].Text, "Balloon");
}

TEST(InputScriptTest, ReadsAWaitForATextAsItsPathAndTheRestOfTheLine)
{
    auto commands = engine::InputScript::Parse("wait-text  content/langBtn/text   Music  on  \n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Kind, Kind::WaitText);
    EXPECT_EQ(commands[0].Text, "content/langBtn/text");
    EXPECT_EQ(commands[0].Shown, "Music  on") << "blanks inside the text are kept, those around it are not";

    // The doubled backslash puts a backslash and an n into the script. A real line break there
    // would end the command.
    commands = engine::InputScript::Parse("wait-text hint/description Tasks: 2\\nTickets: 1\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Shown, "Tasks: 2\nTickets: 1") << "a written \\n is the text's line break";
}

TEST(InputScriptTest, ReadsAPinchAsItsPointItsTwoDistancesAndItsTime)
{
    auto commands = engine::InputScript::Parse("pinch 640 400 500 100 1.5\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Kind, Kind::Pinch);
    EXPECT_EQ(commands[0].From, engine::Vector2(640, 400));
    // The two distances share To, 500 as x and 100 as y, so To is no point here.
    EXPECT_EQ(commands[0].To, engine::Vector2(500, 100));
    EXPECT_EQ(commands[0].Seconds, 1.5);
}

TEST(InputScriptTest, ReadsAWheelAsItsPointAndItsTurn)
{
    auto commands = engine::InputScript::Parse("wheel 640 400 -3\n");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].Kind, Kind::Wheel);
    EXPECT_EQ(commands[0].From, engine::Vector2(640, 400));
    // The turn goes into To.y with its sign kept, and x stays 0.
    EXPECT_EQ(commands[0].To, engine::Vector2(0, -3));
}

TEST(InputScriptTest, SkipsCommentsAndBlankLinesButCountsThem)
{
    auto commands = engine::InputScript::Parse("# a demo\r\n\r\n   wait 2   # two seconds\r\n\tkey A\r\nkey Return");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].Line, 3);
    EXPECT_EQ(commands[0].Seconds, 2);
    EXPECT_EQ(commands[1].Line, 4);
    // SDL key codes for letters are the lower-case characters, so the name A gives 'a'.
    EXPECT_EQ(commands[1].KeyCode, 'a');
    EXPECT_FALSE(commands[1].IsBack);
    EXPECT_EQ(commands[2].KeyCode, SDLK_RETURN);
    EXPECT_TRUE(engine::InputScript::Parse("").empty());
}

TEST(InputScriptTest, RefusesTheFirstBadLineByNumber)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tapp 1 2", "line 1: unknown command 'tapp'"},
        {"wait-loaded\n\ntap 1", "line 3: tap takes 2 arguments, not 1"},
        {"tap 1 2 3", "line 1: tap takes 2 arguments, not 3"},
        {"tap 400 3OO", "line 1: bad number '3OO'"},
        {"tap 1e39 5", "line 1: bad number '1e39'"},
        {"wait x", "line 1: bad number 'x'"},
        {"wait inf", "line 1: bad number 'inf'"},
        {"wait -1", "line 1: a time cannot be negative: '-1'"},
        {"background", "line 1: background takes 1 argument, not 0"},
        {"drag 1 2 3 4 -0.5", "line 1: a time cannot be negative: '-0.5'"},
        {"tap-cell 22.5 69", "line 1: bad cell number '22.5'"},
        {"drag-cells 1 2 3", "line 1: drag-cells takes 5 arguments, not 3"},
        {"pinch 640 400 500 100", "line 1: pinch takes 5 arguments, not 4"},
        {"wheel 640 400", "line 1: wheel takes 3 arguments, not 2"},
        {"wheel 640 400 up", "line 1: bad number 'up'"},
        {"tap-ui   # no path", "line 1: tap-ui needs an argument"},
        {"screenshot", "line 1: screenshot needs an argument"},
        {"wait-text HUD/label", "line 1: wait-text needs a path and a text"},
        {"key Escap", "line 1: unknown key 'Escap'"},
        {"key Left Right", "line 1: key takes 1 argument, not 2"},
        {"tap-object", "line 1: tap-object takes 1 argument, not 0"},
        {"tap-object Balloon 2", "line 1: tap-object takes 1 argument, not 2"},
        {"wait-object  # no name", "line 1: wait-object takes 1 argument, not 0"},
        {"quit now", "line 1: quit takes 0 arguments, not 1"},
        {"wait-loaded 5", "line 1: wait-loaded takes 0 arguments, not 1"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(ParseError(text), error) << text;
    }
}

TEST(InputScriptTest, ReadsAFileAndRefusesAMissingOne)
{
    render_test::TempDir folder;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(folder.Path() / "play.txt") << "wait-loaded\nquit\n";
    EXPECT_EQ(engine::InputScript::Read(folder.Path() / "play.txt").size(), 2u);
    // A missing file is a std::runtime_error, while a bad script is a std::invalid_argument, which
    // does not derive from it, so a caller can tell the two apart.
    EXPECT_THROW(engine::InputScript::Read(folder.Path() / "missing.txt"), std::runtime_error);
}

} // namespace
