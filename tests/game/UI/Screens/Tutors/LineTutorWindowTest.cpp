// The line window: one window along a chain of lines, the close guard after
// each redraw, the corner panels, the backdrop and the two-second prompt.

#include "game/GameStartFixture.h"

#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Align = LineTutorClip::TutorAlign;

// Drives the line window through its static openers, one for each corner, and reads the result
// from the four corner clips. An opener called while a line window is up redraws that window, so a
// test can hold one window pointer across several lines. A line ends by a tap on its clip or by
// Back, which runs the line's callback, and the window closes only if that callback shows no
// further line. Timing is measured in frames, from the moment a line is drawn.
class LineTutorWindowTest : public GameStartFixture {
protected:
    LineTutorWindowTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Scans the clips for the one with this alignment, skipping empty handles, and gives null when
    // there is none.
    static LineTutorClip* Clip(LineTutorWindow& window, Align align)
    {
        for (const auto& clip : window.Clips) {
            if (clip && clip->CurrentAlign() == align) {
                return clip.Get();
            }
        }
        return nullptr;
    }
    // The player's tap on the panel that shows the line.
    static void Tap(LineTutorWindow& window, Align align)
    {
        Clip(window, align)->GetGameObject().GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    }
    // Asks for activity in the whole hierarchy, so a component under a hidden panel counts as not
    // shown even if its own object is active. Null counts as not shown too.
    static bool Shown(const engine::Component* component)
    {
        return component != nullptr && component->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(LineTutorWindowTest, AChainOfLinesRedrawsOneWindowAndEachLineIgnoresTapsForHalfASecond)
{
    std::vector<std::string> ended;
    // The second line is opened from inside the first one's callback, which is the moment the
    // window has to decide between closing and redrawing.
    LineTutorWindow* window = LineTutorWindow::OfTopLeft("head_fox", "one", false, false, [&] {
        ended.push_back("one");
        LineTutorWindow::OfBottomRight("head_owl", "two", false, false, [&] { ended.push_back("two"); });
    });
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Clips.size(), 4u);
    // Taken during the first line and checked after both, to prove that a redraw does not settle
    // it.
    const engine::Promise<void> closed = window->ClosePromise();
    EXPECT_TRUE(Shown(Clip(*window, Align::TopLeft)));
    EXPECT_FALSE(Shown(Clip(*window, Align::BottomRight)));
    EXPECT_EQ(Clip(*window, Align::TopLeft)->Text->GetText(), "one");

    Seconds(0.4f);
    Tap(*window, Align::TopLeft);
    EXPECT_TRUE(ended.empty()) << "a tap within 0.5 s of the line is ignored";

    // 0.4 + 0.14 = 0.54 s since the line was drawn, just past the half second, so the same tap now
    // counts.
    Seconds(0.14f);
    Tap(*window, Align::TopLeft);
    EXPECT_EQ(ended, (std::vector<std::string>{"one"}));
    EXPECT_EQ(Windows->GetOpenWindow<LineTutorWindow>(), window) << "the next line redrew the same window";
    EXPECT_TRUE(closed.IsPending());
    EXPECT_FALSE(Shown(Clip(*window, Align::TopLeft)));
    EXPECT_TRUE(Shown(Clip(*window, Align::BottomRight)));
    EXPECT_EQ(Clip(*window, Align::BottomRight)->Text->GetText(), "two");

    // This tap comes with no frame since the redraw. The guard starts again with each line, so the
    // 0.54 s already waited do not help the second one.
    Tap(*window, Align::BottomRight);
    EXPECT_EQ(ended.size(), 1u) << "a quick double tap cannot also end the next line";

    Seconds(0.54f);
    // Back ends a line in the same way as a tap, callback included.
    window->Back();
    EXPECT_EQ(ended, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(closed.IsPending()) << "a callback that shows nothing lets the window close";
}

TEST_F(LineTutorWindowTest, OfOverALineWindowThatCannotCloseAnswersNoneAndKeepsItsLine)
{
    LineTutorWindow* window = LineTutorWindow::OfTopRight("head_fox", "kept");
    ASSERT_NE(window, nullptr);
    // Set by hand to hold the window in the state in which it refuses a new line.
    window->CanClose.SetValue(false);

    EXPECT_EQ(LineTutorWindow::OfBottomLeft("head_owl", "refused"), nullptr);
    EXPECT_EQ(Clip(*window, Align::TopRight)->Text->GetText(), "kept");
    EXPECT_FALSE(Shown(Clip(*window, Align::BottomLeft)));
    // The refused line must not open a second window beside the first either.
    EXPECT_EQ(Windows->OpenedWindowsCount(), 1);
    window->CanClose.SetValue(true);
}

TEST_F(LineTutorWindowTest, TheBackdropFollowsEachLineAndItsAlphaKeepsItsColour)
{
    LineTutorWindow* window = LineTutorWindow::OfTopLeft("head_fox", "dark", true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(window->BlockTanner.Get()));
    EXPECT_TRUE(window->BlockCloser->ActiveSelf());
    // Only the alpha is given, so the black of the backdrop has to come through unchanged: (0, 0,
    // 0, 0.5).
    window->SetBackAlpha(0.5f);
    EXPECT_EQ(window->BlockTanner->GetColor(), (engine::Color{0, 0, 0, 0.5f}));

    // The same corner is redrawn without a backdrop. Both the tint and the object that blocks the
    // touches must go, or the light line would still cover the game.
    LineTutorWindow::OfTopLeft("head_fox", "light", false);
    EXPECT_FALSE(Shown(window->BlockTanner.Get()));
    EXPECT_FALSE(window->BlockCloser->ActiveSelf());
}

TEST_F(LineTutorWindowTest, ThePromptShowsAfterTwoSecondsOfBlockerAndOutlivesALineWithoutIt)
{
    LineTutorWindow* window = LineTutorWindow::OfBottomLeft("head_fox", "first", false, true);
    ASSERT_NE(window, nullptr);
    LineTutorClip* clip = Clip(*window, Align::BottomLeft);
    EXPECT_TRUE(clip->CloseBlocker->ActiveSelf());
    EXPECT_FALSE(Shown(clip->TapToContinue.Get()));
    EXPECT_EQ(clip->TapToContinue->GetText(), Game::Localize("tutor_tap_to_continue"));

    // The second line comes 1.0 s into the first one's wait, and the checks follow at 1.0 + 1.1 =
    // 2.1 s. The two seconds therefore count from the first line, and a redraw neither cancels nor
    // restarts them.
    Seconds(1.0f);
    LineTutorWindow::OfBottomLeft("head_fox", "second", false, false);
    Seconds(1.1f);
    EXPECT_FALSE(clip->CloseBlocker->ActiveSelf());
    EXPECT_TRUE(Shown(clip->TapToContinue.Get())) << "the first line's prompt still shows during the second";
    EXPECT_EQ(clip->Text->GetText(), "second");
}

} // namespace
