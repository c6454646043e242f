// A phrase of the older dialogue window: the portraits and names of its two
// sides, and a skip that passes over the phrases starting before the next frame.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Static/Story/Actions/Base/StoryActionFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/Story/Actions/Base/MonologueAction.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Plays "sw_dg" phrases and checks what they put into the DialogueWindow. The fixture loads a
// small text table, from which the speakers' names and the phrases are looked up, and clears the
// static skip flag on both ends of a test. Closing a phrase resolves its promise and lets a chain
// start the next one in the same call. A skip leaves MonologueAction::skip raised until the next
// frame, and phrases starting meanwhile complete without showing.
class MonologueActionTest : public test::StoryActionFixture {
protected:
    MonologueActionTest()
    {
        // The base fixture clears the flag of DialogueAction, not this one, so a skip left over
        // from another test would silence the first phrase here.
        MonologueAction::skip = false;
        const GameLocalization::Texts texts{{"owl", "Owl"}, {"fox_red", "Red fox"}, {"girl", "Ann"}, {"guy", "Bob"}, {"hello", "Hello!"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    ~MonologueActionTest() override
    {
        MonologueAction::skip = false;
        // Released in the destructor's body, while _services, the member it was built over, is
        // still alive.
        Game::Localization = nullptr;
    }

    static void Press(const engine::Handle<engine::Button>& button) { button->OnClick().OnNext(engine::Unit{}); }

    FakeLocalizationServices _services;
};

TEST_F(MonologueActionTest, PortraitsAndNamesOfBothSides)
{
    struct Case {
        const char* Params;
        DialogueWindow::Pers Left;
        DialogueWindow::Pers Right;
    };
    // The player's portrait and name are taken from the action itself, so the cases hold whichever
    // sex it reports.
    const std::string sex = MonologueAction::Sex();
    const std::string name = MonologueAction::ProcessPersName(sex);
    // The third parameter chooses the side: "1" is the left, "0" the right, and the other side
    // stays empty. A name is looked up by the whole portrait first ("fox_red" gives "Red fox"),
    // then by the part before the underscore ("owl_sad" gives "Owl"). With no text for either, the
    // portrait itself is the name, as for "bear_sad". An empty portrait means the player, and a
    // bare mood such as "happy" is joined to the player's portrait.
    const Case cases[] = {
        {R"(["hello", "", "1"])", {sex, name}, {"", ""}},
        {R"(["hello", "fox_red", "0"])", {"", ""}, {"fox_red", "Red fox"}},
        {R"(["hello", "owl_sad", "0"])", {"", ""}, {"owl_sad", "Owl"}},
        {R"(["hello", "bear_sad", "0"])", {"", ""}, {"bear_sad", "bear_sad"}},
        {R"(["hello", "happy", "1"])", {sex + "_happy", name}, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Params);
        const auto phrase = Scene(std::string(R"({"type": "sw_dg", "params": )") + c.Params + "}");
        const engine::Promise<void> run = phrase->Run();
        DialogueWindow* window = Dialogue();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->LeftPers, c.Left);
        EXPECT_EQ(window->RightPers, c.Right);
        EXPECT_EQ(window->LastText(), "Hello!");
        Seconds(0.7f);
        Press(window->btnContinue);
        EXPECT_TRUE(run.IsResolved()) << "closing the phrase completes it";
        // Frames pass between the cases so that each phrase starts in a later frame than the one
        // closed before it.
        Frames(30);
    }
}

TEST_F(MonologueActionTest, ASkipInPhraseTwoOfFivePassesOverTheRestOfTheFrame)
{
    const auto scene = Scene(R"({"type": "sync_actions", "act": [
        {"type": "sw_dg", "params": ["one", "owl"]}, {"type": "sw_dg", "params": ["two", "owl"]},
        {"type": "sw_dg", "params": ["three", "owl"]}, {"type": "sw_dg", "params": ["four", "owl"]},
        {"type": "sw_dg", "params": ["five", "owl"]}]})");
    const engine::Promise<void> run = scene->Run();
    ASSERT_NE(Dialogue(), nullptr);
    Seconds(0.7f);
    Press(Dialogue()->btnContinue);
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Dialogue()->LastText(), "@two") << "a key without text";
    Seconds(0.7f);
    // This one press closes phrase two, and the chain runs through three, four and five before the
    // call returns, since each finds the flag raised. No frame has passed yet, which is why the
    // flag can still be seen set below.
    Press(Dialogue()->btnSkip);
    EXPECT_TRUE(run.IsResolved()) << "phrases three to five show nothing";
    EXPECT_TRUE(MonologueAction::skip);
    Frames(1);
    EXPECT_FALSE(MonologueAction::skip) << "the skip lasts one frame";
}

} // namespace
