#pragma once
// The logical cell grid of one iso world, built from the tile map the scene
// paints: whether a cell exists, its ground kind and which registered objects
// stand on it. Queries outside the grid answer "absent" and never fail. The
// grid's geometry is the tile map's, through IsoGrid.

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoGrid.h"
#include "IsoEngine/TileBase.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Tilemap.h"

#include <climits>
#include <functional>
#include <vector>

class IsoObject;

class IsoTileMatrixAbstract {
public:
    // The ground kind of a painted tile (the scene's base tiles decide).
    using TileTypeLookup = std::function<TileBaseType(const Tile&)>;
    struct TilemapBounds {
        int minX = INT_MAX;
        int maxX = INT_MIN;
        int minY = INT_MAX;
        int maxY = INT_MIN;
    };

    IsoTileMatrixAbstract(engine::Tilemap* tilemap, TileTypeLookup lookup);
    virtual ~IsoTileMatrixAbstract() = default;
    IsoTileMatrixAbstract(const IsoTileMatrixAbstract&) = delete;
    IsoTileMatrixAbstract& operator=(const IsoTileMatrixAbstract&) = delete;

    IsoCell MinTile;
    IsoCell MaxTile;

    // Reads the tile map; call once after construction.
    virtual void Load() = 0;

    virtual bool IsTileExist(int x, int y) const = 0;
    virtual TileBaseType GetTileType(int x, int y) const = 0;
    virtual int GetTileObjectsCount(int x, int y) const = 0;
    virtual bool IsTileWithObjects(int x, int y) const = 0;
    virtual std::vector<IsoObject*> GetTileObjects(int x, int y) const = 0;
    virtual void AddChild(IsoObject& isoObject) = 0;
    virtual void RemoveChild(IsoObject& isoObject) = 0;

    bool IsTileExist(IsoCell cell) const { return IsTileExist(cell.x, cell.y); }
    TileBaseType GetTileType(IsoCell cell) const { return GetTileType(cell.x, cell.y); }
    int GetTileObjectsCount(IsoCell cell) const { return GetTileObjectsCount(cell.x, cell.y); }
    bool IsTileWithObjects(IsoCell cell) const { return IsTileWithObjects(cell.x, cell.y); }
    std::vector<IsoObject*> GetTileObjects(IsoCell cell) const { return GetTileObjects(cell.x, cell.y); }
    bool IsGroundTile(int x, int y) const;
    bool IsGroundTile(IsoCell cell) const { return IsGroundTile(cell.x, cell.y); }
    void ChangeRepresentObject(IsoObject& isoObject);

    const IsoGrid& Grid() const { return _grid; }
    IsoCell WorldToCell(engine::Vector3 point) const { return _grid.WorldToCell(point.XY()); }
    // The zero vector without a tile map.
    engine::Vector3 GetCellCenterWorld(IsoCell cell) const;
    engine::Vector3 GetCellTopWorld(IsoCell cell) const;
    engine::Vector3 GetCellPivotWorld(IsoCell cell) const { return GetCellTopWorld(cell); }
    engine::Vector2 CellToWorld(IsoCell cell) const { return _grid.CellToWorld(cell); }
    engine::Vector2 CellToWorld(engine::Vector2 cell) const { return _grid.CellToWorld(cell); }
    engine::Vector2 CellSize() const { return _grid.CellSize(); }
    // One less than the number of columns and rows.
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool TilemapIsNull() const { return !Tilemap; }

    static TilemapBounds FindTilemapBounds(const engine::Tilemap& tilemap);

protected:
    // Walks every cell position of the tile map's bounds, x fastest, then y, then z.
    void ForEachTilemapPosition(const std::function<void(engine::Tilemap::CellPosition)>& visit) const;
    TileBaseType TypeOf(const std::shared_ptr<const engine::TileAsset>& tile) const;
    // Records the matrix size on the tile map.
    void StoreSize();

    engine::Handle<engine::Tilemap> Tilemap;

private:
    TileTypeLookup _lookup;
    IsoGrid _grid;
    int _width = 0;
    int _height = 0;
};
