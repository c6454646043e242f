/*
 * Paints, recolours and clears cells of a tilemap and reads them back, to pin down its bounds and
 * its per-cell colour and flags. Each test makes its own map and changes it step by step, so every
 * expectation depends on the calls above it.
 */
#include "engine/scene/Tilemap.h"

#include "SceneTestSupport.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PaintedTile : engine::TileAsset {};

class TilemapTest : public scenetest::SceneTest {};

TEST_F(TilemapTest, BoundsHoldEveryPaintedCellAndOutliveClearedOnes)
{
    auto& map = engine::GameObject::Create("Matrix").AddComponent<engine::Tilemap>();
    EXPECT_EQ(map.CellBoundsMin(), (engine::Tilemap::CellPosition{}));
    EXPECT_EQ(map.CellBoundsMax(), (engine::Tilemap::CellPosition{}));

    const auto grass = std::make_shared<const PaintedTile>();
    map.SetTile({-2, 3, 0}, grass);
    EXPECT_EQ(map.CellBoundsMin(), (engine::Tilemap::CellPosition{-2, 3, 0}));
    EXPECT_EQ(map.CellBoundsMax(), (engine::Tilemap::CellPosition{-1, 4, 1})) << "the maximum is exclusive";
    // The bounds grow per axis: x now runs from -2 to 4 and y from -1 to 3. The exclusive maximum
    // is therefore 5, 4, 1, a corner that belongs to no single painted cell.
    map.SetTile({4, -1, 0}, grass);
    EXPECT_EQ(map.CellBoundsMin(), (engine::Tilemap::CellPosition{-2, -1, 0}));
    EXPECT_EQ(map.CellBoundsMax(), (engine::Tilemap::CellPosition{5, 4, 1}));
    EXPECT_EQ(map.GetTile({4, -1, 0}), grass);
    EXPECT_FALSE(map.HasTile({0, 0, 0}));

    // A null tile clears the cell. As the bounds stay, they can't tell whether a cell is painted;
    // HasTile does.
    map.SetTile({4, -1, 0}, nullptr);
    EXPECT_FALSE(map.HasTile({4, -1, 0}));
    EXPECT_EQ(map.CellBoundsMax(), (engine::Tilemap::CellPosition{5, 4, 1})) << "clearing keeps the extent";
}

TEST_F(TilemapTest, APaintedCellStartsWhiteAndLockedAndTakesItsColourOnceUnlocked)
{
    auto& map = engine::GameObject::Create("Clouds").AddComponent<engine::Tilemap>();
    const auto cloud = std::make_shared<const PaintedTile>();
    const engine::Tilemap::CellPosition cell{3, 3, 0};
    const engine::Color faded{1, 1, 1, 0.4f};

    map.SetColor(cell, faded);
    EXPECT_EQ(map.GetColor(cell), engine::Color::White()) << "an empty cell has no colour to set";
    map.SetTile(cell, cloud);
    EXPECT_EQ(map.GetTileFlags(cell), engine::TileFlags::LockColor);
    map.SetColor(cell, faded);
    EXPECT_EQ(map.GetColor(cell), engine::Color::White()) << "locked";

    map.SetTileFlags(cell, engine::TileFlags::None);
    map.SetColor(cell, faded);
    EXPECT_EQ(map.GetColor(cell), faded);
    // The same tile is painted again, so the return to white comes from the call itself and not
    // from a change of tile.
    map.SetTile(cell, cloud);
    EXPECT_EQ(map.GetColor(cell), engine::Color::White()) << "painting again starts afresh";
    map.SetTile(cell, nullptr);
    EXPECT_EQ(map.GetTileFlags(cell), engine::TileFlags::None);
}

} // namespace
