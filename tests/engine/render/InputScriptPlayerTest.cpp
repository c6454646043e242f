/*
 * Plays input scripts against a fake view of the game and checks which events each tick sends. A
 * test hands a script to Play, sets what the view shows, and calls Tick with a game time of its
 * choosing, which returns the events the player left in the headless screen's queue. Since the
 * time is passed in, waits, drags and taps can be checked at exact moments. A failed step shows in
 * the player's error and in the application's quit request. The last test instead lets a host run
 * the player, one application step a frame.
 */
#include "engine/render/InputScript.h"
#include "engine/render/InputScriptPlayer.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using Type = engine::InputEventType;

// Stands in for the game with plain fields that a test changes between ticks. A name absent from
// its map reads as out of sight, or, for a window, as having no faults. The maps compare with
// std::less<> so that find takes a string_view without building a string.
class FakeScriptView : public engine::IInputScriptView {
public:
    bool MapShown = false;
    // Each rectangle is x, y, width and height: {100, 100, 20, 20} has its tap point at (110,
    // 110).
    std::map<std::string, engine::Rect, std::less<>> Elements;
    std::map<std::string, std::string, std::less<>> Texts;
    // The faults of each window class the script checks.
    std::map<std::string, std::vector<std::string>, std::less<>> Faults;
    // Each sight holds two points: the first is where a tap goes, the second is the one that must
    // stay put for the object to count as standing still.
    std::map<std::string, MapObjectSight, std::less<>> Objects;

    bool IsMapShown() const override { return MapShown; }
    // Cell (x, y) lies at (10x, 5y) on screen.
    std::optional<engine::Vector2> CellScreenPoint(engine::Vector2 cell) const override
    {
        return MapShown ? std::optional(engine::Vector2(cell.x * 10, cell.y * 5)) : std::nullopt;
    }
    std::optional<MapObjectSight> MapObjectOnScreen(std::string_view name) const override
    {
        auto found = Objects.find(name);
        return found != Objects.end() ? std::optional(found->second) : std::nullopt;
    }
    std::optional<engine::Rect> UiElementScreenRect(std::string_view path) const override
    {
        auto found = Elements.find(path);
        return found != Elements.end() ? std::optional(found->second) : std::nullopt;
    }
    // Built on the rectangle, so an element has a tap point exactly when it is in sight.
    std::optional<engine::Vector2> UiElementTapPoint(std::string_view path) const override
    {
        auto rect = UiElementScreenRect(path);
        return rect ? std::optional(rect->Center()) : std::nullopt;
    }
    std::optional<std::string> UiElementText(std::string_view path) const override
    {
        auto found = Texts.find(path);
        return found != Texts.end() ? std::optional(found->second) : std::nullopt;
    }
    std::vector<std::string> WindowFaults(std::string_view className) const override
    {
        auto found = Faults.find(className);
        return found != Faults.end() ? found->second : std::vector<std::string>{};
    }
};

// The player on an off-screen renderer of 800 × 600, ticked by hand with the game time.
class InputScriptPlayerTest : public ::testing::Test {
protected:
    InputScriptPlayerTest() { render_test::UseDummyDevices(); }

    // The player looks at View again as it is ticked, so a test may change the view after this
    // call. A second call replaces the player and starts from the first line of the new script.
    void Play(std::string_view script)
    {
        Player = std::make_unique<engine::InputScriptPlayer>(engine::InputScript::Parse(script), View, *Screen, Application);
    }

    // The events one tick at `now` sends.
    std::vector<engine::InputEvent> Tick(double now)
    {
        Player->Tick(now);
        std::vector<engine::InputEvent> events;
        // The queue is emptied on each call, so an event is returned by one Tick only and an empty
        // result means that this tick sent nothing.
        while (auto event = Screen->PollEvent()) {
            events.push_back(*event);
        }
        return events;
    }

    static std::vector<Type> Types(const std::vector<engine::InputEvent>& events)
    {
        std::vector<Type> types;
        for (const auto& event : events) {
            types.push_back(event.Type);
        }
        return types;
    }

    engine::Application Application;
    std::unique_ptr<engine::Renderer> Screen = engine::CreateRenderer(engine::RendererKind::Headless, 800, 600, "test");
    FakeScriptView View;
    // Declared last, so it is destroyed before the application, screen and view it was given.
    std::unique_ptr<engine::InputScriptPlayer> Player;
};

TEST_F(InputScriptPlayerTest, TapGoesDownInOneFrameAndUpInTheNext)
{
    Play("tap 400 300\ntap 10 20");
    auto down = Tick(0);
    ASSERT_EQ(Types(down), (std::vector{Type::MouseMove, Type::MouseDown}));
    EXPECT_EQ(down[1].Position, engine::Vector2(400, 300));
    EXPECT_EQ(down[1].Button, 1);
    auto up = Tick(0.016);
    ASSERT_EQ(Types(up), std::vector{Type::MouseUp});
    EXPECT_EQ(up[0].Position, engine::Vector2(400, 300));
    auto next = Tick(0.032);
    ASSERT_EQ(Types(next), (std::vector{Type::MouseMove, Type::MouseDown}));
    // The delta runs from where the pointer was last, (400, 300), to the new point (10, 20).
    EXPECT_EQ(next[0].Delta, engine::Vector2(-390, -280));
    Tick(0.048);
    EXPECT_TRUE(Player->IsFinished());
    // Reaching the end of a script does not end the application; that takes a quit line or an
    // error.
    EXPECT_FALSE(Application.IsQuitRequested());
}

TEST_F(InputScriptPlayerTest, WaitsForTheMapAndForGameTime)
{
    Play("wait-loaded\nwait 1.5\npress 1 2\nrelease 3 4");
    EXPECT_TRUE(Tick(0).empty());
    // Ten seconds go by with no map, far more than the wait of 1.5, to show that the wait does not
    // start counting until wait-loaded is done. The map is seen at 11, so the press is due at 12.5
    // and 12.49 is still too early.
    EXPECT_TRUE(Tick(10).empty());
    View.MapShown = true;
    EXPECT_TRUE(Tick(11).empty());
    EXPECT_TRUE(Tick(12.49).empty());
    EXPECT_EQ(Types(Tick(12.5)), (std::vector{Type::MouseMove, Type::MouseDown}));
    // Unlike the second half of a tap, release has a point of its own, so a move comes before the
    // lift.
    auto release = Tick(12.6);
    ASSERT_EQ(Types(release), (std::vector{Type::MouseMove, Type::MouseUp}));
    EXPECT_EQ(release[1].Position, engine::Vector2(3, 4));
    EXPECT_TRUE(Player->IsFinished());
}

TEST_F(InputScriptPlayerTest, WaitsForAUiElementToComeIntoSight)
{
    Play("wait-ui Bubble/btn\ntap-ui Bubble/btn");
    EXPECT_TRUE(Tick(0).empty());
    EXPECT_TRUE(Tick(5).empty());
    View.Elements["Bubble/btn"] = {100, 100, 20, 20};
    const auto down = Tick(5.1);
    ASSERT_EQ(Types(down), (std::vector{Type::MouseMove, Type::MouseDown})) << "the tap follows in the same frame";
    EXPECT_EQ(down[1].Position, engine::Vector2(110, 110));
}

TEST_F(InputScriptPlayerTest, WaitsForAnElementToShowExactlyTheText)
{
    // The first blank after the path ends it; the rest of the line is the text, with both of its
    // inner blanks kept.
    Play("wait-text Panel/header Sound  on\ntap 1 2");
    EXPECT_TRUE(Tick(0).empty()) << "no element yet";
    View.Texts["Panel/header"] = "Sound on";
    EXPECT_TRUE(Tick(1).empty()) << "the inner blanks count";
    View.Texts["Panel/header"] = "Sound  on ";
    EXPECT_TRUE(Tick(2).empty()) << "a trailing blank counts too";
    View.Texts["Panel/header"] = "Sound  on";
    EXPECT_EQ(Types(Tick(3)), (std::vector{Type::MouseMove, Type::MouseDown})) << "the wait is over";
}

TEST_F(InputScriptPlayerTest, AWindowCheckGoesOnWhenTheWindowReadsWholeAndStopsNamingEachFault)
{
    View.Faults["ShopScreen"] = {"the text price shows \"@price\"", "the texts a and b overlap"};
    Play("check-window QuestsScreen\ntap 1 2\ncheck-window ShopScreen\ntap 3 4");
    EXPECT_EQ(Types(Tick(0)), (std::vector{Type::MouseMove, Type::MouseDown})) << "a window without faults";
    Tick(0.1);
    EXPECT_TRUE(Tick(0.2).empty());
    ASSERT_TRUE(Player->Error());
    EXPECT_EQ(*Player->Error(), "line 3: the window ShopScreen does not read whole:\n  the text price shows \"@price\"\n"
                                "  the texts a and b overlap");
    EXPECT_TRUE(Application.IsQuitRequested());
}

TEST_F(InputScriptPlayerTest, TapsCellsAndUiElementsWhereTheGameShowsThem)
{
    View.MapShown = true;
    View.Elements["HUD/btnShop"] = {700, 500, 60, 40};
    Play("tap-cell 22 69\ntap-ui HUD/btnShop");
    // The fake view puts cell (22, 69) at (22 × 10, 69 × 5) = (220, 345). Index 1 is the MouseDown
    // after its move; on the next tick index 0 is the lone MouseUp.
    EXPECT_EQ(Tick(0)[1].Position, engine::Vector2(220, 345));
    EXPECT_EQ(Tick(0.1)[0].Position, engine::Vector2(220, 345));
    EXPECT_EQ(Tick(0.2)[1].Position, engine::Vector2(730, 520));
    EXPECT_EQ(Tick(0.3)[0].Position, engine::Vector2(730, 520));
    EXPECT_TRUE(Player->IsFinished());
}

// The balloon flies in, stops, and the camera pans to it: the tap waits for
// it to stand still and goes where it is drawn then, not where it was.
TEST_F(InputScriptPlayerTest, WaitObjectWaitsUntilTheObjectStandsStillAndTapObjectTapsWhereItIsDrawn)
{
    Play("wait-object Balloon\ntap-object Balloon");
    EXPECT_TRUE(Tick(0).empty()) << "not in sight yet";
    View.Objects["Balloon"] = {{300, 200}, {300, 260}};
    EXPECT_TRUE(Tick(1).empty());
    View.Objects["Balloon"] = {{320, 200}, {320, 260}};
    EXPECT_TRUE(Tick(1.4).empty()) << "it moved";
    // The tap point shifts by ten pixels each way, the other point by less than half a pixel, so
    // this still counts as standing still. The half second runs from 1.4, when the object last
    // moved, and only 0.4 has passed.
    View.Objects["Balloon"] = {{330, 210}, {320.2f, 260.3f}};
    EXPECT_TRUE(Tick(1.8).empty()) << "its idle sway does not count, but half a second has not passed";
    View.Objects.erase("Balloon");
    // Had the object stayed in sight, 0.55 seconds of stillness would have ended the wait here.
    // Losing sight of it throws that away, and the count begins again at 2 and ends at 2.5.
    EXPECT_TRUE(Tick(1.95).empty()) << "out of sight: the wait starts over";
    View.Objects["Balloon"] = {{400, 300}, {400, 360}};
    EXPECT_TRUE(Tick(2).empty());
    EXPECT_TRUE(Tick(2.4).empty());
    const auto down = Tick(2.5);
    ASSERT_EQ(Types(down), (std::vector{Type::MouseMove, Type::MouseDown})) << "still for half a second: the tap follows";
    EXPECT_EQ(down[1].Position, engine::Vector2(400, 300)) << "at its tap point";
    // The object jumps while the button is down; the lift must use the point kept from the press
    // and not look the object up again.
    View.Objects["Balloon"] = {{10, 10}, {10, 10}};
    const auto up = Tick(2.6);
    ASSERT_EQ(Types(up), std::vector{Type::MouseUp});
    EXPECT_EQ(up[0].Position, engine::Vector2(400, 300)) << "a tap lifts where it went down";
    EXPECT_TRUE(Player->IsFinished());
}

TEST_F(InputScriptPlayerTest, TapUiUntilTapsHalfASecondApartUntilTheOtherElementIsInSight)
{
    // The button stays in sight throughout, so only the icon's coming into sight can end the
    // tapping.
    View.Elements["panel/BtnDown"] = {100, 500, 20, 20};
    Play("tap-ui-until panel/BtnDown panel/icon\ntap 1 2");
    EXPECT_EQ(Types(Tick(0)), (std::vector{Type::MouseMove, Type::MouseDown}));
    EXPECT_EQ(Types(Tick(0.1)), (std::vector{Type::MouseUp}));
    EXPECT_TRUE(Tick(0.3).empty()) << "what the tap moved settles first";
    const auto again = Tick(0.6);
    ASSERT_EQ(Types(again), (std::vector{Type::MouseMove, Type::MouseDown})) << "still out of sight: a second tap";
    EXPECT_EQ(again[1].Position, engine::Vector2(110, 510));
    EXPECT_EQ(Types(Tick(0.7)), (std::vector{Type::MouseUp}));
    View.Elements["panel/icon"] = {100, 300, 20, 20};
    EXPECT_EQ(Types(Tick(1.2)), (std::vector{Type::MouseMove, Type::MouseDown})) << "in sight: the next line plays";
    EXPECT_EQ(Types(Tick(1.3)), (std::vector{Type::MouseUp}));
    EXPECT_TRUE(Player->IsFinished());
}

TEST_F(InputScriptPlayerTest, TapUiUntilWaitsWhileNeitherIsInSightAndTapsNothingOnceTheElementIs)
{
    // A missing button is waited for here, while a plain tap-ui stops the run with an error when
    // its element is not shown.
    Play("tap-ui-until panel/BtnDown panel/icon");
    EXPECT_TRUE(Tick(0).empty()) << "the list is still filling";
    EXPECT_TRUE(Tick(5).empty());
    EXPECT_FALSE(Player->IsFinished());
    View.Elements["panel/icon"] = {100, 300, 20, 20};
    EXPECT_TRUE(Tick(5.1).empty()) << "no button needed, none shown";
    EXPECT_TRUE(Player->IsFinished());
    EXPECT_FALSE(Player->Error().has_value());
}

TEST_F(InputScriptPlayerTest, TapUiUntilGivesUpAfterTwentyTaps)
{
    View.Elements["panel/BtnDown"] = {100, 500, 20, 20};
    Play("tap-ui-until panel/BtnDown panel/icon");
    int downs = 0;
    // The limit of 200 ticks, about a minute of game time, only keeps the loop finite should the
    // player never give up; the error is expected to end it sooner.
    for (int tick = 0; tick < 200 && !Player->Error(); ++tick) {
        const auto types = Types(Tick(tick * 0.3));
        downs += static_cast<int>(std::count(types.begin(), types.end(), Type::MouseDown));
    }
    EXPECT_EQ(downs, 20);
    EXPECT_EQ(Player->Error(), "line 1: panel/icon is not in sight after 20 taps");
}

TEST_F(InputScriptPlayerTest, DragMovesOnceAFrameOverItsDuration)
{
    View.MapShown = true;
    // The cells lie at (100, 100) and (300, 100) on screen. The drag starts at 1 and lasts 0.5, so
    // at 1.125 a quarter of the 200 pixels is covered, giving x = 150, and at 1.25 half, giving x
    // = 200. At 1.5 the last move and the lift share a tick.
    Play("drag-cells 10 20 30 20 0.5\ndrag 1 1 5 1 0");
    auto down = Tick(1);
    ASSERT_EQ(Types(down), (std::vector{Type::MouseMove, Type::MouseDown}));
    EXPECT_EQ(down[1].Position, engine::Vector2(100, 100));
    auto quarter = Tick(1.125);
    ASSERT_EQ(Types(quarter), std::vector{Type::MouseMove});
    EXPECT_EQ(quarter[0].Position, engine::Vector2(150, 100));
    EXPECT_EQ(quarter[0].Delta, engine::Vector2(50, 0));
    EXPECT_EQ(Tick(1.25)[0].Position, engine::Vector2(200, 100));
    auto end = Tick(1.5);
    ASSERT_EQ(Types(end), (std::vector{Type::MouseMove, Type::MouseUp}));
    EXPECT_EQ(end[1].Position, engine::Vector2(300, 100));
    // A drag of no time releases at its end on the frame after the press.
    EXPECT_EQ(Types(Tick(1.6)), (std::vector{Type::MouseMove, Type::MouseDown}));
    auto instant = Tick(1.7);
    ASSERT_EQ(Types(instant), (std::vector{Type::MouseMove, Type::MouseUp}));
    EXPECT_EQ(instant[1].Position, engine::Vector2(5, 1));
}

// Two fingers about the point, apart by the first distance, move once a frame
// to the second and lift.
TEST_F(InputScriptPlayerTest, PinchMovesTwoFingersApartOrTogetherAboutItsPoint)
{
    // The distance is split evenly about the point: 400 apart puts the fingers at x = 200 and 600.
    // Halfway in time it is 250, so 125 to each side gives 275 and 525. At the end it is 100,
    // giving 350 and 450.
    Play("pinch 400 300 400 100 0.5");
    auto down = Tick(1);
    ASSERT_EQ(Types(down), (std::vector{Type::TouchDown, Type::TouchDown}));
    EXPECT_EQ(down[0].Position, engine::Vector2(200, 300));
    EXPECT_EQ(down[1].Position, engine::Vector2(600, 300));
    EXPECT_NE(down[0].FingerId, down[1].FingerId);
    auto half = Tick(1.25);
    ASSERT_EQ(Types(half), (std::vector{Type::TouchMove, Type::TouchMove}));
    EXPECT_EQ(half[0].Position, engine::Vector2(275, 300));
    EXPECT_EQ(half[1].Position, engine::Vector2(525, 300));
    auto end = Tick(1.5);
    ASSERT_EQ(Types(end), (std::vector{Type::TouchMove, Type::TouchMove, Type::TouchUp, Type::TouchUp}));
    // Both moves come before both lifts, so index 3 is the lift of the second finger.
    EXPECT_EQ(end[3].Position, engine::Vector2(450, 300));
    EXPECT_TRUE(Player->IsFinished());
}

// The pointer moves to the point and the wheel turns there in one frame; the
// next command waits for the next frame.
TEST_F(InputScriptPlayerTest, WheelTurnsAtItsPointInOneFrame)
{
    Play("wheel 400 300 -2.5\ntap 10 10");
    auto turn = Tick(1);
    ASSERT_EQ(Types(turn), (std::vector{Type::MouseMove, Type::MouseWheel}));
    EXPECT_EQ(turn[1].Position, engine::Vector2(400, 300));
    // The turn travels in the y of Delta, with its sign and fraction kept.
    EXPECT_EQ(turn[1].Delta, engine::Vector2(0, -2.5f));
    // The time is the same as in the tick before: the tap was held back for a new tick, not for
    // time to pass.
    EXPECT_EQ(Types(Tick(1)), (std::vector{Type::MouseMove, Type::MouseDown}));
}

TEST_F(InputScriptPlayerTest, KeyGoesDownAndUpAsTheBackKey)
{
    Play("key Escape");
    auto down = Tick(0);
    ASSERT_EQ(Types(down), std::vector{Type::KeyDown});
    EXPECT_TRUE(down[0].IsBack);
    EXPECT_EQ(Types(Tick(0.1)), std::vector{Type::KeyUp});
    EXPECT_TRUE(Player->IsFinished());
}

TEST_F(InputScriptPlayerTest, BackgroundLeavesTheApplicationAndComesBackAfterItsSeconds)
{
    Play("background 2\ntap 1 1");
    // Focus goes before the pause, and coming back runs in the reverse order, resumed first and
    // focus last.
    EXPECT_EQ(Types(Tick(0)), (std::vector{Type::FocusLost, Type::Paused}));
    EXPECT_TRUE(Tick(1.99).empty());
    EXPECT_EQ(Types(Tick(2)), (std::vector{Type::Resumed, Type::FocusGained}));
    EXPECT_EQ(Types(Tick(2.016)), (std::vector{Type::MouseMove, Type::MouseDown}));
}

TEST_F(InputScriptPlayerTest, QuitEndsTheLoopAndTheScript)
{
    Play("quit\ntap 1 1");
    EXPECT_TRUE(Tick(0).empty());
    EXPECT_TRUE(Application.IsQuitRequested());
    // Finished here means that nothing more will be played: the tap after quit is dropped and
    // never sent.
    EXPECT_TRUE(Player->IsFinished());
    EXPECT_TRUE(Tick(1).empty());
}

TEST_F(InputScriptPlayerTest, ScreenshotWritesTheLastFrame)
{
    render_test::TempDir folder;
    // The screenshot takes the last frame drawn, so one has to be drawn before the script runs.
    Screen->BeginFrame(render_test::Red);
    Screen->EndFrame();
    Play("screenshot " + (folder.Path() / "shot.png").string());
    Tick(0);
    EXPECT_TRUE(Player->IsFinished());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "shot.png"));
}

TEST_F(InputScriptPlayerTest, AStepThatCannotBePlayedStopsTheRunNamingItsLine)
{
    // Each pair is a script and the exact error it must end with. An x of 800 is already off a
    // screen 800 wide. The pinch fails on its first finger, 500 to the left of 400, at x = -100.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\ntap-ui HUD/btnShop", "line 2: no UI element is shown at HUD/btnShop"},
        {"tap-cell 1 2", "line 1: no map is shown to find the cell 1 2 on"},
        {"tap-object Balloon", "line 1: no map object Balloon is in sight to tap"},
        {"tap 800 10", "line 1: the point 800 10 lies off the screen"},
        {"drag 10 10 10 -1 1", "line 1: the point 10 -1 lies off the screen"},
        {"pinch 400 300 1000 100 1", "line 1: the point -100 300 lies off the screen"},
        {"screenshot /nonexistent-folder/shot.png", "line 1: could not write the screenshot /nonexistent-folder/shot.png"},
    };
    for (const auto& [script, error] : cases) {
        // A quit request set by one case would hide a missing one in the next, so each case gets
        // its own application.
        engine::Application application;
        Player = std::make_unique<engine::InputScriptPlayer>(engine::InputScript::Parse(script), View, *Screen, application);
        Tick(0);
        // The second tick is needed by the first case, whose wait of one second ends only now. For
        // the others it shows that a stopped script sends nothing more.
        EXPECT_TRUE(Tick(1).empty()) << script;
        EXPECT_EQ(Player->Error(), error);
        // Unfinished repeats the error when there is one; without one it names the line the run
        // was waiting on.
        EXPECT_EQ(Player->Unfinished(), error);
        EXPECT_FALSE(Player->IsFinished());
        EXPECT_TRUE(application.IsQuitRequested()) << script;
    }
}

TEST_F(InputScriptPlayerTest, ARunEndingEarlyNamesTheLineItWaitedOn)
{
    Play("wait 0.5\nwait-loaded\nquit");
    Tick(0);
    Tick(1);
    EXPECT_FALSE(Player->IsFinished());
    EXPECT_EQ(Player->Unfinished(), "line 2: the run ended before wait-loaded was done");
    EXPECT_FALSE(Player->Error());
}

TEST(InputScriptHostTest, ScriptedEventsTakeThePlatformsInputPathInTheirFrame)
{
    engine::Application application;
    FakeScriptView view;
    auto host = render_test::StartHeadlessHost(application, 800, 600);
    std::vector<engine::InputEventType> seen;
    // The handler writes to seen by reference, so seen is declared first and outlives the
    // subscription.
    engine::Disposable subscription = host->OnInput.Subscribe([&](const engine::InputEvent& event) { seen.push_back(event.Type); });
    const engine::InputScriptPlayer& player = host->PlayInputScript(engine::InputScript::Parse("tap 5 5\nquit"), view);
    application.Step(0.016f);
    // The events reach the host's subscribers within the very step in which the script sends them,
    // not one step later.
    EXPECT_EQ(seen, (std::vector{Type::MouseMove, Type::MouseDown}));
    application.Step(0.016f);
    EXPECT_EQ(seen.back(), Type::MouseUp);
    // The tap takes two steps, down and up, so quit is played in the third.
    application.Step(0.016f);
    EXPECT_TRUE(player.IsFinished());
    EXPECT_TRUE(application.IsQuitRequested());
}

} // namespace
