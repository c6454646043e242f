// A submarine run played headless in its least layout: aiming, the throw,
// pushes, the surface, patterns ahead, collecting, the crash, pause and exit.

#include "SubmarineRunHost.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineExitGameWindow.h"
#include "User/MiniGames/UserMiniGameData.h"

#include <cmath>

namespace {

using submarinetest::SubmarineRunHost;

// Drives a submarine run through its controller and reads back states, positions, speeds,
// counters, windows and sent results. The tests lead the run by hand: Init builds it, Launch
// throws it, Steps moves it on and Tick lets time pass, so the order of these calls decides which
// state a check meets. StartPlay brings a run to free play with the half passed, and PushSteps
// uses up a push while counting it. Vertical speed is negative on the way up, while the
// container's height grows towards the surface.
class SubmarineGameControllerTest : public SubmarineRunHost {
protected:
    // A low throw played out into free play.
    void StartPlay()
    {
        Init();
        Launch(10, 0.7);
        int steps = 0;
        // The limit of 200 steps turns a run that never reaches free play into a failed check
        // below instead of an endless loop.
        while (!Controller->IsGamePlay() && steps++ < 200) {
            Steps(1);
        }
        // A fatal assertion in a helper leaves only the helper: the calling test is marked failed
        // but goes on with its next line.
        ASSERT_TRUE(Controller->IsGamePlay());
        ASSERT_TRUE(Controller->HalfPassed());
    }

    // Steps until the push runs out, counted.
    int PushSteps()
    {
        // Counting spends the push, so a second call straight after returns 0. A result of 100
        // means that the push had not run out within the limit.
        int steps = 0;
        while (Controller->BonusTapVelocity() > 0 && steps < 100) {
            Steps(1);
            ++steps;
        }
        return steps;
    }
};

TEST_F(SubmarineGameControllerTest, TheDragAimsTheCatapultUpwardsByItsAngleBelowTheHorizontal)
{
    Init();
    struct Case {
        const char* Name;
        double Below;
        float Aim;
    };
    // The tilt follows the drag between 0 and 50 degrees: 30 is kept, -20 is raised to 0 and 60 is
    // cut to 50.
    const Case cases[] = {
        {"straight left", 0, 0},
        {"left and upwards", -20, 0},
        {"30 below", 30, 30},
        {"60 below", 60, 50},
    };
    for (const Case& c : cases) {
        Aim(c.Below, 1);
        EXPECT_NEAR(Catapult->TopObject()->LocalRotation(), c.Aim, 1e-3) << c.Name;
        EXPECT_NEAR(Figure->AngleDegrees(), c.Aim, 1e-3) << c.Name << ": the submarine tilts with it";
    }
    // This drag is built by hand because it goes to the right of its start, from x 1000 to x 1100.
    // The 50 expected after it is what the last row above left behind, so a new last row would
    // change that number too.
    engine::PointerEventData start;
    start.Position = {1000, 500};
    Controller->OnBeginDrag(start);
    engine::PointerEventData right = start;
    right.Position = {1100, 400};
    Controller->OnDrag(right);
    EXPECT_NEAR(Catapult->TopObject()->LocalRotation(), 50, 1e-3) << "a drag to the right changes nothing";
}

TEST_F(SubmarineGameControllerTest, AReleaseLaunchesFromADrawOfSixTenthsAndBringsThePistonBackBelow)
{
    Init();
    // The draws 0.61 and 0.59 lie just on either side of the limit, so the aim line must react to
    // the draw alone, the angle being the same.
    Aim(30, 0.61);
    EXPECT_TRUE(Catapult->IsDotTraceShown()) << "the aim line shows above six tenths";
    Aim(30, 0.59);
    EXPECT_FALSE(Catapult->IsDotTraceShown());
    Release();
    // After too weak a draw the run waits for the catapult again. The draw goes back to 0 but the
    // angle of 30 is kept, so the next aim starts from a tilted catapult.
    EXPECT_TRUE(Controller->IsNeedLaunch());
    EXPECT_EQ(Catapult->_piston->SizeDelta().x, 192);
    EXPECT_EQ(Catapult->PistonRatio, 0);
    EXPECT_NEAR(Catapult->TopObject()->LocalRotation(), 30, 1e-3) << "the tilt stays";

    // The two limits differ at exactly 0.6: the aim line needs more than that, while the throw
    // already accepts it.
    Aim(30, 0.6);
    EXPECT_FALSE(Catapult->IsDotTraceShown()) << "hidden at exactly six tenths";
    Release();
    EXPECT_TRUE(Controller->IsPreLaunching());
    // The release only enters the state before the launch. Time has to pass before the submarine
    // is thrown and the tap button appears.
    Tick(0.06f);
    EXPECT_TRUE(Controller->IsLaunching());
    EXPECT_TRUE(Window->IsTapButtonShown());
    EXPECT_NEAR(Controller->CurScrollSpeed(), Config->CatapultStrength * 0.6, 1e-3);
    // The full draw asked for here must be ignored: the ratio stays at the 0.6 of the throw, which
    // also set the scroll speed.
    Aim(30, 1);
    EXPECT_NEAR(Catapult->PistonRatio, 0.6, 1e-3) << "no aiming once thrown";
}

TEST_F(SubmarineGameControllerTest, TheArcMovesTheSubmarineAlongItsCurveAndPassesTheHalfAtTheApex)
{
    Init();
    int halves = 0;
    Controller->SetOnHalfCallback([&halves] { ++halves; });
    Launch(10, 0.7);
    // nearbyint rounds halves to even in the default rounding mode, so a flight time of 25 gives
    // 12 and one of 27 gives 14. The step counts below hang on this exact n.
    const int n = static_cast<int>(std::nearbyint(Controller->t() * 0.5));
    ASSERT_GT(n, 5);
    // A contact with the surface would cut the arc short and spoil the step counts, so the arc's
    // height must leave a margin of 100.
    ASSERT_LT(Controller->h(), TOP_Y - START_Y - 100) << "the arc stays below the surface";
    // The list holds n steps up to the apex and 15 of plateau. With n = 12 that is 27 entries: the
    // half passes on step 12, step 27 is still launching and step 28 is free play.
    ASSERT_EQ(Controller->LaunchVelocityDelta().size(), static_cast<std::size_t>(n + 15));
    const float startY = PlayerContainer->GetTransform().LocalPosition().y;
    Controller->OnTap();
    EXPECT_EQ(Controller->TapCount(), 0) << "refused before the half";
    Steps(n - 1);
    EXPECT_FALSE(Controller->HalfPassed());
    // getYByTime counts the other way from the container's height, hence the minus. The comparison
    // is made one step before the apex, while the half is still ahead.
    EXPECT_NEAR(PlayerContainer->GetTransform().LocalPosition().y - startY, -Controller->getYByTime(n - 1), 0.05);
    Steps(1);
    EXPECT_TRUE(Controller->HalfPassed());
    EXPECT_EQ(halves, 1);
    Steps(15);
    EXPECT_TRUE(Controller->IsLaunching()) << "the plateau keeps the arc's speed";
    Steps(1);
    EXPECT_TRUE(Controller->IsGamePlay());
    EXPECT_EQ(halves, 1);
}

// A flat throw has no apex: taps must not wait for a surface contact a
// sinking submarine never makes.
TEST_F(SubmarineGameControllerTest, AFlatThrowAllowsTapsAtOnce)
{
    Init();
    int halves = 0;
    // The callback has to be set before the throw, because a flat one reports its half before
    // Launch returns.
    Controller->SetOnHalfCallback([&halves] { ++halves; });
    Launch(0, 1);
    EXPECT_TRUE(Controller->IsLaunching());
    EXPECT_TRUE(Controller->HalfPassed());
    EXPECT_EQ(halves, 1);
    Controller->OnTap();
    EXPECT_EQ(Controller->TapCount(), 1);
}

TEST_F(SubmarineGameControllerTest, APushLastsAsManyStepsAsItsStrengthRoundedUpAndAGeyserPushesWithoutBattery)
{
    struct Case {
        const char* Name;
        float Strength;
        int Steps;
    };
    // A fraction costs a whole step more: 15 lasts 15 steps, 16.5 lasts 17.
    for (const Case& c : {Case{"plain screw", 15, 15}, Case{"upgraded screw", 16.5f, 17}}) {
        SCOPED_TRACE(c.Name);
        Config->TapStrength = c.Strength;
        // Only a controller without a Win() gets a run started. Once there is one, the next row
        // goes on in the same run with nothing but the strength changed.
        if (!Controller->Win()) {
            StartPlay();
        }
        // Nothing may be left of an earlier push, or its steps would be counted with those of the
        // tap below.
        ASSERT_EQ(PushSteps(), 0);
        const float before = Controller->PlayerVelocityY();
        Controller->OnTap();
        EXPECT_EQ(PushSteps(), c.Steps);
        EXPECT_LT(Controller->PlayerVelocityY(), before) << "pushed upwards";
    }
    // The battery is emptied through the controller so that the geyser's push can be told from a
    // tap's: with nothing left, the geyser still gives 20 steps and the tap none.
    while (Controller->CurBattery() > 0) {
        Controller->IncreaseDecreaseBattery(-1);
    }
    // Deep enough that the push cannot reach the surface, which would drop it.
    PlayerContainer->GetTransform().SetLocalPosition({PlayerContainer->GetTransform().LocalPosition().x, -250, 0});
    Controller->OnGeyserBubbleCollect();
    EXPECT_EQ(PushSteps(), 20);
    Controller->OnTap();
    EXPECT_EQ(PushSteps(), 0) << "an empty battery taps nothing";
}

TEST_F(SubmarineGameControllerTest, TapsAreRefusedBeforeTheHalfDuringAJumpAndOutsidePlay)
{
    Init();
    Controller->OnTap();
    EXPECT_EQ(Controller->TapCount(), 0) << "waiting for the catapult";
    Launch(30, 1);
    Controller->OnTap();
    EXPECT_EQ(Controller->TapCount(), 0) << "before the half";
    // Into the surface.
    PlayerContainer->GetTransform().SetLocalPosition({PlayerContainer->GetTransform().LocalPosition().x, TOP_Y - START_Y, 0});
    Steps(1);
    ASSERT_TRUE(Controller->IsJumpAnim());
    const int taps = Controller->TapCount();
    Controller->OnTap();
    EXPECT_EQ(Controller->TapCount(), taps) << "during a jump";
}

TEST_F(SubmarineGameControllerTest, ATopContactBrakesTheRiseAndEndsTheArc)
{
    StartPlay();
    // Starting 60 below the surface with three taps gives the submarine enough rise to touch it
    // within the 50 steps allowed.
    PlayerContainer->GetTransform().SetLocalPosition({PlayerContainer->GetTransform().LocalPosition().x, TOP_Y - START_Y - 60, 0});
    for (int i = 0; i < 3; ++i) {
        Controller->OnTap();
    }
    int steps = 0;
    while (!Controller->IsJumpAnim() && steps++ < 50) {
        Steps(1);
    }
    ASSERT_TRUE(Controller->IsJumpAnim());
    EXPECT_EQ(Controller->BonusTapVelocity(), 0) << "the push is dropped";
    EXPECT_TRUE(PlayerContainer->_splashAnimIn->ActiveSelf());
    float rise = Controller->PlayerVelocityY();
    ASSERT_LT(rise, 0);
    // The rise gets one step for each unit of speed, rounded up, and one to spare: a speed of -7.4
    // allows 9 steps to come to a stop.
    Steps(static_cast<int>(std::ceil(-rise)) + 1);
    EXPECT_GE(Controller->PlayerVelocityY(), 0) << "braked to a stop";
}

TEST_F(SubmarineGameControllerTest, AHeldTapRepeatsOnUnscaledTimeUntilReleasedOrPaused)
{
    StartPlay();
    const int before = Controller->TapCount();
    // At a tenth of the normal speed, four ticks of 0.25 are only 0.1 seconds of game time. Four
    // repeats can therefore come only from a timer on real time.
    engine::Time::SetTimeScale(0.1f);
    Window->PressTapButton();
    EXPECT_EQ(Controller->TapCount(), before + 1);
    Tick(0.25f, 4);
    EXPECT_EQ(Controller->TapCount(), before + 5) << "every quarter second of real time";
    Window->ReleaseTapButton();
    Tick(0.25f, 4);
    EXPECT_EQ(Controller->TapCount(), before + 5);

    // The new press taps once at once, which makes six. The repeat that falls due during the pause
    // is refused and ends the repetition, so the four ticks after the pause add nothing although
    // the button was never released.
    Window->PressTapButton();
    Controller->SetPause(true);
    Tick(0.25f, 2);
    Controller->SetPause(false);
    Tick(0.25f, 4);
    EXPECT_EQ(Controller->TapCount(), before + 6) << "a refused repeat stops the repetition";
    // The time scale is static and outlives this test, so it is put back for the tests that run
    // after it.
    engine::Time::SetTimeScale(1);
}

TEST_F(SubmarineGameControllerTest, DistanceRoundsHalvesToEven)
{
    Init();
    struct Case {
        float Scroll;
        int Metres;
    };
    // A metre is 33.2 pixels. 83 pixels are 2.5 metres and 49.8 are 1.5, and both round to the
    // even 2; rounding halves up would give 3 for the first. The container moves left as the run
    // goes on, hence the negative x.
    for (const Case& c : {Case{83, 2}, Case{49.8f, 2}, Case{0, 0}, Case{99.6f, 3}}) {
        View->_scrollContainer->SetLocalPosition({-c.Scroll, 0, 0});
        EXPECT_EQ(Controller->CurDistanceMeters(), c.Metres) << c.Scroll;
    }
}

TEST_F(SubmarineGameControllerTest, PatternsArePlacedAheadOnePerCallMiddleRowFirst)
{
    AddPattern(1, 800, false, {{"coin", {100, 500}}});
    AddPattern(2, 500, false, {{"coin", {100, 500}}});
    AddPattern(1, 600, true, {{"coin", {100, 100}}});
    // The patterns and their order must be in place before Init, which already fills the rows.
    // Pattern 2 is 500 wide and comes first, then pattern 1 with 800.
    Map->SetStartPatterns(std::vector<std::int32_t>{2, 1, 2, 1, 2, 1, 2, 1, 2, 1});
    Init();
    const auto& middle = Items->Patterns(false);
    const auto& bottom = Items->Patterns(true);
    ASSERT_GE(middle.size(), 3u);
    ASSERT_GE(bottom.size(), 2u);
    EXPECT_EQ(middle[0]->RectTransform().AnchoredPosition().x, 996);
    // A pattern starts 200 after the end of the one before it, so the middle row goes 996, 1696,
    // 2696 and the bottom row 1411, 2211.
    EXPECT_EQ(middle[1]->RectTransform().AnchoredPosition().x, 996 + 500 + 200);
    EXPECT_EQ(middle[2]->RectTransform().AnchoredPosition().x, 996 + 500 + 200 + 800 + 200);
    EXPECT_EQ(bottom[0]->RectTransform().AnchoredPosition().x, 1411);
    EXPECT_EQ(bottom[1]->RectTransform().AnchoredPosition().x, 1411 + 600 + 200);
    EXPECT_EQ((std::vector<std::int32_t>(Controller->UsedMiddlePatterns().begin(), Controller->UsedMiddlePatterns().begin() + 3)),
        (std::vector<std::int32_t>{2, 1, 2}));
    // In the start order the middle row goes on with 3396 and 4396. The first still falls short of
    // 3840, the second lies beyond it.
    const float lookAhead = 2 * 1920;
    EXPECT_GT(middle.back()->RectTransform().AnchoredPosition().x, lookAhead) << "filled two screens ahead";
    EXPECT_GT(bottom.back()->RectTransform().AnchoredPosition().x, lookAhead);

    // Scrolled past the last middle pattern: one call places one pattern, middle first.
    const std::size_t middleBefore = middle.size();
    const std::size_t bottomBefore = bottom.size();
    View->_scrollContainer->SetLocalPosition({-100000, 0, 0});
    EXPECT_TRUE(Controller->TryToGeneratePatterns());
    EXPECT_EQ(Items->Patterns(false).size(), middleBefore + 1);
    EXPECT_EQ(Items->Patterns(true).size(), bottomBefore);
    // Each pattern here holds one coin, so the coins generated equal the patterns placed in both
    // rows together.
    EXPECT_EQ(Items->GeneratedObjects.at("coin"), static_cast<int>(middleBefore + 1 + bottomBefore));
}

TEST_F(SubmarineGameControllerTest, CollectingCountsByTypeAddsBatteryAndSlowsOnAFish)
{
    StartPlay();
    // The speed of the throw has to settle to the normal scroll speed first, since the slow-downs
    // below are measured from it.
    Tick(2.5f);
    ASSERT_NEAR(Controller->CurScrollSpeed(), Config->ScrollSpeed, 1e-3);
    std::vector<std::string> told;
    Controller->SetOnCollectCallback([&told](SubmarineGameItem& item) { told.push_back(item.ItemType()); });
    const int battery = Controller->CurBattery();
    const int coins = Controller->CollectedCoinsCount();
    auto collect = [&](const std::string& type) {
        SubmarineGameItem* item = Pool->GetItemFromPoolByType(type, *Templates);
        // This item comes straight from the pool and was not spawned by a pattern, so its config
        // is set by hand before the controller collects it.
        item->Config = Config;
        Controller->AddToCollected(*item);
        Pool->AddItemToPool(*item);
    };
    collect("coin");
    collect("battery");
    collect("bonus");
    collect("fish");
    EXPECT_EQ(Controller->CollectedCoinsCount(), coins + 1);
    EXPECT_EQ(Controller->CurBattery(), battery + Config->BatteryBonusCount + Config->BonusCount);
    EXPECT_NEAR(Controller->CurScrollSpeed(), Config->ScrollSpeed * 0.65f, 1e-3);
    // The slow-downs multiply: a speed of 10 falls to 6.5 and then to 4.225. One wait of FishTime
    // later the speed is full again, not just one fish faster.
    collect("fish");
    EXPECT_NEAR(Controller->CurScrollSpeed(), Config->ScrollSpeed * 0.65f * 0.65f, 1e-3) << "two fish in a row";
    Tick(Config->FishTime + 0.1f);
    EXPECT_NEAR(Controller->CurScrollSpeed(), Config->ScrollSpeed, 1e-3) << "back to speed";
    EXPECT_EQ(told, (std::vector<std::string>{"coin", "battery", "bonus", "fish", "fish"}));
}

TEST_F(SubmarineGameControllerTest, TheSeaBedCrashesTheRunWhichEndsWithItsResult)
{
    UseServer();
    auto best = std::make_shared<UserMiniGameData>(nullptr, 1);
    best->Score = 1000;
    Window->UserPlaces = {best};
    StartPlay();
    int steps = 0;
    while (!Controller->IsCrashing() && steps++ < 5000) {
        Steps(1);
    }
    ASSERT_TRUE(Controller->IsCrashing());
    EXPECT_FALSE(Window->IsTapButtonShown());
    Controller->OnExitClick();
    EXPECT_EQ(SubmarineExitGameWindow::Current(), nullptr) << "no exit while crashing";
    // A fish during the crash changes nothing.
    const float speed = Controller->CurScrollSpeed();
    Controller->OnFishCollect();
    EXPECT_EQ(Controller->CurScrollSpeed(), speed);
    // The sinking stops within three steps, while the run itself stays in its crash until the
    // longer wait below has passed.
    Steps(3);
    EXPECT_EQ(Controller->PlayerVelocityY(), 0);
    Tick(2.1f);
    ASSERT_TRUE(Controller->IsEnd());
    EXPECT_EQ(Controller->CurScrollSpeed(), 0);
    EXPECT_TRUE(Figure->IsAnimationStopped());
    Controller->OnExitClick();
    EXPECT_EQ(SubmarineExitGameWindow::Current(), nullptr) << "no exit after the end";
    // The frames give the server's answer time to arrive, which the end window waits for.
    Tick(0.05f, 10);

    const auto sent = Sent("submarine_map_end");
    ASSERT_EQ(sent.size(), 1u) << "the result goes alone, once";
    EXPECT_EQ(sent[0].value("dist", 0), Controller->CurDistanceMeters());
    EXPECT_EQ(sent[0].value("batt", 0), Controller->CurBattery());
    EXPECT_EQ(sent[0].value("taps", 0), Controller->TapCount());
    // The generated objects travel as a string that itself holds JSON, so it is parsed a second
    // time. It has one entry for each type.
    EXPECT_EQ(engine::json::Value::parse(sent[0]["generated"].get<std::string>()).size(), Items->GeneratedObjects.size());
    SubmarineEndGameWindow* end = SubmarineEndGameWindow::Current();
    ASSERT_NE(end, nullptr) << "the end window opens once the server has the result";
    EXPECT_FALSE(end->IsNewRecord());
    end->Ok();
    EXPECT_TRUE(Window->IsClosed());
}

TEST_F(SubmarineGameControllerTest, ANewRecordBeatsTheScoreToBeatAndAnEqualDistanceDoesNot)
{
    UseServer();
    struct Case {
        int Best;
        bool Record;
    };
    StartPlay();
    // Scrolling by 33.2 * 10 pixels sets the distance to exactly 10 metres, equal to the first
    // score and one above the second.
    View->_scrollContainer->SetLocalPosition({-33.2f * 10, 0, 0});
    for (const Case& c : {Case{10, false}, Case{9, true}}) {
        auto best = std::make_shared<UserMiniGameData>(nullptr, 1);
        best->Score = c.Best;
        Window->UserPlaces = {std::make_shared<UserMiniGameData>(nullptr, 1), best};
        // Calling the end of the crash directly lets one run finish twice, once for each score.
        Controller->AfterCrash();
        Tick(0.05f, 10);
        ASSERT_NE(SubmarineEndGameWindow::Current(), nullptr);
        EXPECT_EQ(SubmarineEndGameWindow::Current()->IsNewRecord(), c.Record) << c.Best;
        // The window of this row has to be gone before the next one, which would otherwise read
        // the old result.
        SubmarineEndGameWindow::Current()->DropAndHide();
        Tick(0.05f, 20);
    }
}

TEST_F(SubmarineGameControllerTest, AConfirmedExitEndsAtOnceAndACancelResumes)
{
    UseServer();
    StartPlay();
    Steps(10);
    Controller->OnExitClick();
    ASSERT_TRUE(Controller->IsPaused());
    ASSERT_NE(SubmarineExitGameWindow::Current(), nullptr);
    const engine::Vector3 place = PlayerContainer->GetTransform().LocalPosition();
    Steps(10);
    EXPECT_EQ(PlayerContainer->GetTransform().LocalPosition(), place) << "nothing moves while paused";
    SubmarineExitGameWindow::Current()->Cancel();
    EXPECT_TRUE(Controller->IsGamePlay());

    // A tutorial's pause first: the exit's pause does nothing, and cancel resumes the run.
    Controller->SetPause(true);
    Controller->OnExitClick();
    Tick(0.05f, 5);
    SubmarineExitGameWindow::Current()->Cancel();
    EXPECT_TRUE(Controller->IsGamePlay());

    // The back key closes the window as cancel does.
    Controller->OnExitClick();
    Tick(0.05f, 5);
    SubmarineExitGameWindow::Current()->Back();
    EXPECT_TRUE(Controller->IsGamePlay());

    Controller->OnExitClick();
    Tick(0.05f, 5);
    SubmarineExitGameWindow::Current()->Exit();
    // No time passes between the confirmation and this check, whereas a crash needs about two
    // seconds to reach the same state.
    EXPECT_TRUE(Controller->IsEnd()) << "without the crash's slow-down";
    Tick(0.05f, 10);
    // Three windows were closed without leaving and one with it, so a single result shows that
    // only the confirmed exit sends.
    EXPECT_EQ(Sent("submarine_map_end").size(), 1u);
}

} // namespace
