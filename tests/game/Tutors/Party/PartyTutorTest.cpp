// The party tutorial base: the host's portraits, the lines through one shared
// dialogue window with the skip hidden, the hand's turn and mirroring, and the
// saved steps of the Hawaii tutorial.

#include "game/GameStartFixture.h"

#include "Tutors/Party/PartyTutorHawaii.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class PartyTutorTest : public GameStartFixture {
protected:
    // The user is set before the game starts, and the 40 frames let the start-up run before a test
    // opens a dialogue.
    PartyTutorTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // The shared dialogue and hand are static, so they must be cleared here or the next test would
    // begin with them.
    ~PartyTutorTest() override
    {
        PartyTutor::currentDialogue = {};
        PartyTutor::Hand = {};
    }
    // Sends the click straight into the button's stream, so no pointer position or hit test is
    // involved. The handle must point to a living button.
    static void Press(const engine::Handle<engine::Button>& button) { button->OnClick().OnNext(engine::Unit{}); }

    // As a member it is built before the fixture's constructor body, hence before the scene and
    // the user exist.
    PartyTutorHawaii Tutor;
};

TEST_F(PartyTutorTest, TheHostsPortraitIsJoyfulUnlessAnotherFaceIsAsked)
{
    // Without an argument the face is "joy"; otherwise the given name becomes the ending of the
    // picture's path.
    EXPECT_EQ(Tutor.TutorPersIcon(), "img/dialog_perses/leya_joy");
    EXPECT_EQ(Tutor.TutorPersIcon("sad"), "img/dialog_perses/leya_sad");
}

TEST_F(PartyTutorTest, LinesFollowInOneDialogueWindowWithoutASkip)
{
    int first = 0;
    int second = 0;
    // The second line is asked for inside the first one's continuation, so it opens during the
    // press that ends the first.
    Tutor.ShowDialogue("party_line_1", false, Tutor.EMO_NORMAL(), true).Then([&] {
        ++first;
        Tutor.ShowTutorDialogue("party_line_2").Then([&] { ++second; });
    });
    DialogueWindow* window = PartyTutor::currentDialogue.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LeftPers.first, "leya_normal") << "the host alone on the left";
    EXPECT_TRUE(window->RightPers.first.empty());
    EXPECT_FALSE(window->btnSkip->GetGameObject().ActiveSelf());

    Frames(60);
    Press(window->btnContinue);
    EXPECT_EQ(first, 1);
    // No frame has passed since the press, so the window was handed over directly and not closed
    // and opened again. The skip has to be hidden for this line too.
    EXPECT_EQ(PartyTutor::currentDialogue.Get(), window) << "the second line reuses the window";
    EXPECT_FALSE(window->btnSkip->GetGameObject().ActiveSelf());

    Frames(60);
    Press(window->btnContinue);
    // A second press on a line already answered must not resolve it again, nor run the first
    // line's continuation once more.
    Press(window->btnContinue);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "each line resolves once";
}

TEST_F(PartyTutorTest, AHandTurnsByItsDirectionAndOnlyALiftedOneMirrorsPastAHalfTurn)
{
    struct Case {
        float Angle;
        bool Mirror;
        engine::Vector3 Rotation;
    };
    // Up is exactly a half turn and stays unmirrored even when mirroring is allowed. Left turns to
    // 270, past the half, so x becomes 180; the same 270 without mirroring keeps x at 0.
    const Case cases[] = {
        {static_cast<float>(PartyTutor::HandDirection::Down), true, {0, 0, 0}},
        {static_cast<float>(PartyTutor::HandDirection::Up), true, {0, 0, 180}},
        {static_cast<float>(PartyTutor::HandDirection::Left), true, {180, 0, 270}},
        {270, false, {0, 0, 270}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 rotation = PartyTutor::HandRotation(c.Angle, c.Mirror);
        EXPECT_EQ(rotation.x, c.Rotation.x) << c.Angle;
        EXPECT_EQ(rotation.z, c.Rotation.z) << c.Angle;
    }
    EXPECT_FALSE(PartyTutor::IsOffset({0, 0}));
    // Tiny differences count as no offset: the limit lies somewhere between 0.000001 and 0.001.
    EXPECT_FALSE(PartyTutor::IsOffset({0.000001f, 0}));
    EXPECT_TRUE(PartyTutor::IsOffset({0.001f, 0}));
}

TEST_F(PartyTutorTest, AStepIsSavedWhetherItEndsWellOrFails)
{
    Game::User->Settings->SetInt(PartyTutorHawaii::KEY, 128);
    // One missing flag is enough: of 128 and 256 just the first is stored, so the pair still needs
    // showing, while 128 alone does not.
    EXPECT_TRUE(Tutor.NeedTutor(128 | 256));
    EXPECT_FALSE(Tutor.NeedTutor(128));

    int runs = 0;
    const auto shown = Tutor.CheckAndShow(256, [&] {
        ++runs;
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no window")));
    });
    // The step's failure is not passed on: the caller gets a resolved promise, so a chain of steps
    // goes on after it.
    EXPECT_TRUE(shown.IsResolved());
    // 128 + 256 = 384: the new flag is added and the earlier one kept.
    EXPECT_EQ(Game::User->Settings->GetInt(PartyTutorHawaii::KEY), 384);
    EXPECT_TRUE(PartyTutorHawaii::WasTutorStatic(256));

    // With the flag stored, the function is not called and the promise comes back already
    // resolved, so callers can chain on it either way.
    EXPECT_TRUE(Tutor.CheckAndShow(256, [&] { ++runs; return engine::Promise<void>::Resolved(); }).IsResolved());
    EXPECT_EQ(runs, 1) << "a saved step does not run again";
}

} // namespace
