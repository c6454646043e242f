// The stock sample farm played with a mouse against the development server: a
// left-button drag that starts on the silo pans the map under the pointer
// instead of opening the silo, the wheel zooms in and out as a pinch does, and
// a tap on the silo afterwards still opens its window.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class MapMouseScriptTest : public ScreenScriptFixture {
protected:
    MapMouseScriptTest() : ScreenScriptFixture("map-mouse") {}

    static const IsoViewPort& Camera() { return *Game::Map()->ViewPort.Get(); }
    engine::Vector2 SiloOnScreen() const
    {
        auto sight = _view.MapObjectOnScreen("Silo");
        EXPECT_TRUE(sight.has_value()) << "the silo is in sight";
        return sight ? sight->Position : engine::Vector2{};
    }
    static std::string Point(engine::Vector2 point)
    {
        return std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y));
    }

    GameInputScriptView _view;
};

TEST_F(MapMouseScriptTest, ADragFromTheSiloPansTheMapAndTheWheelZoomsIt)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(Play(*host, _view, "wait-object Silo\n"));
    const engine::Vector2 before = SiloOnScreen();
    const engine::Vector2 grab = _view.MapObjectOnScreen("Silo")->TapPoint;
    const engine::Vector2 drop = grab + engine::Vector2{-200, -120};

    ASSERT_TRUE(Play(*host, _view, "drag " + Point(grab) + " " + Point(drop) + " 0.5\nwait 1.5\n"));
    EXPECT_EQ(Game::Windows()->OpenedWindowsCount(), 0) << "a drag that starts on the silo does not tap it";
    EXPECT_FALSE(Camera().IsDrag()) << "the glide has ended";
    const engine::Vector2 moved = SiloOnScreen() - before;
    // The ground under the pointer follows it once past the first few pixels:
    // in the script's long frames the move that crosses them and the one the
    // release comes with do not move it, and nothing glides after a pause.
    EXPECT_LT(moved.x, -100.0f) << "the silo went left with the drag";
    EXPECT_LT(moved.y, -60.0f) << "and up";

    const float size = Camera().Zoom();
    ASSERT_TRUE(Play(*host, _view, "wheel 640 360 2\nwait 0.5\n"));
    const float zoomedIn = Camera().Zoom();
    EXPECT_NEAR(zoomedIn, size / 1.44f, 0.01f) << "two steps away spread the pinch's fingers by a fifth each";
    EXPECT_FALSE(Camera().IsZoom()) << "the wheel's pinch has ended";
    ASSERT_TRUE(Play(*host, _view, "wheel 640 360 -2\nwait 0.5\n"));
    EXPECT_NEAR(Camera().Zoom(), size, 0.01f) << "two steps back close it again";

    ASSERT_TRUE(Play(*host, _view, "tap-object Silo\nwait 1.5\n"));
    EXPECT_EQ(Game::Windows()->OpenedWindowsCount(), 1) << "a tap on the silo still opens its window";
}

} // namespace
