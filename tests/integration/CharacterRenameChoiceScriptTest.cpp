// The character choice in its rename form, against the development server, for
// a player with a character who is not yet due for the clothes shop: the
// settings' character button opens it on the player's own gender and name; its
// X leaves everything as it was (back on the settings), and a switch of gender with a new name goes
// to the server ("uname") only once Done is pressed.

#include "integration/ScreenScriptFixture.h"

#include "UI/Screens/Character/CharacterChooseWindow.h"
#include "UI/Screens/Character/ChooseNameWindow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace {

class CharacterRenameChoiceScriptTest : public ScreenScriptFixture {
protected:
    CharacterRenameChoiceScriptTest() : ScreenScriptFixture("character-rename-choice", "character-rename-choice") {}

    static constexpr const char* OPEN = "tap-ui buttons/btnSettings\nwait 1\ntap-ui characterBtn\nwait 3\n";
};

TEST_F(CharacterRenameChoiceScriptTest, TheXKeepsTheCharacterAndDoneSendsTheNewGenderAndName)
{
    Screen screen = LoadAt({1280, 720});
    GameInputScriptView view;
    // The start itself may tell the server the device's language.
    const std::size_t atStart = Sent("uname").size();
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "character_rename_choice.png";
    ASSERT_TRUE(Play(*screen.Host, view,
        std::string("wait 1\n") + OPEN + "screenshot " + shot.string() + "\ncheck-window CharacterChooseWindow\n"
            + "wait-text nameText Robin\ntap-ui Panel/btnClose\nwait 1\n"));
    EXPECT_EQ(Open<CharacterChooseWindow>(), nullptr) << "the X closes the choice";
    EXPECT_EQ(Sent("uname").size(), atStart) << "nothing changed, nothing is sent";

    ASSERT_TRUE(Play(*screen.Host, view,
        std::string("tap-ui characterBtn\nwait 3\ntap-ui femPos\nwait 1\ntap-ui nameButton\nwait-ui chooseBtn\nwait 1\n")
            + "tap-ui inputField\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n" + Typed("sam")
            + "wait 0.5\ntap-ui chooseBtn\nwait 1\n"
            + "wait-text nameText sam\n"));
    EXPECT_EQ(Sent("uname").size(), atStart) << "the new name waits for Done";
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui doneBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this, atStart] { return Sent("uname").size() >= atStart + 2; })) << "the name and the character";
    bool named = false;
    bool girl = false;
    for (const engine::json::Value& sent : Sent("uname")) {
        named = named || sent.value("fn", std::string()) == "sam";
        girl = girl || (sent.value("pers", 0) == 1 && sent.contains("clothes"));
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(girl) << "the switch to the girl";
    EXPECT_EQ(Open<CharacterChooseWindow>(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
