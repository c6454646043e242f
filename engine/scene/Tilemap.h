#pragma once
// A grid of tiles on its object. Tiles are painted on integer cells (x, y, z);
// the cell bounds are the smallest box holding every cell ever painted. Each
// painted cell has its own colour, multiplied by the map's, and flags: a newly
// painted cell has its colour locked until its flags are cleared. The cells
// lie on an isometric grid of the map's cell size; the tiles that carry a look
// are drawn as diamonds, back to front, in the map's sorting layer and order.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Renderable.h"
#include "engine/scene/SortingLayer.h"
#include "engine/scene/TileAsset.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class TileFlags {
    None = 0,
    // SetColor leaves the cell's colour as it is.
    LockColor = 1,
};

class Tilemap : public Component {
public:
    Tilemap() : Component(Component::DrawnKind::Tiles) {}

    struct CellPosition {
        int x = 0;
        int y = 0;
        int z = 0;
        bool operator==(const CellPosition&) const = default;
    };

    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color)
    {
        _color = color;
        _shapesStale = true;
    }

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size)
    {
        _cellSize = size;
        _shapesStale = true;
    }

    // A null tile clears the cell; the bounds keep their extent. A tile painted
    // on a cell starts white with its colour locked.
    void SetTile(CellPosition position, std::shared_ptr<const TileAsset> tile);
    // Null for an empty cell.
    const std::shared_ptr<const TileAsset>& GetTile(CellPosition position) const;
    bool HasTile(CellPosition position) const { return GetTile(position) != nullptr; }

    // White for an empty cell.
    engine::Color GetColor(CellPosition position) const;
    // Ignored on an empty cell and while the cell's colour is locked.
    void SetColor(CellPosition position, engine::Color color);
    // None for an empty cell.
    TileFlags GetTileFlags(CellPosition position) const;
    // Ignored on an empty cell.
    void SetTileFlags(CellPosition position, TileFlags flags);

    // Inclusive minimum and exclusive maximum of the painted cells; both zero
    // while nothing was painted.
    CellPosition CellBoundsMin() const { return _min; }
    CellPosition CellBoundsMax() const { return _max; }

    CellPosition Size() const { return _size; }
    void SetSize(CellPosition size) { _size = size; }

    // Drawing of the tiles (the game hides its logic layer).
    bool Drawn() const { return _drawn; }
    void SetDrawn(bool drawn) { _drawn = drawn; }

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The bottom corner of the cell's diamond, relative to the map's object.
    Vector2 CellToLocal(int x, int y) const;
    // The tiles that have a look, as diamonds in world space in their colour;
    // fully transparent cells are left out.
    Renderable ToRenderable() const;

private:
    struct CellHash {
        std::size_t operator()(const CellPosition& position) const;
    };
    struct Painted {
        std::shared_ptr<const TileAsset> Tile;
        engine::Color Color;
        TileFlags Flags = TileFlags::LockColor;
    };
    void Widen(CellPosition position);
    // The diamonds of ToRenderable relative to the map's object, back to front.
    const std::vector<Renderable::Polygon>& LocalShapes() const;

    engine::Color _color;
    Vector2 _cellSize{1.0f, 0.5f};
    std::unordered_map<CellPosition, Painted, CellHash> _tiles;
    CellPosition _min;
    CellPosition _max;
    CellPosition _size;
    bool _drawn = true;
    std::string _sortingLayerName{SortingLayer::DefaultName};
    int _sortingOrder = 0;
    // Drawing asks for the diamonds every frame; they change only with the tiles.
    mutable std::vector<Renderable::Polygon> _localShapes;
    mutable bool _shapesStale = true;
};

} // namespace engine
