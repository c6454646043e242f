// The letterbox: bars in and out in 0.4 s, one instance whose skip action a
// second turn-on replaces, the lock of its appear against skipping and closing.

#include "game/GameStartFixture.h"

#include "UI/Screens/LetterboxScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
namespace {

// Runs the letterbox inside a started game and judges its timing by stepping frames. The tests go
// through the static TurnOn, TurnOff and Instance calls, and hold the returned promises to tell a
// running animation from a finished one. The 40 frames in the constructor pass before a test body
// turns anything on.
class LetterboxScreenTest : public GameStartFixture {
protected:
    LetterboxScreenTest()
    {
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    // The letterbox lives behind a static instance, so it is turned off here, without animation
    // because this destructor steps no frames to play one.
    ~LetterboxScreenTest() override { LetterboxScreen::TurnOff(false); }
    // Frames covering that many seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    // Counts by type in the controller's list, so a second letterbox that Instance() does not
    // point to would still be found.
    int Letterboxes() const
    {
        int count = 0;
        for (AbstractWindow* window : Windows->OpenWindows()) {
            count += dynamic_cast<LetterboxScreen*>(window) != nullptr ? 1 : 0;
        }
        return count;
    }
    // 0 is a bar fully out and 1 fully in. It dereferences Instance(), so a letterbox must be on.
    static float BarScale() { return LetterboxScreen::Instance()->topPartInner->LocalScale().y; }
};

TEST_F(LetterboxScreenTest, TheBarsComeInLockingSkipAndCloseThenTheSkipActionRuns)
{
    int skipped = 0;
    const engine::Promise<void> on = LetterboxScreen::TurnOn([&] { ++skipped; }, true);
    ASSERT_TRUE(LetterboxScreen::IsOn());
    LetterboxScreen& screen = *LetterboxScreen::Instance();
    Seconds(0.2f);
    EXPECT_TRUE(on.IsPending());
    EXPECT_FALSE(screen.CanClose.Value());
    EXPECT_GT(BarScale(), 0.0f);
    EXPECT_LT(BarScale(), 1.0f);
    screen.btnSkip->OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(skipped, 0) << "no skip while the bars come in";

    // 0.45 s in all: past the bars' 0.4 s but short of the text's 0.52 s, so only the promise is
    // still open.
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f);
    EXPECT_TRUE(on.IsPending()) << "the skip text fades in until 0.52 s";
    Seconds(0.15f);
    EXPECT_TRUE(on.IsResolved());
    EXPECT_FLOAT_EQ(screen.skipPart->Alpha(), 1.0f);
    EXPECT_TRUE(screen.btnSkip->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.HideHudAll());
    screen.btnSkip->OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(LetterboxScreen::IsOn()) << "the scene turns it off, not the skip";
}

TEST_F(LetterboxScreenTest, TurningOnWhileOpenKeepsOneLetterboxAndReplacesTheSkipAction)
{
    LetterboxScreen::TurnOn([] {}, false);
    LetterboxScreen& screen = *LetterboxScreen::Instance();
    EXPECT_TRUE(screen.btnSkip->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.CanCloseByBackButton);

    // A null action hides the button and its part and also takes away the back key.
    const engine::Promise<void> again = LetterboxScreen::TurnOn(nullptr, true);
    EXPECT_TRUE(again.IsResolved()) << "no animation for a letterbox already open";
    EXPECT_EQ(LetterboxScreen::Instance(), &screen);
    EXPECT_EQ(Letterboxes(), 1);
    EXPECT_FALSE(screen.btnSkip->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.skipPart->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.CanCloseByBackButton);
}

TEST_F(LetterboxScreenTest, TurningOffDuringTheAppearWaitsWithoutAnimationAndCompletesItWithAnimation)
{
    const engine::Promise<void> on = LetterboxScreen::TurnOn([] {}, true);
    Seconds(0.1f);
    // The promise resolves although the window stays, so a resolved turn-off without animation
    // does not prove it closed.
    EXPECT_TRUE(LetterboxScreen::TurnOff(false).IsResolved());
    EXPECT_TRUE(LetterboxScreen::IsOn()) << "closing is locked while the bars come in";
    EXPECT_TRUE(on.IsPending());

    const engine::Promise<void> off = LetterboxScreen::TurnOff(true);
    EXPECT_TRUE(on.IsResolved()) << "the appear completes at once";
    EXPECT_FLOAT_EQ(BarScale(), 1.0f);
    Seconds(0.2f);
    EXPECT_TRUE(off.IsPending());
    EXPECT_LT(BarScale(), 1.0f);
    Seconds(0.25f);
    EXPECT_TRUE(off.IsResolved());
    EXPECT_FALSE(LetterboxScreen::IsOn());
    // IsOn() is already false; the controller's own list is read two frames later.
    Frames(2);
    EXPECT_EQ(Letterboxes(), 0);
}

} // namespace
