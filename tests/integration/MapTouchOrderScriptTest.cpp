// A tap where the silo stands over the orangery behind it, against the
// development server: on the stock sample the silo in front takes it and opens
// its goods; when the server asks for the newer touch order ("new_touch", the
// "map-new-touch-order" scenario) the orangery, a working object, takes the
// same tap and opens its planting panel.

#include "integration/ScreenScriptFixture.h"

#include "BuildSettings/GameConsts.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectSilo.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/Physics2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// LoadIn() has to run first in each test, since _host is null until then. TapOverlap() then works
// out the tap from the scene as it stands, and the test reads _panelOwners and the count of opened
// windows to tell which object took it.
class MapTouchOrderScriptTest : public ScreenScriptFixture {
protected:
    MapTouchOrderScriptTest() : ScreenScriptFixture("map-touch-order") {}

    // An empty scenario leaves the fixture's server as it is; a named one restarts it with that
    // scenario.
    void LoadIn(const std::string& scenario)
    {
        if (!scenario.empty()) {
            _server.Stop();
            _server.Start({{"--scenario", scenario}, {}});
            // Set after the restart and before Load(), so that the farm loads from the server just
            // started.
            GameConsts::SetServerEntryPoint(_server.BaseUrl());
        }
        // OverAField() repeats this screen size in its bounds and its vertical flip, so the
        // numbers must change together.
        _host = render_test::StartHeadlessHost(_application, 1280, 720);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
        // Subscribed after Load(), so panels opened during loading are not recorded. A panel
        // without a map object adds an empty name, which still makes the list non-empty.
        _panels = Game::FloatingPanels()->PanelOpenEvent.Subscribe([this](UiPanelBase* panel) {
            _panelOwners.push_back(panel != nullptr && panel->MapObject() != nullptr ? panel->MapObject()->GetGameObject().Name() : "");
        });
    }

    // A screen point (origin top left) where the silo's touch shape lies over a field's.
    static std::optional<engine::Vector2> SiloOverField()
    {
        MapBase* map = Game::Map();
        const engine::Camera* camera = map != nullptr ? map->ViewPort->Camera() : nullptr;
        if (camera == nullptr) {
            return std::nullopt;
        }
        for (const MapObject* object : map->MapObjects()) {
            if (dynamic_cast<const MapObjectSilo*>(object) == nullptr) {
                continue;
            }
            for (const auto* shape : object->GetGameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
                if (const auto point = OverAField(shape->Bounds(), *camera)) {
                    return point;
                }
            }
        }
        return std::nullopt;
    }

    // Tries the 23 by 23 inner points of the box, leaving out its edges, and returns the first
    // that fits, not the most central. With x = 2 and width = 4.8 the columns run from 2.2 to 6.6
    // in steps of 0.2.
    static std::optional<engine::Vector2> OverAField(engine::Rect box, const engine::Camera& camera)
    {
        constexpr int STEPS = 24;
        for (int i = 1; i < STEPS; ++i) {
            for (int j = 1; j < STEPS; ++j) {
                const engine::Vector2 world{box.x + box.width * i / STEPS, box.y + box.height * j / STEPS};
                // Gathered over all the hits at the point, since the silo and the field are hit
                // through different colliders. The box may also cover ground its shape does not,
                // so the silo itself is checked again.
                bool field = false;
                bool silo = false;
                bool other = false;
                for (const auto* hit : engine::Physics2D::OverlapPointAll(world)) {
                    const bool isField = hit->GetComponentInParent<MapObjectField>(true) != nullptr;
                    const bool isSilo = hit->GetComponentInParent<MapObjectSilo>(true) != nullptr;
                    field = field || isField;
                    silo = silo || isSilo;
                    other = other || (!isField && !isSilo && hit->GetComponentInParent<MapObject>(true) != nullptr);
                }
                const engine::Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
                // No third object behind the two, which the newer order would serve instead.
                if (field && silo && !other && screen.x > 0 && screen.y > 0 && screen.x < 1280 && screen.y < 720) {
                    // The camera counts y from the bottom and the script from the top: 500 becomes
                    // 220.
                    return engine::Vector2{screen.x, 720.0f - screen.y};
                }
            }
        }
        return std::nullopt;
    }

    // Fractions of a pixel are cut off, so 412.7 taps at 412. Without a point the test is marked
    // failed and the script is empty, so nothing is tapped.
    std::string TapOverlap()
    {
        const std::optional<engine::Vector2> point = SiloOverField();
        EXPECT_TRUE(point.has_value()) << "the silo stands over the orangery somewhere";
        return point ? "tap " + std::to_string(static_cast<int>(point->x)) + " " + std::to_string(static_cast<int>(point->y)) + "\nwait 1.5\n"
                     : std::string();
    }
    // The names of the objects whose panels a tap opened.
    std::vector<std::string> _panelOwners;

    // Members are destroyed in reverse order: the two subscriptions go before the host, and before
    // _panelOwners, which the panel callback writes to.
    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointer;
    engine::Disposable _panels;
    GameInputScriptView _view;
};

TEST_F(MapTouchOrderScriptTest, OnTheStockSampleTheSiloInFrontTakesTheTap)
{
    LoadIn({});
    ASSERT_TRUE(Play(*_host, _view, "wait-object Silo\nwait 1\n"));
    // A separate play, because the point can be looked up only once the silo is there.
    ASSERT_TRUE(Play(*_host, _view, TapOverlap()));
    EXPECT_TRUE(_panelOwners.empty()) << "the orangery behind the silo is not served";
    EXPECT_EQ(Game::Windows()->OpenedWindowsCount(), 1) << "the silo opens its goods";
}

TEST_F(MapTouchOrderScriptTest, UnderTheNewerTouchOrderTheOrangeryBehindTakesIt)
{
    LoadIn("map-new-touch-order");
    ASSERT_TRUE(Play(*_host, _view, "wait-object Silo\nwait 1\n"));
    ASSERT_TRUE(Play(*_host, _view, TapOverlap()));
    // The whole list is compared, so a second panel, or the same one opened twice, fails too.
    EXPECT_EQ(_panelOwners, (std::vector<std::string>{"850 : orangery / visibleslotsprod"}))
        << "the orangery behind the silo opens its panel";
    EXPECT_EQ(Game::Windows()->OpenedWindowsCount(), 0) << "the silo's goods stay shut";
}

} // namespace
