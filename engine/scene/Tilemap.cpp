/*
 * Keeps the painted cells in a hash map and turns those that carry a look into coloured diamonds.
 * Changes to tiles, colours or cell size only mark the shapes stale; the next LocalShapes call
 * rebuilds the whole list, and later calls return the kept one. The shapes are relative to the
 * map's object, so moving the map needs no rebuild: ToRenderable adds the current position as the
 * origin.
 */
#include "engine/scene/Tilemap.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace engine {

void Tilemap::SetTile(CellPosition position, std::shared_ptr<const TileAsset> tile)
{
    _shapesStale = true;
    if (tile == nullptr) {
        _tiles.erase(position);
        return;
    }
    // Must run before the insertion below, because Widen recognises the first painted cell by the
    // map still being empty.
    Widen(position);
    _tiles[position] = Painted{std::move(tile), Color::White(), TileFlags::LockColor};
}

const std::shared_ptr<const TileAsset>& Tilemap::GetTile(CellPosition position) const
{
    // A static null pointer, so that an empty cell can be answered by reference too.
    static const std::shared_ptr<const TileAsset> none;
    const auto found = _tiles.find(position);
    return found != _tiles.end() ? found->second.Tile : none;
}

engine::Color Tilemap::GetColor(CellPosition position) const
{
    const auto found = _tiles.find(position);
    return found != _tiles.end() ? found->second.Color : Color::White();
}

void Tilemap::SetColor(CellPosition position, engine::Color color)
{
    const auto found = _tiles.find(position);
    if (found != _tiles.end() && found->second.Flags != TileFlags::LockColor) {
        found->second.Color = color;
        _shapesStale = true;
    }
}

TileFlags Tilemap::GetTileFlags(CellPosition position) const
{
    const auto found = _tiles.find(position);
    return found != _tiles.end() ? found->second.Flags : TileFlags::None;
}

void Tilemap::SetTileFlags(CellPosition position, TileFlags flags)
{
    if (const auto found = _tiles.find(position); found != _tiles.end()) {
        found->second.Flags = flags;
    }
}

Vector2 Tilemap::CellToLocal(int x, int y) const
{
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    // With a cell size of (1, 0.5), cell (2, 1) lies at (0.5, 0.75): x grows to the right and up,
    // y to the left and up.
    return {(fx - fy) * _cellSize.x * 0.5f, (fx + fy) * _cellSize.y * 0.5f};
}

Renderable Tilemap::ToRenderable() const
{
    Renderable shape;
    shape.Shapes = LocalShapes();
    shape.Origin = GetTransform().Position().XY();
    return shape;
}

const std::vector<Renderable::Polygon>& Tilemap::LocalShapes() const
{
    if (!_shapesStale) {
        return _localShapes;
    }
    _shapesStale = false;
    struct Drawn {
        CellPosition Cell;
        const TileAsset::Look* Look;
        engine::Color Fill;
    };
    std::vector<Drawn> drawn;
    for (const auto& [cell, painted] : _tiles) {
        const auto& look = painted.Tile->GetLook();
        // A tile without a look gets a clear fill and so fails the alpha test, which keeps the
        // dereference of look below valid.
        const engine::Color fill = look.has_value() ? look->Fill * painted.Color * _color : Color::Clear();
        if (fill.a > 0.0f) {
            drawn.push_back({cell, &*look, fill});
        }
    }
    // Cells further back (a larger x + y) first, so nearer tiles cover them.
    auto backToFront = [](const Drawn& tile) { return std::make_tuple(-(tile.Cell.x + tile.Cell.y), tile.Cell.x, tile.Cell.z); };
    // The sum is negated to put larger sums first: cell (2, 2) sorts before (1, 1). Equal sums go
    // by x and then z, so the order does not depend on the hash map's.
    std::sort(drawn.begin(), drawn.end(), [&backToFront](const Drawn& a, const Drawn& b) { return backToFront(a) < backToFront(b); });
    _localShapes.clear();
    _localShapes.reserve(drawn.size());
    for (const Drawn& tile : drawn) {
        // Span 1 gives low 0 and high 1, the cell itself; span 3 gives 1 and 2, so cell 5 covers 4
        // to 6.
        const int low = tile.Look->Span / 2;
        const int high = tile.Look->Span - low;
        const int x = tile.Cell.x;
        const int y = tile.Cell.y;
        _localShapes.push_back({{CellToLocal(x - low, y - low), CellToLocal(x + high, y - low), CellToLocal(x + high, y + high),
                                   CellToLocal(x - low, y + high)},
            tile.Fill});
    }
    return _localShapes;
}

std::size_t Tilemap::CellHash::operator()(const CellPosition& position) const
{
    // The casts through uint32 keep a negative y from spreading sign bits over the half that holds
    // x.
    const auto xy = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(position.x)) << 32)
        | static_cast<std::uint32_t>(position.y);
    return std::hash<std::uint64_t>{}(xy) ^ (std::hash<int>{}(position.z) << 1);
}

void Tilemap::Widen(CellPosition position)
{
    // Equal bounds mean nothing was painted yet. A map whose tiles were all cleared has unequal
    // bounds and goes on widening them.
    if (_tiles.empty() && _min == _max) {
        _min = position;
        _max = {position.x + 1, position.y + 1, position.z + 1};
        return;
    }
    _min = {std::min(_min.x, position.x), std::min(_min.y, position.y), std::min(_min.z, position.z)};
    _max = {std::max(_max.x, position.x + 1), std::max(_max.y, position.y + 1), std::max(_max.z, position.z + 1)};
}

} // namespace engine
