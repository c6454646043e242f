/*
 * Paints each cell twice, as a tile on an overlay tilemap and as a coloured diamond in a shape
 * renderer. The Draw methods first call KillOldDraw and then pass each cell through PaintCell to
 * SetTile, which records the cells it painted and the objects it tinted. KillOldDraw undoes a
 * drawing from those records, so whatever SetTile changes has to be recorded there. SetTile called
 * directly adds to the current drawing without clearing it.
 */
#include "Map/Components/MapBusyTilemapComponent.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/Tilemap.h"

#include <algorithm>

namespace {

constexpr engine::Color BusyTint{1, 0, 0, 1};
constexpr engine::Color FreeCellFill{0.35f, 0.85f, 0.35f, 0.55f};
constexpr engine::Color BusyCellFill{0.90f, 0.25f, 0.20f, 0.55f};

} // namespace

void MapBusyTilemapComponent::Create()
{
    MapAbstractComponent::Create();
    CreateMatrix();
}

void MapBusyTilemapComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    // Tinted objects belong to the map and can outlive the overlay, so their colour has to be
    // reset here.
    KillOldDraw();
}

void MapBusyTilemapComponent::CreateMatrix()
{
    engine::GameObject* grid = Map != nullptr ? Map->GetGameObject().Find("Grid") : nullptr;
    engine::GameObject& node = engine::GameObject::Create("BusyTileMap", grid);
    engine::Tilemap& tilemap = node.AddComponent<engine::Tilemap>();
    // Takes over the map's cell size so that the overlay's cells line up with the map's.
    if (Map != nullptr && Map->Tilemap) {
        tilemap.SetCellSize(Map->Tilemap->CellSize());
    }
    _tilemap = &tilemap;
    engine::ShapeRenderer& renderer = node.AddComponent<engine::ShapeRenderer>();
    renderer.SetSortingOrder(SortingOrder);
    _renderer = &renderer;
}

void MapBusyTilemapComponent::DrawByMapObject(const MapObject& mapObject, int width, int height)
{
    const IsoCell position = mapObject.Position();
    const IsoCell size = mapObject.Size;
    // Position is the footprint's highest cell and the end corner is excluded, hence the + 1
    // terms. An object at 10,10 of size 2,3 covers x 9 to 10 and y 8 to 10; with width and height
    // 1 the corners are 8,7 and 12,12, which paints x 8 to 11 and y 7 to 11.
    DrawByRect({position.x - size.x - width + 1, position.y - size.y - height + 1},
        {position.x + width + 1, position.y + height + 1}, false);
}

void MapBusyTilemapComponent::DrawByRect(IsoCell start, IsoCell end, bool showObjectsInside)
{
    KillOldDraw();
    // The corners may come in either order: 5,2 and 3,4 paint x 3 to 4 and y 2 to 3. Corners that
    // share an x or a y paint nothing.
    for (int x = std::min(start.x, end.x); x < std::max(start.x, end.x); ++x) {
        for (int y = std::min(start.y, end.y); y < std::max(start.y, end.y); ++y) {
            PaintCell({x, y}, showObjectsInside);
        }
    }
}

void MapBusyTilemapComponent::DrawByTiles(const std::vector<IsoCell>& tiles, bool showObjectsInside)
{
    KillOldDraw();
    for (IsoCell cell : tiles) {
        PaintCell(cell, showObjectsInside);
    }
}

bool MapBusyTilemapComponent::IsDisabledTile(IsoCell cell) const
{
    const IsoTileMatrixAbstract* matrix = Map != nullptr ? Map->TileMatrix.get() : nullptr;
    // A map without a tile matrix makes every cell busy. Existence is asked first, so the later
    // questions are put only for cells that exist.
    if (matrix == nullptr || !matrix->IsTileExist(cell) || matrix->IsTileWithObjects(cell)) {
        return true;
    }
    const TileBaseType type = matrix->GetTileType(cell);
    return type != TileBaseType::Ground && type != TileBaseType::TeleportGround;
}

void MapBusyTilemapComponent::SetTile(IsoCell cell, bool showObjectsInside, const Tile& tile)
{
    // The set tells whether the cell is new and the vector is what KillOldDraw walks, so a cell
    // painted twice is listed once.
    if (_usedSet.insert(cell).second) {
        _usedTiles.push_back(cell);
    }
    if (engine::Tilemap* tilemap = _tilemap.Get()) {
        tilemap->SetTile({cell.x, cell.y, 0}, tile);
    }
    DrawDiamond(cell, tile == BusyTile());
    if (!showObjectsInside || Map == nullptr || !Map->TileMatrix) {
        return;
    }
    for (IsoObject* isoObject : Map->TileMatrix->GetTileObjects(cell)) {
        // Kept as a handle, because the object may be destroyed before the drawing is cleared.
        const engine::Handle<IsoObject> handle(isoObject);
        // An object that spans several cells turns up in each of them; one of 2 by 2 can be met
        // four times but is tinted and recorded once.
        if (std::find(_usedObjects.begin(), _usedObjects.end(), handle) != _usedObjects.end()) {
            continue;
        }
        _usedObjects.push_back(handle);
        if (AbstractAnimationController* controller = isoObject->AnimationController.Get()) {
            controller->SetColor(BusyTint);
        }
    }
}

void MapBusyTilemapComponent::KillOldDraw()
{
    if (engine::Tilemap* tilemap = _tilemap.Get()) {
        for (IsoCell cell : _usedTiles) {
            tilemap->SetTile({cell.x, cell.y, 0}, nullptr);
        }
    }
    _usedTiles.clear();
    _usedSet.clear();
    if (engine::ShapeRenderer* renderer = _renderer.Get()) {
        renderer->Polygons.clear();
    }
    for (const engine::Handle<IsoObject>& handle : _usedObjects) {
        IsoObject* isoObject = handle.Get();
        // Objects destroyed or disposed since the drawing have no colour to reset.
        if (isoObject == nullptr || isoObject->Disposed) {
            continue;
        }
        if (AbstractAnimationController* controller = isoObject->AnimationController.Get()) {
            // The tint is undone by setting white; no earlier colour is stored.
            controller->SetColor(engine::Color::White());
        }
    }
    _usedObjects.clear();
}

void MapBusyTilemapComponent::PaintCell(IsoCell cell, bool showObjectsInside)
{
    SetTile(cell, showObjectsInside, IsDisabledTile(cell) ? BusyTile() : FreeTile());
}

Tile MapBusyTilemapComponent::FreeTile()
{
    const BasePrefabs* prefabs = Game::BasePrefabs.Get();
    return prefabs != nullptr ? prefabs->TileEnabled42 : nullptr;
}

Tile MapBusyTilemapComponent::BusyTile()
{
    const BasePrefabs* prefabs = Game::BasePrefabs.Get();
    return prefabs != nullptr ? prefabs->TileDisabled42 : nullptr;
}

void MapBusyTilemapComponent::DrawDiamond(IsoCell cell, bool busy)
{
    engine::ShapeRenderer* renderer = _renderer.Get();
    if (renderer == nullptr || Map == nullptr || !Map->TileMatrix) {
        return;
    }
    const IsoGrid& grid = Map->TileMatrix->Grid();
    const engine::Vector2 half = grid.CellSize() / 2.0f;
    // CellToWorld is taken as the diamond's bottom corner, and the others follow to the right, top
    // and left. With a cell size of 2 by 1 and the bottom at 0,0 they are 1,0.5, then 0,1, then
    // -1,0.5.
    const engine::Vector2 bottom = grid.CellToWorld(cell);
    renderer->Polygons.push_back({{bottom, bottom + engine::Vector2{half.x, half.y}, bottom + engine::Vector2{0, half.y * 2},
                                      bottom + engine::Vector2{-half.x, half.y}},
        busy ? BusyCellFill : FreeCellFill});
}
