// Stand-ins of objects without art, tapped where the map draws them against the
// development server: on "attractions-cinema" the cinema's cell, over which the
// flat hen house in front once reached with a building's height, opens the
// cinema; on "rewards-level-up" a tap on the middle of the ripe field, behind
// the flat field in front of it, opens its own panel, whose harvest reaches
// the server for that field; on the stock sample the hen house without art,
// whose inner world's flat look takes the taps, is found and tapped by its name.

#include "integration/ScreenScriptFixture.h"

#include "BuildSettings/GameConsts.h"
#include "UI/Screens/Cinema/CinemaScreen.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

class PlaceholderTouchScriptTest : public ScreenScriptFixture {
protected:
    PlaceholderTouchScriptTest() : ScreenScriptFixture("placeholder-touch") {}

    // The client, loaded, against a server that starts new players in the scenario.
    void LoadIn(const std::string& scenario)
    {
        _server.Stop();
        _server.Start({{"--scenario", scenario}, {}});
        GameConsts::SetServerEntryPoint(_server.BaseUrl());
        LoadClient();
    }
    // The client, loaded, against the server as it stands.
    void LoadClient()
    {
        _host = render_test::StartHeadlessHost(_application, 1280, 720);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
    }

    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointer;
    GameInputScriptView _view;
};

TEST_F(PlaceholderTouchScriptTest, TheCinemaBehindTheHenHouseOpensOnItsOwnCell)
{
    LoadIn("attractions-cinema");
    // The cinema stands on 20..21 x 76..77; its anchor cell lies under its block.
    ASSERT_TRUE(Play(*_host, _view, "wait 1\ntap-cell 21 77\nwait 2\n"));
    EXPECT_NE(Open<CinemaScreen>(), nullptr) << "the tap opens the cinema, not the hen house's panel";
}

TEST_F(PlaceholderTouchScriptTest, TheMiddleOfTheRipeFieldHarvestsIt)
{
    LoadIn("rewards-level-up");
    // Field 9 stands on 21..22 x 66..67, field 8 in front of it on 21..22 x 64..65:
    // the middle of its footprint is the middle of its four cells' centres.
    engine::Vector2 middle;
    for (const engine::Vector2 cell : {engine::Vector2{21, 66}, {22, 66}, {21, 67}, {22, 67}}) {
        const std::optional<engine::Vector2> point = _view.CellScreenPoint(cell);
        ASSERT_TRUE(point);
        middle = middle + *point / 4.0f;
    }
    ASSERT_TRUE(Play(*_host, _view,
        "wait 1\ntap " + std::to_string(middle.x) + " " + std::to_string(middle.y) + "\nwait 1\ntap-ui PlantingPanel/collect\nwait 1\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("contrend").empty(); }));
    EXPECT_EQ(Sent("contrend").front()["obj"].value("id", 0), 9) << Sent("contrend").front().dump();
}

TEST_F(PlaceholderTouchScriptTest, TheHenHouseIsFoundAndTappedByItsName)
{
    LoadClient();
    ASSERT_TRUE(Play(*_host, _view,
        "wait 1\ndrag-cells 18 68 25 70 0.5\nwait 1\nwait-object ChickenCorral\ntap-object ChickenCorral\nwait-ui AnimalsPanel/feed\n"));
}

} // namespace
