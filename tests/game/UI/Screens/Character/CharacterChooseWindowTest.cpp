// The character choice: the first start, where a gender must be picked and a
// name typed before the window lets go, and the rename flow, where nothing is
// saved until "done".

#include "game/UI/Screens/Character/CharacterWindowsFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/HudTutorConnectPanel.h"
#include "UI/Screens/Character/CharacterChooseWindow.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Walks the character choice through the first start and the rename flow, from opening the window
// to the commands queued for the server. Opened and NameWindow run frames before they look a
// window up, so call them after whatever should open it. Gender picks go straight to the player's
// character, while the name reaches the server only at the end of a flow, which the tests follow
// by counting "uname" commands. The constructor adds a hidden login panel to the HUD, so the tests
// can see when the first start brings it out and takes it away.
class CharacterChooseWindowTest : public test::CharacterWindowsFixture {
protected:
    // Takes the button's handle where Tap takes a node's name. A failed assertion leaves only this
    // helper, and the test goes on after it.
    static void Press(const engine::Handle<BasicButton>& button)
    {
        ASSERT_TRUE(button);
        button->onClick().OnNext(engine::Unit{});
    }
    CharacterChooseWindow* Opened()
    {
        Frames(30);
        CharacterChooseWindow* window = Open<CharacterChooseWindow>();
        // Uses EXPECT because an ASSERT needs a function that returns void; the null is passed on,
        // and callers assert on it themselves.
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_FALSE(window->Inited.IsPending()) << "both avatars placed";
        }
        return window;
    }
    ChooseNameWindow* NameWindow()
    {
        Frames(30);
        return Open<ChooseNameWindow>();
    }
    // The HUD's login panel, hidden as the HUD starts it.
    CharacterChooseWindowTest()
    {
        engine::GameObject& content = engine::GameObject::Create("HudContent", &Hud->GetGameObject());
        Hud->Content = &content.AddComponent<HudContent>();
        engine::GameObject& panel = engine::GameObject::Create("TutorConnectPanel", &content);
        panel.AddComponent<HudTutorConnectPanel>();
        // Starting hidden means the panel can only be seen if the window switched it on.
        panel.SetActive(false);
        Hud->Content->TutorConnectPanel = &panel;
    }
    bool LoginPanelShown() const { return Hud->Content->TutorConnectPanel->ActiveSelf(); }
};

TEST_F(CharacterChooseWindowTest, TheFirstStartWaitsForAGenderAndANameThenSavesBoth)
{
    // The promise is kept so that the end of the test can check that it settles once the name is
    // chosen.
    const engine::Promise<void> chosen = CharacterChooseWindow::Of(false, false, false);
    CharacterChooseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->CanClose.Value());
    EXPECT_FALSE(Shown(*window, "doneBtn"));
    EXPECT_FALSE(Shown(*window, "selector"));
    EXPECT_FALSE(Shown(*window, "nameButton"));
    EXPECT_TRUE(Shown(*window, "charTitle"));
    EXPECT_TRUE(Shown(*window, "charDesc"));
    EXPECT_TRUE(LoginPanelShown()) << "the player has not signed in";

    // The pick reaches the character at once, before any name is given, and brings out the done
    // button.
    Press(window->maleBtn);
    EXPECT_TRUE(Character().IsMale());
    EXPECT_TRUE(Shown(*window, "doneBtn"));
    EXPECT_TRUE(Shown(*window, "selector"));
    EXPECT_FALSE(Shown(*window, "charDesc"));
    // The choice can still be changed: the second pick replaces the first and sets the id to 1.
    Press(window->femaleBtn);
    EXPECT_EQ(Character().CharId.Value(), 1);

    Tap(*window, "doneBtn");
    // The second tap comes before any frame has run, so it tests that a name window already on its
    // way is not asked for twice. The two open windows counted below are the choice and one name
    // window.
    Tap(*window, "doneBtn");
    ChooseNameWindow* name = NameWindow();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Windows->OpenWindows().size(), 2u) << "one name window for two presses";
    EXPECT_FALSE(LoginPanelShown()) << "the name window sends it away";
    EXPECT_FALSE(Shown(*name, "closeBtn")) << "the first start cannot close it";
    EXPECT_FALSE(name->CanClose.Value());
    EXPECT_FALSE(Shown(*window, "doneBtn"));
    EXPECT_EQ(QueuedCount("uname"), 0);

    Type(*name, "Bo");
    Tap(*name, "chooseBtn");
    Frames(30);
    EXPECT_FALSE(chosen.IsPending());
    EXPECT_EQ(Open<CharacterChooseWindow>(), nullptr);
    EXPECT_EQ(Game::User->FirstName(), "Bo");
    EXPECT_EQ(QueuedCount("uname"), 2) << "the name and avatar, then the character";
}

TEST_F(CharacterChooseWindowTest, TheRenameFlowShowsTheCharacterAndSavesOnlyOnDone)
{
    // With customisation on, the rename flow opens the clothes shop instead.
    Game::Static->Settings->CUSTOMIZE_CHARACTER_ENABLED = false;
    // Having a character is what leads the rename flow to this window; without one it goes
    // straight to the name, as the last test shows.
    Character().SetIsMale(true);
    WindowsControllerExtension::ShowRenameWindow(*Windows);
    CharacterChooseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CanClose.Value());
    EXPECT_TRUE(Shown(*window, "nameButton"));
    EXPECT_EQ(TextOf(*window, "nameText"), "Ann");
    EXPECT_FALSE(Shown(*window, "charTitle"));
    EXPECT_TRUE(Shown(*window, "doneBtn")) << "the player's gender is picked";

    Tap(*window, "nameButton");
    ChooseNameWindow* name = NameWindow();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(Shown(*name, "closeBtn"));
    EXPECT_FALSE(Shown(*window, "doneBtn"));
    Type(*name, "Cy");
    Tap(*name, "chooseBtn");
    Frames(5);
    // The new name shows in the window at once, but it is only held there until done is tapped.
    EXPECT_EQ(TextOf(*window, "nameText"), "Cy");
    EXPECT_TRUE(Shown(*window, "doneBtn"));
    EXPECT_EQ(QueuedCount("uname"), 0) << "nothing goes before done";

    Tap(*window, "nameButton");
    name = NameWindow();
    ASSERT_NE(name, nullptr);
    // Closing the name window without choosing keeps the earlier "Cy", which is the name that gets
    // saved below.
    Tap(*name, "closeBtn");
    Frames(5);
    EXPECT_FALSE(Shown(*window, "doneBtn")) << "closed without a name";
    Press(window->femaleBtn);
    Tap(*window, "doneBtn");
    Frames(5);
    EXPECT_EQ(Open<CharacterChooseWindow>(), nullptr);
    EXPECT_EQ(Game::User->FirstName(), "Cy");
    EXPECT_FALSE(Character().IsMale());
    EXPECT_EQ(QueuedCount("uname"), 2);
    EXPECT_FALSE(LoginPanelShown()) << "only the first start shows it";
}

TEST_F(CharacterChooseWindowTest, TheFirstStartsChoiceTakesTheLoginPanelAwayWithIt)
{
    CharacterChooseWindow::Of(false, false, false).Done();
    CharacterChooseWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(LoginPanelShown());
    // Gone some other way than through the name window (a reload, say).
    engine::Object::Destroy(&window->GetGameObject());
    // The panel slides out over some time, so it needs frames to run before it counts as hidden.
    Frames(60);
    EXPECT_FALSE(LoginPanelShown()) << "slid out";
}

TEST_F(CharacterChooseWindowTest, WithoutACharacterTheRenameFlowAsksOnlyForTheName)
{
    WindowsControllerExtension::ShowRenameWindow(*Windows);
    ChooseNameWindow* name = NameWindow();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(Open<CharacterChooseWindow>(), nullptr);
    Type(*name, "Di");
    Tap(*name, "chooseBtn");
    Frames(5);
    EXPECT_EQ(Game::User->FirstName(), "Di");
    // A single typed word becomes the first name and leaves the last name empty.
    EXPECT_TRUE(Game::User->LastName.empty());
    // One command here against two in the flows above, as there is no character to send.
    EXPECT_EQ(QueuedCount("uname"), 1);
    EXPECT_FALSE(Character().HaveCharacter());
}

} // namespace
