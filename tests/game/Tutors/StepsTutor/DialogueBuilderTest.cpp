// The dialogue builder: a line in the dialogue window with its actions beside
// it (waiting or not, never started after the line closed), one skip passing
// over the rest of a conversation built in one chain, a line that cannot show,
// and the camera action's defaults on the home farm.

#include "game/GameStartFixture.h"
#include "game/Map/MapSceneFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// An action under the test's control: it notes its start and then stays unfinished until Done is
// resolved. A finished action is not noted, so the journal shows starts alone.
class RecordedAction : public AbstractTutorAction {
public:
    RecordedAction(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    engine::Promise<void> Done;

protected:
    engine::Promise<void> Execute() override
    {
        _journal.push_back("start " + _name);
        return Done;
    }

private:
    // Held by reference, so the journal must outlive the action; here it belongs to the fixture.
    std::vector<std::string>& _journal;
    std::string _name;
};

class DialogueBuilderTest : public GameStartFixture {
protected:
    DialogueBuilderTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // Makes a line with two characters, the left one active, and the skip allowed. The fixture
    // keeps the builder in its list, so a line built from a temporary, as in
    // Line("later")->Build(), still has its builder while the window is open.
    std::shared_ptr<DialogueBuilder> Line(const std::string& text)
    {
        auto builder = std::make_shared<DialogueBuilder>();
        builder->SetLeftPers("fox", "").SetRightPers("owl", "").SetLeftActive(true).SetDialogue(text, true).SetCanSkip(true);
        _lines.push_back(builder);
        return builder;
    }
    // Null when no dialogue is open, so tests check it before they use the window.
    DialogueWindow* Shown() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    // Rounds instead of cutting off: with frames of 0.02 s, 0.7 s is 35 frames, while a float
    // quotient just under 35 would be cut to 34.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    std::vector<std::string> Journal;

private:
    std::vector<std::shared_ptr<DialogueBuilder>> _lines;
};

TEST_F(DialogueBuilderTest, ActionsRunBesideTheLineInOrderAndNoneStartsAfterItClosed)
{
    auto first = std::make_shared<RecordedAction>(Journal, "one");
    auto second = std::make_shared<RecordedAction>(Journal, "two");
    auto third = std::make_shared<RecordedAction>(Journal, "three");
    auto fourth = std::make_shared<RecordedAction>(Journal, "four");
    auto line = Line("hello");
    // NotWaitAction applies to the action added just before it. So "one" lets "two" start at once,
    // while "two" is waited for and holds back "three".
    line->AddAction(first).NotWaitAction().AddAction(second).AddAction(third).AddAction(fourth);
    const engine::Promise<void> built = line->Build();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->LastText(), "hello");
    EXPECT_EQ(Journal, (std::vector<std::string>{"start one", "start two"})) << "an action without its wait lets the next start";

    second->Done.Resolve();
    EXPECT_EQ(Journal.back(), "start three") << "a waited action holds the next back until it ends";

    Seconds(0.7f);
    Shown()->btnContinue->OnClick().OnNext(engine::Unit{});
    // The line settles on the press although "one" and "three" are unfinished: closing does not
    // wait for its actions.
    EXPECT_FALSE(built.IsPending());
    // "three" ends after the line has closed. Its end would normally start "four", so the journal
    // must stay as it was.
    third->Done.Resolve();
    EXPECT_EQ(Journal.back(), "start three") << "an action not started when the line closed never starts";
}

TEST_F(DialogueBuilderTest, OneSkipPassesOverTheRestOfAConversationBuiltInOneChain)
{
    std::vector<std::string> shown;
    auto first = Line("one");
    auto second = Line("two");
    auto third = Line("three");
    // The continuations hold their builders by value. Each returns the next line's promise, so the
    // conversation stays pending until the last line settles.
    const engine::Promise<void> conversation = first->Build()
                                                   .Then([&, second] {
                                                       shown.push_back("after one");
                                                       return second->Build();
                                                   })
                                                   .Then([&, third] {
                                                       shown.push_back("after two");
                                                       return third->Build();
                                                   });
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(Shown()->btnSkip->GetGameObject().ActiveSelf());
    Seconds(0.7f);
    Shown()->btnSkip->OnClick().OnNext(engine::Unit{});
    // The skip settles the whole chain within this call. Both continuations still run, so code
    // between the lines is not lost, but the second and third Build settle without opening a
    // window.
    EXPECT_FALSE(conversation.IsPending());
    EXPECT_EQ(shown, (std::vector<std::string>{"after one", "after two"}));
    EXPECT_EQ(Shown(), nullptr) << "the skipped lines were never shown";

    // The skip covers lines built in the same chain at that moment; after these frames it no
    // longer applies, so a new line waits for the player again.
    Frames(30);
    const engine::Promise<void> later = Line("later")->Build();
    EXPECT_TRUE(later.IsPending()) << "a line built on a later frame shows again";
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->LastText(), "later");
}

TEST_F(DialogueBuilderTest, ALineThatCannotShowRejectsItsBuild)
{
    auto first = Line("kept");
    first->Build();
    ASSERT_NE(Shown(), nullptr);
    // The open line now refuses to close, so the next one cannot take its place. Its Build has to
    // reject, or a caller would wait for a line nobody sees.
    Shown()->CanClose.SetValue(false);
    bool rejected = false;
    Line("refused")->Build().Catch([&rejected](const std::exception_ptr&) { rejected = true; });
    EXPECT_TRUE(rejected);
    EXPECT_EQ(Shown()->LastText(), "kept");
    // Lets the window close again, so the refusal does not last into the fixture's clean-up.
    Shown()->CanClose.SetValue(true);
}

class CameraTutorActionTest : public test::MapSceneFixture {
protected:
    CameraTutorActionTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }
    // Reads the current map at each call, so it needs a loaded one.
    static IsoViewPort& Camera() { return *Game::Map()->ViewPort; }
};

TEST_F(CameraTutorActionTest, ACellAloneKeepsTheZoomAndMovesInOneSecondAndTheZeroCellKeepsTheCentre)
{
    const float zoom = Camera().Zoom();
    // Taken relative to the present centre, so the camera has to move wherever the farm first puts
    // it.
    const IsoCell target = Camera().CenterPoint() + IsoCell{3, 2};
    // The action is a temporary and is gone after this line, while the movement goes on for many
    // frames; the promise must not depend on it.
    const engine::Promise<void> moved = CameraTutorAction(target).Run();
    Frames(40);
    EXPECT_TRUE(moved.IsPending()) << "still moving after 0.8 s";
    // 40 + 15 = 55 frames, or 1.1 s at 0.02 s each, just past the one-second default.
    Frames(15);
    EXPECT_FALSE(moved.IsPending());
    EXPECT_EQ(Camera().CenterPoint(), target);
    EXPECT_FLOAT_EQ(Camera().Zoom(), zoom);

    // The cell is zero, so just the zoom should change. The centre is compared with the target of
    // the first move, not with cell (0, 0).
    const engine::Promise<void> zoomed = CameraTutorAction({0, 0}, zoom - 1, 1).Run();
    Frames(55);
    EXPECT_FALSE(zoomed.IsPending());
    EXPECT_EQ(Camera().CenterPoint(), target) << "the zero cell stays where the camera is";
    EXPECT_FLOAT_EQ(Camera().Zoom(), zoom - 1);
}

} // namespace
