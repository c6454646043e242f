// The player walks through the farm's gate to the sample second estate against
// the development server:
// its story starts on the estate's map (seeded from the estate's data file,
// with its texts and content catalogue), the scene comes with the second
// estate's own map kind, the camera rests on the last opened region at its
// zoom, the HUD shows the estate's level bar, and the HUD's home button,
// tapped by the input script, takes the player back to the farm.

#include "integration/EstateGateFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapEstate2.h"
#include "Map/MapHome.h"
#include "Static/Areas/Area.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "User/Map/UserMap.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The sample estate 4000: its last opened room is the kitchen, whose region
// point (object 754) centres the camera on cell (10, 10) at zoom 2.5.
class EstateRoadTest : public EstateGateFixture {
protected:
    static constexpr int ESTATE2_AREA = 4000;
    static constexpr IsoCell REGION_CAMERA_CELL{10, 10};
    static constexpr float REGION_ZOOM = 2.5f;

    EstateRoadTest() : EstateGateFixture("estate-road", "account-estate") {}

    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
};

TEST_F(EstateRoadTest, TheSecondEstateOpensOnItsLastRegionAndTheHomeButtonLeadsBackToTheFarm)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheGate(*host, view, [] { return dynamic_cast<MapEstate2*>(Game::Map()) != nullptr; }));
    auto* estate = dynamic_cast<MapEstate2*>(Game::Map());
    ASSERT_NE(estate, nullptr) << "the map shown is not the second estate";
    EXPECT_EQ(estate->UserMap().Area().Id, ESTATE2_AREA);
    EXPECT_TRUE(estate->IsHome()) << "the player's own estate";

    ASSERT_NE(estate->ViewPort.Get(), nullptr);
    EXPECT_EQ(estate->ViewPort->CenterPoint(), REGION_CAMERA_CELL) << "the camera rests on the last opened region";
    EXPECT_FLOAT_EQ(estate->ViewPort->Zoom(), REGION_ZOOM);
    const HudContent* hud = Game::HUD.Get() != nullptr ? Game::HUD->Content.Get() : nullptr;
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Shown(hud->Estate2LevelSlider.Get())) << "the estate's level bar";
    EXPECT_TRUE(Shown(hud->homeButton.Get()));

    ASSERT_TRUE(Play(*host, view, "wait 1\ntap-ui homeButton\nwait 1\n"));
    ASSERT_TRUE(RunUntil([] {
        const auto* home = dynamic_cast<MapHome*>(Game::Map());
        return home != nullptr && home->IsHome() && FullyLoaded();
    })) << "the home button leads back to the own farm";
    EXPECT_FALSE(Shown(hud->Estate2LevelSlider.Get())) << "the farm has no estate bar";
}

} // namespace
