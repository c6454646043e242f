// The idle clock on the home farm: a hand after more than fifteen idle seconds
// on the first candidate, the camera brought to it, the player's level that
// ends the farm help, a drag or a return to the app that restarts the idle
// period and a zoom by code that does not, the order of the candidates, and a
// quit while the hand shows.

#include "game/IsoEngine/FakePointerInput.h"
#include "game/Map/MapSceneFixture.h"

#include "Core/Controllers/IdleController.h"
#include "GameReloader.h"
#include "IsoEngine/IsoViewPort.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorHand.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/TweenRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int IDLE_SHELL = 5;
constexpr int FRAMES_PER_SECOND = 50;

class IdleControllerTest : public test::MapSceneFixture {
protected:
    // The farm holds a single object with id 1, the one Shown(1) returns in the tests. The load is
    // checked with EXPECT because the ASSERT macros return from the function and cannot be used in
    // a constructor.
    IdleControllerTest()
    {
        SetFarm(R"({"map":[[1,170,20,66,0]]})");
        // Two shells pay for the shells' removal, so the farm has a removable to point at.
        Game::User->Items->Set(*Game::Static->Items->Get(IDLE_SHELL), 1, 2);
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    // Runs before the base fixture tears the scene down, so a hand still showing is closed while
    // its target exists.
    ~IdleControllerTest() override { Idle.Free(); }

    // Turns seconds into whole frames, dropping a fraction: 15.5 seconds are 775 frames and 16.5
    // seconds are 825.
    void IdleSeconds(float seconds) { Frames(static_cast<int>(seconds * FRAMES_PER_SECOND)); }
    // Tells whether the exact line was logged at any time since the test began. It cannot tell a
    // second hint from the first, so a test that needs that counts the lines itself.
    bool Logged(const std::string& line) const
    {
        const std::vector<std::string> lines = Log.Texts(engine::LogLevel::Debug);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Swaps in a fresh level that carries nothing but its id, which is enough for the level checks
    // of the idle help.
    static void SetLevel(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->Id = id;
        Game::User->Level = level;
    }

    LogRecord Log;
    IdleController Idle;
};

TEST_F(IdleControllerTest, AHandComesOnTheSixteenthIdleSecondAndTheCameraGoesToIt)
{
    Idle.OnLoad();
    EXPECT_TRUE(Idle.IsTimerRunning());
    EXPECT_TRUE(Logged("[IdleController] StartTimer"));

    // 775 frames stop short of the sixteenth second; the 50 frames after them reach 16.5 seconds
    // and cross it.
    IdleSeconds(15.5f);
    EXPECT_FALSE(Logged("[IdleController] OnFarmIdle")) << "fifteen seconds are not yet more than fifteen";
    IdleSeconds(1.0f);
    EXPECT_TRUE(Logged("[IdleController] OnFarmIdle"));
    EXPECT_TRUE(Logged("[IdleController] RemoveMapObject"));
    // Twenty frames are 0.4 seconds, time for the hand to appear after the hint has been logged.
    Frames(20);
    TutorHand* hand = Idle.CurrentHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Interval(), IdleController::HAND_TIMER);
    EXPECT_TRUE(Home().ViewPort->IsSignOfCamera(Shown(1).Position())) << "the camera moved to the removable";
    EXPECT_NE(Shown(1).GetGameObject().Find("RemoveMapObject"), nullptr);
}

TEST_F(IdleControllerTest, TheHandClosesItselfAfterItsTimerAndTheNextPeriodShowsAnother)
{
    Idle.OnLoad();
    IdleSeconds(16.5f);
    Frames(20);
    ASSERT_NE(Idle.CurrentHand(), nullptr);

    IdleSeconds(IdleController::HAND_TIMER + 0.5f);
    EXPECT_EQ(Idle.CurrentHand(), nullptr) << "gone after its timer";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    // Without the hand's own timer the waits up to here add up to 28.9 seconds, and the second
    // hint is due at 32. The timer has to fill the gap, so a change to HAND_TIMER may call for
    // another wait here.
    IdleSeconds(11.5f); // the next period ends 16 s after the first hint
    Frames(20);
    EXPECT_NE(Idle.CurrentHand(), nullptr) << "the next period shows a farm hand again";
    EXPECT_LE(TutorHand::CurrentOppenedHands(), 1) << "never two hands at once";
}

// Checks both sides of the limit: at level 7 the idle period ends in the window queue and no hand
// is made, while at level 6 the farm help is still on.
TEST_F(IdleControllerTest, FromLevelSevenTheFarmGetsOnlyTheWindowQueue)
{
    SetLevel(7);
    EXPECT_FALSE(IdleController::NeedFarmIdleHelp());
    EXPECT_TRUE(IdleController::NeedFarmIdleWindow());
    Idle.OnLoad();
    IdleSeconds(16.5f);
    EXPECT_FALSE(Logged("[IdleController] OnFarmIdle"));
    EXPECT_TRUE(Logged("[IdleController] OnWindowQueueIdle"));
    EXPECT_EQ(Idle.CurrentHand(), nullptr);

    SetLevel(6);
    EXPECT_TRUE(IdleController::NeedFarmIdleHelp());
}

TEST_F(IdleControllerTest, ADragRestartsTheIdlePeriodAndAZoomByCodeDoesNot)
{
    FakePointerInput input;
    IsoViewPort& view = *Home().ViewPort;
    view.SetInput(input);
    Idle.OnLoad();

    // 10 seconds before the zoom and 6.5 after it make 16.5, which reaches the hint only if the
    // zoom left the period running.
    IdleSeconds(10.0f);
    view.SetCameraSize(4.0f, true);
    IdleSeconds(6.5f);
    EXPECT_TRUE(Logged("[IdleController] OnFarmIdle")) << "a zoom by code is no activity";

    // The second period is about 10.5 seconds old when the drag begins. Had the drag not restarted
    // it, the 10 seconds waited afterwards would take it past 20 and a hint would show in the
    // count.
    IdleSeconds(10.0f);
    input.OneTouch(TouchPhase::Began, {400.0f, 300.0f});
    Frame();
    // The touch moves 60 units in three steps, one per frame, and the check below makes sure that
    // the view took it for a drag.
    for (const float x : {420.0f, 440.0f, 460.0f}) {
        input.OneTouch(TouchPhase::Moved, {x, 300.0f});
        Frame();
    }
    ASSERT_TRUE(view.IsDrag());
    // Lifts the finger, so that the drag ends and the new idle period can run undisturbed.
    input.Touches.clear();
    Frame();
    // Counts hints of both kinds, because an idle period may end in the farm help or in the window
    // queue and either one shows that the clock ran out.
    const auto idleHints = [this] {
        const std::vector<std::string> lines = Log.Texts(engine::LogLevel::Debug);
        return std::count(lines.begin(), lines.end(), std::string("[IdleController] OnFarmIdle"))
            + std::count(lines.begin(), lines.end(), std::string("[IdleController] OnWindowQueueIdle"));
    };
    const auto before = idleHints();
    IdleSeconds(10.0f);
    EXPECT_EQ(idleHints(), before) << "the drag started the period again";
    IdleSeconds(6.5f);
    EXPECT_EQ(idleHints(), before + 1);
}

TEST_F(IdleControllerTest, LeavingTheAppMidPeriodStopsTheClockAndComingBackStartsTheWholePeriodAgain)
{
    GameReloader& reloader = Game::Create().GetGameObject().AddComponent<GameReloader>();
    Idle.OnLoad();
    IdleSeconds(10.0f);
    // The focus events are raised by hand. Ten seconds before leaving and ten away would together
    // be past the limit, so the missing hint shows that the clock stood still.
    reloader.ApplicationUnFocus.Invoke();
    EXPECT_FALSE(Idle.IsTimerRunning());
    IdleSeconds(10.0f);
    EXPECT_FALSE(Logged("[IdleController] OnFarmIdle")) << "no clock while away";

    reloader.ApplicationFocus.Invoke();
    EXPECT_TRUE(Idle.IsTimerRunning());
    // Ten seconds from before and ten from now would also pass the limit; the hint must wait for
    // the 6.5 seconds more that complete a period of its own.
    IdleSeconds(10.0f);
    EXPECT_FALSE(Logged("[IdleController] OnFarmIdle")) << "the ten seconds before leaving do not count";
    IdleSeconds(6.5f);
    EXPECT_TRUE(Logged("[IdleController] OnFarmIdle"));
}

TEST_F(IdleControllerTest, CarRewardsComeBeforeTheRemovableAndAMissingCarStandShowsNothing)
{
    // A waiting reward takes the turn even though no hand can be shown for it: the search does not
    // fall through to the removable in that period.
    auto car = std::make_shared<UserCarOrders>();
    car->CurrentReward.SetValue({ItemCount(IDLE_SHELL, 1)});
    Game::User->CarOrders = car;
    Idle.OnLoad();
    IdleSeconds(16.5f);
    Frames(20);
    EXPECT_TRUE(Logged("[IdleController] Car"));
    EXPECT_FALSE(Logged("[IdleController] RemoveMapObject"));
    EXPECT_EQ(Idle.CurrentHand(), nullptr) << "the farm has no car stand";

    car->CurrentReward.SetValue({});
    // After the reward is gone, 32 seconds are two periods long, so at least one full search runs
    // without it wherever the current period stands.
    IdleSeconds(16.0f * 2);
    Frames(20);
    EXPECT_TRUE(Logged("[IdleController] RemoveMapObject"));
}

TEST_F(IdleControllerTest, FreeStopsTheClockAndClosesTheHand)
{
    Idle.OnLoad();
    IdleSeconds(16.5f);
    Frames(20);
    TutorHand* hand = Idle.CurrentHand();
    ASSERT_NE(hand, nullptr);
    Idle.Free();
    EXPECT_FALSE(Idle.IsTimerRunning());
    EXPECT_TRUE(Logged("[IdleController] StopTimer"));
    EXPECT_TRUE(hand->IsClosing());
    // Twenty seconds are longer than a whole period, so a clock still running would have brought a
    // new hand.
    IdleSeconds(20.0f);
    EXPECT_EQ(Idle.CurrentHand(), nullptr);
}

// Where the hand is in its life when the player quits.
enum class HandMoment { FadingIn, Tapping, FadingOut };

// Runs one test body for three moments of the hand's life. The steps build on each other: fading
// in is the first state, tapping follows once the show time is over, and fading out is a close
// after that.
class IdleControllerQuitTest : public IdleControllerTest, public testing::WithParamInterface<HandMoment> {};

// The end of a run stops the tweens and then lets go of the controller, which
// closes its hand, and of the scenes: closing the hand then starts no fade that
// would outlive the application.
TEST_P(IdleControllerQuitTest, AQuitWhileTheHandShowsStartsNothingAndEndsCleanly)
{
    Idle.OnLoad();
    IdleSeconds(16.5f);
    // Goes frame by frame instead of waiting a fixed time, so the hand is caught as soon as it
    // exists and is still fading in. The limit of 100 frames, two seconds, keeps a missing hand
    // from looping forever.
    for (int frame = 0; frame < 100 && Idle.CurrentHand() == nullptr; ++frame) {
        Frame();
    }
    TutorHand* hand = Idle.CurrentHand();
    ASSERT_NE(hand, nullptr);
    Frame();
    // The fading-out case passes through here too, so its hand is fully shown before it is closed.
    if (GetParam() != HandMoment::FadingIn) {
        IdleSeconds(TutorHand::SHOW_TIME + 0.2f);
        ASSERT_TRUE(hand->IsActive()) << "tapping";
    }
    if (GetParam() == HandMoment::FadingOut) {
        hand->Close();
        Frame();
    }
    // Without a running tween at this point the zero counts below would prove nothing.
    ASSERT_GT(_application.Tweens().Count(), 0u) << "the hand is animating";

    _application.Tweens().Stop();
    EXPECT_EQ(_application.Tweens().Count(), 0u);
    // In the fading-out case the hand is already closing here, so Free has to cope with that as
    // well.
    EXPECT_NO_THROW(Idle.Free());
    EXPECT_TRUE(hand->IsClosing());
    EXPECT_EQ(_application.Tweens().Count(), 0u) << "closing the hand started no fade";
}

// The last argument names each run after its moment; GoogleTest wants such names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(HandMoments, IdleControllerQuitTest,
    testing::Values(HandMoment::FadingIn, HandMoment::Tapping, HandMoment::FadingOut),
    [](const testing::TestParamInfo<HandMoment>& info) {
        switch (info.param) {
        case HandMoment::FadingIn: return "FadingIn";
        case HandMoment::Tapping: return "Tapping";
        case HandMoment::FadingOut: return "FadingOut";
        }
        // Reached only by a value outside the three enumerators.
        return "Unknown";
    });

} // namespace
