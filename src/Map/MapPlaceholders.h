#pragma once
// What the map shows where its art does not exist: the ground's tiles as
// diamonds coloured by tile kind, and each object as a shaded iso block the
// size of its footprint with its entity's name on top.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Vector.h"

#include <string>
#include <vector>

class IsoGrid;

namespace engine {
class ShapeRenderer;
class Tilemap;
} // namespace engine

class MapPlaceholders {
public:
    MapPlaceholders() = delete;

    // Sorting order of the ground, below every object.
    static constexpr int GroundOrder = -1000;

    // The painted cells of the tile map, relative to the renderer's object.
    static void FillGround(engine::ShapeRenderer& renderer, const engine::Tilemap& tilemap, const IsoGrid& grid);
    // A block whose top corner is the object's pivot.
    static void FillBlock(engine::ShapeRenderer& renderer, const IsoGrid& grid, IsoCell size, const std::string& label);
    // The block's outline, for picking it.
    static std::vector<engine::Vector2> BlockOutline(const IsoGrid& grid, IsoCell size);
};
