// The clouds and bubbles of the sample's story island against the development
// server, reached as a player reaches them (the HUD's map button, the island's
// pin) and tapped by an input script. On the stock island a tap on a bush opens the
// gather bubbles of the bush, its neighbour and the stone, the tapped one
// active; a second tap on the bush clears it, which the server takes off the
// island, and the nearest bubble left becomes active; a tap on bare ground
// closes them all. With an energy basket beside the start
// ("story-energy-container") one chest and one energy container are lit on
// arrival, and opening the basket puts the energy bubble out. Behind a hedge
// across the island ("story-clouds") the far side waits under the clouds, the
// locked chest there out of reach, until clearing one hedge opens the way.

#include "integration/FarmScriptRun.h"
#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/Components/MapChestsBubblesComponent.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapEnergyBubblesComponent.h"
#include "Map/Components/MapJungleBubblesComponent.h"
#include "Map/Components/MapObjectGiftPanelComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "UI/ConcretePanels/BubbleItemCount.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

class IslandCloudsAndBubblesTest : public GameStartFixture {
protected:
    // The sample island's rows: two bushes (objects 1 on 3 3, 2 on 4 6), the
    // stone (3 on 8 8) and the locked chest (4 on 10 4); the scenario's energy
    // basket is object 7 on 6 4, the hedge's piece on 7 3 object 11.
    static constexpr int SAMPLE_ISLAND = 101;
    static constexpr int FAR_BUSH = 1;
    static constexpr int TAPPED_BUSH = 2;
    static constexpr int STONE = 3;
    static constexpr int LOCKED_CHEST = 4;
    static constexpr int ENERGY_BASKET = 7;
    static constexpr int HEDGE_PIECE = 11;

    explicit IslandCloudsAndBubblesTest(const std::string& scenario = {}) : GameStartFixture("island-clouds-bubbles", scenario) {}

    // Loaded, and on the island through the HUD's map button and the island's pin.
    void ToTheIsland(engine::EngineHost& host)
    {
        Load();
        ASSERT_TRUE(Play(host, "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"));
        ASSERT_NE(dynamic_cast<MapIsland*>(Game::Map()), nullptr) << "the pin led to the island";
    }

    ::testing::AssertionResult Play(engine::EngineHost& host, const std::string& script)
    {
        GameInputScriptView view;
        return RunScript(host.PlayInputScript(engine::InputScript::Parse(script), view));
    }

    // The open bubbles by their object's id: whether each is the active one.
    static std::map<int, bool> OpenBubbles()
    {
        const MapBase* map = Game::Map();
        const auto* bubbles = map != nullptr ? map->GetMapComponent<MapJungleBubblesComponent>() : nullptr;
        std::map<int, bool> open;
        if (bubbles == nullptr) {
            return open;
        }
        for (const MapJungleBubblesComponent::GatherBubble& bubble : bubbles->Bubbles) {
            const MapObject* object = bubble.Object.Get();
            const BubbleItemCount* panel = bubble.Bubble.Get();
            if (object != nullptr && object->UserMapObject != nullptr && panel != nullptr) {
                open[object->UserMapObject->Id] = panel->IsActiveBubble();
            }
        }
        return open;
    }

    // The object whose bubble the container component of kind T keeps lit; 0 for none.
    template <class T>
    static int LitContainer()
    {
        const MapBase* map = Game::Map();
        const auto* bubbles = map != nullptr ? map->GetMapComponent<T>() : nullptr;
        const MapObjectGiftPanelComponent* lit = bubbles != nullptr ? bubbles->LastBubble() : nullptr;
        return lit != nullptr && lit->UserMapObject() != nullptr ? lit->UserMapObject()->Id : 0;
    }

    // Still listed, or the island not saved yet.
    bool SavedOnIsland(int objectId) const
    {
        engine::json::Value record = FarmScriptRun::SavedRecord(_server);
        const engine::json::Value rows = record["maps"][std::to_string(SAMPLE_ISLAND)]["map"];
        return !rows.is_array() || std::any_of(rows.begin(), rows.end(),
            [objectId](const auto& row) { return row.is_array() && !row.empty() && row[0].template get<int>() == objectId; });
    }
};

class IslandEnergyContainerBubblesTest : public IslandCloudsAndBubblesTest {
protected:
    IslandEnergyContainerBubblesTest() : IslandCloudsAndBubblesTest("story-energy-container") {}
};

class IslandBehindAHedgeTest : public IslandCloudsAndBubblesTest {
protected:
    IslandBehindAHedgeTest() : IslandCloudsAndBubblesTest("story-clouds") {}

    static bool Opened(IsoCell cell)
    {
        const MapBase* map = Game::Map();
        const auto* clouds = map != nullptr ? map->GetMapComponent<MapCloudsComponent>() : nullptr;
        return clouds != nullptr && clouds->IsPointOpened(cell);
    }
    static bool ChestOutOfTheClouds()
    {
        const MapBase* map = Game::Map();
        const MapObject* chest = map != nullptr ? map->GetById(LOCKED_CHEST) : nullptr;
        return chest != nullptr && MapObjectUnderCloudComponent::IsAvailableFor(*chest);
    }
};

std::unique_ptr<engine::EngineHost> StartHost(engine::Application& application, engine::Disposable& pointer)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(application, 1280, 720);
    pointer = host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    return host;
}

TEST_F(IslandCloudsAndBubblesTest, ABushOpensItsGroupASecondTapClearsItAndBareGroundClosesTheRest)
{
    engine::Disposable pointer;
    const std::unique_ptr<engine::EngineHost> host = StartHost(_application, pointer);
    ToTheIsland(*host);

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\n"));
    EXPECT_EQ(OpenBubbles(), (std::map<int, bool>{{FAR_BUSH, false}, {TAPPED_BUSH, true}, {STONE, false}}));

    ASSERT_TRUE(Play(*host, "tap-cell 4 6\nwait 1\n"));
    EXPECT_TRUE(UntilAnswered([this] { return !SavedOnIsland(TAPPED_BUSH); })) << "the server took the bush off";
    EXPECT_EQ(Game::Map()->UserMap()[TAPPED_BUSH], nullptr);
    EXPECT_EQ(OpenBubbles(), (std::map<int, bool>{{FAR_BUSH, true}, {STONE, false}}))
        << "the bush beside it, nearer than the stone, is active now";

    ASSERT_TRUE(Play(*host, "tap-cell 7 3\nwait 0.5\n"));
    EXPECT_TRUE(OpenBubbles().empty());
    EXPECT_TRUE(SavedOnIsland(FAR_BUSH)) << "the tap on the ground closed the bubbles and cleared nothing";
}

TEST_F(IslandEnergyContainerBubblesTest, AChestAndTheEnergyBasketAreLitAndOpeningTheBasketPutsItsBubbleOut)
{
    engine::Disposable pointer;
    const std::unique_ptr<engine::EngineHost> host = StartHost(_application, pointer);
    ToTheIsland(*host);
    EXPECT_EQ(LitContainer<MapEnergyBubblesComponent>(), ENERGY_BASKET);
    EXPECT_EQ(LitContainer<MapChestsBubblesComponent>(), LOCKED_CHEST) << "the chest nearest the middle of the screen";

    ASSERT_TRUE(Play(*host, "tap-cell 6 4\nwait 1\n"));
    EXPECT_TRUE(UntilAnswered([this] { return !SavedOnIsland(ENERGY_BASKET); })) << "the server took the basket off";
    EXPECT_EQ(LitContainer<MapEnergyBubblesComponent>(), 0) << "no energy container is left";
    EXPECT_EQ(LitContainer<MapChestsBubblesComponent>(), LOCKED_CHEST);
}

TEST_F(IslandBehindAHedgeTest, ClearingAPieceOfTheHedgeOpensTheCloudsOverTheFarSide)
{
    engine::Disposable pointer;
    const std::unique_ptr<engine::EngineHost> host = StartHost(_application, pointer);
    ToTheIsland(*host);
    EXPECT_TRUE(Opened({5, 5})) << "the player's side";
    EXPECT_FALSE(Opened({11, 5})) << "the far side lies under the clouds";
    EXPECT_FALSE(ChestOutOfTheClouds());

    ASSERT_TRUE(Play(*host, "tap-cell 7 4\nwait 1\ntap-cell 7 4\nwait 1\n"));
    EXPECT_TRUE(UntilAnswered([this] { return !SavedOnIsland(HEDGE_PIECE); })) << "the server took the piece off";
    EXPECT_TRUE(Opened({7, 3})) << "the gap";
    EXPECT_TRUE(Opened({11, 5}));
    EXPECT_TRUE(ChestOutOfTheClouds());
}

} // namespace
