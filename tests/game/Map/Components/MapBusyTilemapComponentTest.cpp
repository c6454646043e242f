// The busy-tile overlay over the farm: which cells a drawing paints and how,
// the objects it tints and gives their colour back, and the last removed
// object the map remembers.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Events/EventController.h"
#include "Map/Components/MapBusyTilemapComponent.h"
#include "Map/Components/MapLastRemovedComponent.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Tilemap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Notes each tint instead of colouring art.
class TintRecorder : public AnimationController {
public:
    // Tints in the order they came, so a test can check both the colours and that none was given
    // twice.
    std::vector<engine::Color> Tints;
    void SetColor(engine::Color color) override { Tints.push_back(color); }
};

constexpr engine::Color Red{1, 0, 0, 1};

class MapBusyTilemapComponentTest : public test::BenchFarmFixture {
protected:
    MapBusyTilemapComponentTest()
    {
        // Two separate tile assets, so comparing pointers tells a free cell from a busy one.
        Game::BasePrefabs->TileEnabled42 = std::make_shared<const TileBase>("enabled");
        Game::BasePrefabs->TileDisabled42 = std::make_shared<const TileBase>("disabled");
        // A footprint of 2 by 2 puts the bench on several cells, which the footprint and
        // single-tint tests need.
        GiveFootprint(Shown(1), {2, 2});
    }

    // Adds the overlay on the first call and is used afterwards to reach the same one. Once the
    // component is destroyed, the next call makes a new one.
    MapBusyTilemapComponent& Busy() { return Home().AddMapComponent<MapBusyTilemapComponent>(); }
    std::shared_ptr<const engine::TileAsset> Painted(IsoCell cell) { return Busy().Tilemap()->GetTile({cell.x, cell.y, 0}); }
    static Tile Free() { return Game::BasePrefabs->TileEnabled42; }
    static Tile Taken() { return Game::BasePrefabs->TileDisabled42; }
    // The overlay also draws one polygon for each painted cell, so this count must agree with the
    // tiles.
    std::size_t Diamonds() { return Busy().Tilemap()->GetGameObject().GetComponent<engine::ShapeRenderer>()->Polygons.size(); }
    // Counts with both corners included, unlike DrawByRect, which leaves out its larger corner.
    int PaintedCount(IsoCell from, IsoCell to)
    {
        int count = 0;
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y) {
                count += Painted({x, y}) != nullptr ? 1 : 0;
            }
        }
        return count;
    }
};

} // namespace

TEST_F(MapBusyTilemapComponentTest, TheOverlayLiesUnderTheGridAboveTheGround)
{
    engine::Tilemap* tilemap = Busy().Tilemap();
    ASSERT_NE(tilemap, nullptr);
    EXPECT_EQ(tilemap->GetGameObject().Name(), "BusyTileMap");
    ASSERT_NE(tilemap->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(tilemap->GetGameObject().Parent()->Name(), "Grid");
    auto* renderer = tilemap->GetGameObject().GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SortingOrder(), 52);
}

TEST_F(MapBusyTilemapComponentTest, ARectPaintsFromTheSmallerCornerUpToTheLargerOneEachCellByWhatItHolds)
{
    const IsoCell at = Shown(1).Position();
    // The corners are given in reverse on purpose. Sorted, x runs from -2 up to but not including
    // 2 and y from -2 up to but not including 1, so 4 by 3 makes 12 cells.
    Busy().DrawByRect(at + IsoCell{2, 1}, at - IsoCell{2, 2}, false);
    EXPECT_EQ(PaintedCount(at - IsoCell{4, 4}, at + IsoCell{4, 4}), 12) << "four columns, three rows";
    // What lies on this corner isn't fixed by the test, so the overlay is asked whether the cell
    // is busy and the tile has to agree.
    EXPECT_EQ(Painted(at - IsoCell{2, 2}), std::shared_ptr<const engine::TileAsset>(Busy().IsDisabledTile(at - IsoCell{2, 2}) ? Taken() : Free()));
    EXPECT_EQ(Painted(at), Taken()) << "the bench's cell";
    EXPECT_EQ(Painted(at + IsoCell{2, 0}), nullptr) << "the larger x is left out";
    EXPECT_EQ(Diamonds(), 12u);

    Busy().DrawByTiles({{-50, -50}, at + IsoCell{3, 3}}, false);
    EXPECT_EQ(Painted(at), nullptr) << "a new drawing clears the last";
    EXPECT_EQ(Painted({-50, -50}), Taken()) << "outside the map counts as busy";
    EXPECT_EQ(Diamonds(), 2u);

    Home().DestroyComponent<MapBusyTilemapComponent>();
    // Painted reaches a newly made overlay here, so this shows that the old one left no tile
    // behind.
    EXPECT_EQ(PaintedCount({-50, -50}, {-50, -50}), 0);
}

TEST_F(MapBusyTilemapComponentTest, AnObjectsDrawingCoversItsFootprintWidenedByTheMargins)
{
    MapObject& bench = Shown(1);
    // Position is the footprint's highest cell, so the lowest is Position - Size + 1. With size 2
    // and margins 1 and 2 the drawing runs from (-2, -3) to (1, 2) around the bench, which is 4 by
    // 6, or 24 cells.
    const IsoCell low = bench.Position() - bench.Size + IsoCell{1, 1} - IsoCell{1, 2};
    const IsoCell high = bench.Position() + IsoCell{1, 2};
    Busy().DrawByMapObject(bench, 1, 2);
    EXPECT_EQ(PaintedCount(low - IsoCell{2, 2}, high + IsoCell{2, 2}), (high.x - low.x + 1) * (high.y - low.y + 1));
    EXPECT_NE(Painted(low), nullptr);
    EXPECT_NE(Painted(high), nullptr);
}

TEST_F(MapBusyTilemapComponentTest, TintedObjectsTurnRedOnceAndGetWhiteBackWithTheNextDrawing)
{
    MapObject& bench = Shown(1);
    auto& recorder = bench.GetGameObject().AddComponent<TintRecorder>();
    // The tint goes through the object's AnimationController, so the recorder is put in its place.
    bench.AnimationController = &recorder;
    const IsoCell at = bench.Position();
    // Runs from 3 below the bench's cell to 1 above it on both axes, so all four cells of the
    // footprint are inside.
    Busy().DrawByRect(at - bench.Size - IsoCell{1, 1}, at + IsoCell{2, 2}, true);
    EXPECT_EQ(recorder.Tints, std::vector<engine::Color>{Red}) << "an object on several cells is tinted once";

    // Lies clear of the bench, so the only tint it can cause there is the white that undoes the
    // red.
    Busy().DrawByRect(at + IsoCell{5, 5}, at + IsoCell{7, 7}, false);
    EXPECT_EQ(recorder.Tints, (std::vector<engine::Color>{Red, engine::Color::White()}));
    Busy().KillOldDraw();
    EXPECT_EQ(recorder.Tints.size(), 2u) << "only the objects of the last drawing";
}

TEST_F(MapBusyTilemapComponentTest, TheLastRemovedObjectIsTheLatestRemovalHeardOnAnyMap)
{
    auto& last = Home().AddMapComponent<MapLastRemovedComponent>();
    auto kept = std::make_shared<UserMapObject>(7, nullptr, nullptr);
    auto removed = std::make_shared<UserMapObject>(8, nullptr, nullptr);
    removed->IsRemoved = true;

    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(kept));
    EXPECT_EQ(last.LastRemovedObject, nullptr) << "a change that is no removal";
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(removed));
    // A later update without a removal must not replace the object that is remembered.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(kept));
    EXPECT_EQ(last.LastRemovedObject, removed);

    // The reference last is dead from here on and must not be read again.
    Home().DestroyComponent<MapLastRemovedComponent>();
    auto later = std::make_shared<UserMapObject>(9, nullptr, nullptr);
    later->IsRemoved = true;
    // Heard by nobody: the component left the bus when it went.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(later));
}
