#pragma once
// A grid of tiles drawn on its object, tinted as a whole. Tiles are painted
// on integer cells (x, y, z); the cell bounds are the smallest box holding
// every cell ever painted. The cell size is the grid's setting: the game's
// iso geometry reads it, the stand-in draws nothing itself.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/TileAsset.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

class Tilemap : public Component {
public:
    struct CellPosition {
        int x = 0;
        int y = 0;
        int z = 0;
        bool operator==(const CellPosition&) const = default;
    };

    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }

    // A null tile clears the cell; the bounds keep their extent.
    void SetTile(CellPosition position, std::shared_ptr<const TileAsset> tile);
    // Null for an empty cell.
    const std::shared_ptr<const TileAsset>& GetTile(CellPosition position) const;
    bool HasTile(CellPosition position) const { return GetTile(position) != nullptr; }

    // Inclusive minimum and exclusive maximum of the painted cells; both zero
    // while nothing was painted.
    CellPosition CellBoundsMin() const { return _min; }
    CellPosition CellBoundsMax() const { return _max; }

    CellPosition Size() const { return _size; }
    void SetSize(CellPosition size) { _size = size; }

    // Drawing of the tiles (the game hides its logic layer).
    bool Drawn() const { return _drawn; }
    void SetDrawn(bool drawn) { _drawn = drawn; }

private:
    struct CellHash {
        std::size_t operator()(const CellPosition& position) const;
    };
    void Widen(CellPosition position);

    engine::Color _color;
    Vector2 _cellSize{1.0f, 0.5f};
    std::unordered_map<CellPosition, std::shared_ptr<const TileAsset>, CellHash> _tiles;
    CellPosition _min;
    CellPosition _max;
    CellPosition _size;
    bool _drawn = true;
};

} // namespace engine
