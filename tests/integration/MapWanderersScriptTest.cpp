// The chicken coop of "buildings-chicken-food" against the development server:
// fed from the coop's panel, the hens, drawn by their stand-in figures as the
// sample has no art for them, wander about the coop while they eat in sight.

#include "integration/ScreenScriptFixture.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Random.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class MapWanderersScriptTest : public ScreenScriptFixture {
protected:
    MapWanderersScriptTest() : ScreenScriptFixture("map-wanderers", "buildings-chicken-food") {}

    static std::vector<MapCoteAnimal*> Hens()
    {
        return Game::Map()->GetGameObject().GetComponentsInChildren<MapCoteAnimal>(true);
    }
};

TEST_F(MapWanderersScriptTest, FedHensWanderAboutTheCoopWhileInSight)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    GameInputScriptView view;
    Load();
    // Seeded once the farm is shown, so that the frames a load takes do not shift the hens' rolls.
    engine::Random::Seed(7);
    ASSERT_TRUE(Play(*host, view,
        "wait 1\ndrag-cells 18 68 25 70 0.5\nwait 1\ntap-cell 17 73\nwait 1\n"
        "tap-ui AnimalsPanel/feed\nwait 0.5\ntap-ui AnimalsPanel/feed\nwait 0.5\ntap-ui AnimalsPanel/feed\nwait 1\n"
        "tap-cell 19 82\nwait 1\n"));
    const std::vector<MapCoteAnimal*> hens = Hens();
    ASSERT_FALSE(hens.empty());
    std::vector<IsoCell> start;
    for (const MapCoteAnimal* hen : hens) {
        start.push_back(hen->Position());
    }

    ASSERT_TRUE(Play(*host, view, "wait 40\n"));
    int moved = 0;
    for (std::size_t i = 0; i < hens.size(); ++i) {
        moved += (hens[i]->Position() != start[i] || hens[i]->MovableLogic()->IsMoving) ? 1 : 0;
    }
    EXPECT_GT(moved, 0) << "in forty seconds some eating hen has stepped";
}

} // namespace
