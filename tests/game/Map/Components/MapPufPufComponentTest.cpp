// Smoke puffs on an island's taps: only over ground still under clouds, each
// drifting and fading away within a second and a half.

#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapPufPufComponent.h"
#include "Map/MapIsland.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Taps cells of a loaded island and counts the smoke puffs that come of it. The constructor lays a
// wall of obstacles and registers puff templates that note each object they build in one shared
// list, so the tests judge the component by that list. A test loads the island first, then picks a
// cell, taps it and runs frames. The cell search and the tap both read the shown map, so neither
// can be used before the load.
class MapPufPufComponentTest : public test::IslandSceneFixture {
protected:
    static constexpr int WALL_ENTITY = 990;

    MapPufPufComponentTest()
    {
        // Rocks across the island keep its far side under the clouds the opening at load leaves.
        DefineStory(WALL_ENTITY, "obstacle");
        std::string rows;
        for (int y = 0; y < 20; ++y) {
            // A row is id, entity, x, y: y = 3 gives [903,990,14,3], so the wall fills column 14
            // from edge to edge.
            rows += (rows.empty() ? "" : ",") + ("[" + std::to_string(900 + y) + "," + std::to_string(WALL_ENTITY) + ",14," + std::to_string(y) + "]");
        }
        Place(Island(), rows);
        for (int i = 1; i <= MapPufPufComponent::PuffCount; ++i) {
            engine::Resources::Register(std::string(MapPufPufComponent::PUF) + std::to_string(i), [made = Made](engine::GameObject& root) {
                made->emplace_back(&root);
                engine::GameObject::Create("sprite", &root).AddComponent<engine::SpriteRenderer>();
            });
        }
    }

    MapIsland& Shown() { return dynamic_cast<MapIsland&>(*Game::Map()); }
    MapPufPufComponent& Puffs() { return *Shown().GetMapComponent<MapPufPufComponent>(); }
    void TapOn(IsoCell cell)
    {
        Puffs().OnWorldPointClick(Shown().TileMatrix->GetCellCenterWorld(cell));
        Frames(3);
    }
    // A cell behind the rocks, left under its clouds.
    IsoCell Closed()
    {
        const auto& clouds = *Shown().GetMapComponent<MapCloudsComponent>();
        // Starts at the far edge and stops at x = 15, just behind the wall, so a wall cell is
        // never returned.
        for (int x = 19; x > 14; --x) {
            for (int y = 0; y < 20; ++y) {
                if (!clouds.IsPointOpened({x, y})) {
                    return {x, y};
                }
            }
        }
        // This failure does not stop the test, so a cell must still be returned.
        ADD_FAILURE() << "the whole island opened at load";
        return {0, 0};
    }
    int Alive() const
    {
        int alive = 0;
        // A handle turns false when its object is destroyed but keeps its place in the list: the
        // list's size counts puffs built, this sum those left.
        for (const auto& puff : *Made) {
            alive += puff ? 1 : 0;
        }
        return alive;
    }

    // The templates outlive the test: they keep the list alive themselves.
    std::shared_ptr<std::vector<engine::Handle<engine::GameObject>>> Made
        = std::make_shared<std::vector<engine::Handle<engine::GameObject>>>();
};

} // namespace

TEST_F(MapPufPufComponentTest, ATapUnderTheCloudsMakesThreePuffsThatDriftFadeAndGo)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    const IsoCell closed = Closed();

    TapOn(closed);
    ASSERT_EQ(Made->size(), 3u);
    const engine::Vector3 tapped = Shown().TileMatrix->GetCellCenterWorld(closed);
    for (const auto& puff : *Made) {
        ASSERT_TRUE(puff);
        EXPECT_EQ(puff->Parent(), Shown().ObjectsContainer.Get());
    }
    // With the three frames of the tap this makes 38: the puff must still exist here, already
    // partly faded.
    Frames(35);
    engine::GameObject& first = *(*Made)[0].Get();
    EXPECT_LT(first.GetComponentInChildren<engine::SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_LE(engine::Vector2::Distance(first.GetTransform().Position().XY(), tapped.XY()), 1.0f / 3.0f + 1e-4f);
    Frames(45);
    EXPECT_EQ(Alive(), 0) << "gone after a second and a half";
}

TEST_F(MapPufPufComponentTest, NoPuffsOverOpenGroundOutsideTheMapOrOnAMapWithoutClouds)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    TapOn(Shown().GetMapComponent<MapCloudsComponent>()->GetOpenedTilesList().front());
    TapOn({-30, -30});
    // Found before the clouds component is destroyed, because the search asks that component.
    const IsoCell closed = Closed();
    Shown().DestroyComponent<MapCloudsComponent>();
    TapOn(closed);
    EXPECT_TRUE(Made->empty());
}

TEST_F(MapPufPufComponentTest, PuffsOfAMapThatGoesGoWithIt)
{
    ASSERT_TRUE(Load(Island(), MapKind::MapIsland));
    TapOn(Closed());
    ASSERT_EQ(Alive(), 3);
    Shown().DestroyComponent<MapPufPufComponent>();
    // Only five frames after the tap, when a puff left alone would still be there, as the first
    // test shows at 38 frames.
    Frames(2);
    EXPECT_EQ(Alive(), 0);
}
