// The dialogue, bubble and offer tutorial windows: the -9999 marker read on x
// only, the prompt's pulse, the close promises, the bubble's late prompt and
// the speech text's tint.

#include "game/GameStartFixture.h"

#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "UI/Screens/Tutors/DialogWindowTutor.h"
#include "UI/Screens/Tutors/OfferUniversalTutor.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Opens tutorial windows through their static Of calls in a started game and checks what the
// player would see and when the close promise settles. The constructor builds the scene, logs a
// player in and runs 40 frames, so a test begins with the start of the game behind it. A test then
// fetches its window from the window controller, moves time by running frames, and ends the window
// by a tap, Back or Close. No real time passes: a tween or a delay moves on only through Frames or
// Seconds.
class DialogWindowTutorTest : public GameStartFixture {
protected:
    DialogWindowTutorTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // Rounds to the nearest whole frame, so a quotient that lands just under a whole number in
    // floating point does not lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Fires the click stream of the child named "tapZone" directly, so no pointer position or
    // raycast takes part.
    static void TapZone(AbstractWindow& window)
    {
        Utils::GetChildComponentByName<engine::Button>(window.GetGameObject(), "tapZone")->OnClick().OnNext(engine::Unit{});
    }
};

TEST_F(DialogWindowTutorTest, OnlyThePositionsXIsComparedWithTheLayoutMarker)
{
    struct Case {
        engine::Vector2 persPos;
        bool movesPers;
    };
    // Rows one and two carry the marker in x and leave the figure alone, even with a usable y of
    // 200. Row three carries it in y only, so the figure really moves to (120, -9999).
    const Case cases[] = {
        {{DialogWindowTutor::DEFAULT_POS, DialogWindowTutor::DEFAULT_POS}, false},
        {{DialogWindowTutor::DEFAULT_POS, 200}, false},
        {{120, DialogWindowTutor::DEFAULT_POS}, true},
        {{120, 200}, true},
    };
    for (const Case& c : cases) {
        DialogWindowTutor::TutorParams parameters;
        parameters.DialogText = "hello";
        parameters.PersPos = c.persPos;
        parameters.DialogPos = {-30, 40};
        DialogWindowTutor::Of(parameters);
        auto* window = Windows->GetOpenWindow<DialogWindowTutor>();
        ASSERT_NE(window, nullptr);
        const engine::Vector3 pers = window->Pers->LocalPosition();
        if (c.movesPers) {
            EXPECT_EQ(pers.x, c.persPos.x);
            EXPECT_EQ(pers.y, c.persPos.y) << "a y of -9999 is taken as it is when x is not the marker";
        } else {
            EXPECT_NE(pers.x, c.persPos.x) << "the layout's position stays for x = -9999";
        }
        // The speech text has a position of its own, which is applied in all four cases, whether
        // the figure moves or not.
        EXPECT_EQ(window->DialogText->GetGameObject().GetTransform().LocalPosition().x, -30);
        EXPECT_EQ(window->DialogText->GetText(), "hello");
        // The window is closed and given 30 frames before the next case, so that GetOpenWindow
        // there finds the new window and not this one.
        window->Close();
        Frames(30);
    }
}

TEST_F(DialogWindowTutorTest, ThePromptPulsesUnlessHiddenAndATapResolvesTheClosePromise)
{
    for (const bool showClickText : {true, false}) {
        DialogWindowTutor::TutorParams parameters;
        parameters.ShowClickText = showClickText;
        parameters.ShowPers = false;
        const engine::Promise<void> closed = DialogWindowTutor::Of(parameters);
        auto* window = Windows->GetOpenWindow<DialogWindowTutor>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ClickText->GetGameObject().ActiveSelf(), showClickText);
        // The pulse runs only while there is a prompt to pulse.
        EXPECT_EQ(window->Tween.IsActive(), showClickText);
        EXPECT_FALSE(window->Pers->GetGameObject().ActiveSelf());
        // The label gets its text even when it is hidden.
        EXPECT_EQ(window->ClickText->GetText(), Game::Localize("tutor_tap_to_continue"));
        TapZone(*window);
        // No frame runs between the tap and this check: the promise settles and the pulse stops
        // inside the tap itself.
        EXPECT_FALSE(closed.IsPending());
        EXPECT_FALSE(window->Tween.IsActive());
        Frames(30);
    }
}

TEST_F(DialogWindowTutorTest, TheSpeechTextIsTintedOverTwoSeconds)
{
    DialogWindowTutor::TutorParams parameters;
    DialogWindowTutor::Of(parameters);
    auto* window = Windows->GetOpenWindow<DialogWindowTutor>();
    ASSERT_NE(window, nullptr);
    const engine::Color start = window->DialogText->GetColor();
    // Halfway through the two seconds the colour must have left its start without having reached
    // the tint, which rules out a jump at either end.
    Seconds(1.0f);
    EXPECT_NE(window->DialogText->GetColor(), TutorWindowParts::TEXT_TINT);
    EXPECT_NE(window->DialogText->GetColor(), start);
    // 1.0 + 1.1 = 2.1 s in all, just past the end of the tint.
    Seconds(1.1f);
    EXPECT_EQ(window->DialogText->GetColor(), TutorWindowParts::TEXT_TINT);
    window->Close();
}

TEST_F(DialogWindowTutorTest, ABubbleClosedWithinOneAndAHalfSecondsNeverShowsItsPrompt)
{
    const engine::Promise<void> closed = BubbleWindowTutor::Of("thinking");
    auto* window = Windows->GetOpenWindow<BubbleWindowTutor>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Text->GetText(), "thinking");
    EXPECT_FALSE(window->tapToContinue->GetGameObject().ActiveSelf());
    Seconds(1.0f);
    window->Back();
    EXPECT_FALSE(closed.IsPending());
    // A handle rather than a raw pointer, because the window may be destroyed during the next
    // second and the check below must be able to see that.
    const engine::Handle<engine::RectTransform> prompt = window->tapToContinue;
    // Ends at 2.0 s after opening, beyond the 1.5 s at which an open bubble would show its prompt.
    Seconds(1.0f);
    EXPECT_TRUE(!prompt || !prompt->GetGameObject().ActiveSelf()) << "a closed bubble's prompt never shows";
}

TEST_F(DialogWindowTutorTest, ABubblesPromptShowsAfterOneAndAHalfSecondsAndPulses)
{
    BubbleWindowTutor::Of(false, "thinking");
    auto* window = Windows->GetOpenWindow<BubbleWindowTutor>();
    ASSERT_NE(window, nullptr);
    // The two waits close in on the delay from both sides: 1.4 s is still too early, 1.4 + 0.2 =
    // 1.6 s is late enough.
    Seconds(1.4f);
    EXPECT_FALSE(window->tapToContinue->GetGameObject().ActiveSelf());
    Seconds(0.2f);
    EXPECT_TRUE(window->tapToContinue->GetGameObject().ActiveSelf());
    const auto* label = Utils::GetChildComponentByName<engine::Text>(window->tapToContinue->GetGameObject(), "label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), Game::Localize("tutor_tap_to_continue")) << "the prompt says what to do";
    EXPECT_TRUE(window->fade.IsActive());
    EXPECT_TRUE(window->scale.IsActive());
    Seconds(0.5f);
    EXPECT_GT(window->tapToContinue->LocalScale().x, 1.0f) << "on its way towards 1.1";
    // The tap must stop both tweens at once, as they work on the prompt of a window that is going
    // away.
    TapZone(*window);
    EXPECT_FALSE(window->fade.IsActive());
    EXPECT_FALSE(window->scale.IsActive());
}

TEST_F(DialogWindowTutorTest, AnOfferKeyWithoutAPictureShowsItsTextAndAStandIn)
{
    OfferUniversalTutor::Of("piggy_help");
    auto* window = Windows->GetOpenWindow<OfferUniversalTutor>();
    ASSERT_NE(window, nullptr);
    Frames(5);
    ASSERT_NE(window->image.Get(), nullptr);
    EXPECT_EQ(window->desc->GetText(), Game::Localize("piggy_help"));
    const std::optional<engine::Sprite> shown = window->image->GetSprite();
    EXPECT_GT(window->image->GetColor().a, 0.0f) << "no picture: the stand-in is shown";
    // The optional is tested first, so an image without a sprite fails the check instead of being
    // dereferenced.
    EXPECT_TRUE(shown && engine::SpriteStandIn::FromPath(shown->PicturePath)) << "no picture: the stand-in is shown";
    window->Close();
}

} // namespace
