#include "Map/MapPlaceholders.h"

#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/TileBase.h"

#include "engine/core/Color.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Tilemap.h"

#include <algorithm>
#include <map>

namespace {

engine::Color TileColor(const engine::TileAsset* tile)
{
    static const std::map<std::string, engine::Color, std::less<>> colors{
        {"ground", {0.42f, 0.66f, 0.27f, 1}},
        {"sand", {0.86f, 0.78f, 0.50f, 1}},
        {"water", {0.25f, 0.50f, 0.80f, 1}},
        {"road", {0.62f, 0.60f, 0.56f, 1}},
        {"car_road", {0.45f, 0.45f, 0.45f, 1}},
        {"teleport", {0.50f, 0.72f, 0.40f, 1}},
        {"fence", {0.55f, 0.42f, 0.26f, 0.85f}},
    };
    const auto* named = dynamic_cast<const TileBase*>(tile);
    auto found = named != nullptr ? colors.find(named->Name()) : colors.end();
    return found != colors.end() ? found->second : engine::Color{0.7f, 0.3f, 0.7f, 1};
}

struct BlockCorners {
    engine::Vector2 Top;
    engine::Vector2 Left;
    engine::Vector2 Right;
    engine::Vector2 Bottom;
    engine::Vector2 Lift;
};

// The footprint's diamond below the pivot and the block's height; an entity
// without a size still shows one cell.
BlockCorners CornersOf(const IsoGrid& grid, IsoCell footprint)
{
    const IsoCell size{std::max(footprint.x, 1), std::max(footprint.y, 1)};
    const engine::Vector2 half = grid.CellSize() / 2.0f;
    const auto sx = static_cast<float>(size.x);
    const auto sy = static_cast<float>(size.y);
    return {{0, 0}, {-sx * half.x, -sx * half.y}, {sy * half.x, -sy * half.y}, {(sy - sx) * half.x, -(sx + sy) * half.y},
        {0, static_cast<float>(std::min(size.x, size.y)) * half.y * 2.2f}};
}

engine::Color Shade(engine::Color color, float factor)
{
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace

void MapPlaceholders::FillGround(engine::ShapeRenderer& renderer, const engine::Tilemap& tilemap, const IsoGrid& grid)
{
    renderer.Polygons.clear();
    renderer.SetSortingOrder(GroundOrder);
    const engine::Vector2 half = grid.CellSize() / 2.0f;
    const auto low = tilemap.CellBoundsMin();
    const auto high = tilemap.CellBoundsMax();
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const auto& tile = tilemap.GetTile({x, y, 0});
            if (tile == nullptr) {
                continue;
            }
            // A faint checker keeps the cells apart.
            const engine::Color fill = Shade(TileColor(tile.get()), (x + y) % 2 == 0 ? 1.0f : 0.93f);
            const engine::Vector2 bottom = grid.CellToWorld(IsoCell{x, y});
            renderer.Polygons.push_back({{bottom, bottom + engine::Vector2{half.x, half.y}, bottom + engine::Vector2{0, half.y * 2},
                                            bottom + engine::Vector2{-half.x, half.y}},
                fill});
        }
    }
}

void MapPlaceholders::FillBlock(engine::ShapeRenderer& renderer, const IsoGrid& grid, IsoCell size, const std::string& label)
{
    const auto [top, left, right, bottom, lift] = CornersOf(grid, size);
    const engine::Color body{0.80f, 0.62f, 0.42f, 1};
    renderer.Polygons = {
        {{left, bottom, bottom + lift, left + lift}, Shade(body, 0.75f)},
        {{bottom, right, right + lift, bottom + lift}, Shade(body, 0.6f)},
        {{top + lift, left + lift, bottom + lift, right + lift}, body},
    };
    renderer.Label = label;
    renderer.LabelPoint = (top + bottom) / 2.0f + lift;
    renderer.LabelSize = grid.CellSize().y * 0.45f;
}

std::vector<engine::Vector2> MapPlaceholders::BlockOutline(const IsoGrid& grid, IsoCell size)
{
    const auto [top, left, right, bottom, lift] = CornersOf(grid, size);
    return {left, bottom, right, right + lift, top + lift, left + lift};
}
