// The gather bubbles of the stock sample's story island against the
// development server, reached as a player reaches them (the HUD's map button,
// the island's pin) and tapped by an input script: a tap on a bush opens the
// bubbles of the bush, its neighbour and the stone, the tapped one active; a
// second tap on the bush clears it, which the server takes off the island, and
// the nearest bubble left becomes active; a tap on bare ground closes them all.

#include "integration/FarmScriptRun.h"
#include "integration/GameStartFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/Components/MapJungleBubblesComponent.h"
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

class IslandGatherBubblesTest : public GameStartFixture {
protected:
    // The sample island's rows: two bushes (objects 1 on 3 3, 2 on 4 6) and the stone (3 on 8 8).
    static constexpr int SAMPLE_ISLAND = 101;
    static constexpr int FAR_BUSH = 1;
    static constexpr int TAPPED_BUSH = 2;
    static constexpr int STONE = 3;

    IslandGatherBubblesTest() : GameStartFixture("island-gather-bubbles") {}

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

    // Still listed, or the island not saved yet.
    bool SavedOnIsland(int objectId) const
    {
        engine::json::Value record = FarmScriptRun::SavedRecord(_server);
        const engine::json::Value rows = record["maps"][std::to_string(SAMPLE_ISLAND)]["map"];
        return !rows.is_array() || std::any_of(rows.begin(), rows.end(),
            [objectId](const auto& row) { return row.is_array() && !row.empty() && row[0].template get<int>() == objectId; });
    }
};

TEST_F(IslandGatherBubblesTest, ABushOpensItsGroupASecondTapClearsItAndBareGroundClosesTheRest)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    ASSERT_TRUE(Play(*host, "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"));
    ASSERT_NE(dynamic_cast<MapIsland*>(Game::Map()), nullptr) << "the pin led to the island";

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

} // namespace
