/*
 * Keeps the shown piece of a road and of its neighbours in step with the map. SetPosition updates
 * twice, at the old cell without this road and at the new cell with it, while OnDestroy makes only
 * the first kind of update. UpdateNear gathers the roads concerned, GetRequiredSurfaceTile turns
 * each one's surroundings into a four-bit mask, and SetTileVisible passes that mask to ShowPiece
 * once the content promise resolves. CurrentBorders and TileBorders are scratch lists that
 * UpdateNear refills.
 */
#include "Map/MapObjects/MapObjectRoad.h"

#include "GameLogger.h"
#include "IsoEngine/IsoGrid.h"
#include "Map/MapBase.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr const char* STAND_IN_PIECES = "road_pieces";
constexpr engine::Color PAVING{0.50f, 0.44f, 0.36f, 1};
// The paved part of the cell, across its middle.
constexpr float PAVED_SHARE = 0.45f;

// Piece `mask` drawn where the road's art is missing: a paved square in the
// cell's middle and a strip out to each side whose neighbour it joins. Points
// are relative to the road's pivot, the top corner of its cell.
void DrawPiece(engine::ShapeRenderer& renderer, const IsoGrid& grid, int mask)
{
    // Subtracting the world point of cell (0, 0) turns a neighbour's position into a direction, so
    // the grid's own offset drops out.
    const engine::Vector2 origin = grid.CellToWorld(IsoCell{0, 0});
    std::array<engine::Vector2, 4> toward{};
    for (std::size_t i = 0; i < toward.size(); ++i) {
        toward[i] = grid.CellToWorld(MapObjectRoad::NEAR[i]) - origin;
    }
    const engine::Vector2 centre{0, -grid.CellSize().y / 2.0f};
    // Half the paved width along each axis of the cell.
    const engine::Vector2 alongY = toward[0] * (PAVED_SHARE / 2.0f);
    const engine::Vector2 alongX = toward[1] * (PAVED_SHARE / 2.0f);
    renderer.Polygons.push_back(
        {{centre + alongY + alongX, centre + alongY - alongX, centre - alongY - alongX, centre - alongY + alongX}, PAVING});
    for (std::size_t i = 0; i < toward.size(); ++i) {
        if ((mask & (1 << i)) == 0) {
            continue;
        }
        // Even i lies along the cell's y axis and odd i along x, so the strip is widened along the
        // other one. Mask 5 (bits 0 and 2) thus gives one straight strip through the square, from
        // the y + 1 side to the y - 1 side.
        const engine::Vector2 side = i % 2 == 0 ? alongX : alongY;
        const engine::Vector2 edge = centre + toward[i] / 2.0f;
        renderer.Polygons.push_back({{centre + side, edge + side, edge - side, centre - side}, PAVING});
    }
    renderer.SetSortingOrder(1);
}

} // namespace

void MapObjectRoad::SetPosition(IsoCell cell, bool changeContainerPosition, bool needRender)
{
    // Must run before the base call, while Position() is still the old cell; afterwards the
    // neighbours left behind could not be found from here.
    UpdateNear(false);
    MapObject::SetPosition(cell, changeContainerPosition, needRender);
    UpdateNear(true);
}

void MapObjectRoad::OnDestroy()
{
    MapObject::OnDestroy();
    UpdateNear(false);
}

bool MapObjectRoad::IsSameRoad(const IsoObject* object) const
{
    const auto* road = dynamic_cast<const MapObjectRoad*>(object);
    return road != nullptr && road->UserMapObject != nullptr && UserMapObject != nullptr
        && road->UserMapObject->Entity == UserMapObject->Entity;
}

std::vector<MapObjectRoad*>& MapObjectRoad::GetRoadsOnTile(
    const std::vector<IsoObject*>& tileObjects, std::vector<MapObjectRoad*>& v) const
{
    v.clear();
    for (IsoObject* object : tileObjects) {
        if (IsSameRoad(object)) {
            v.push_back(static_cast<MapObjectRoad*>(object));
        }
    }
    return v;
}

// With this road being placed at (5, 5) and one of its kind at (5, 6), the other cell finds (5, 5)
// at NEAR[2] and gets mask 4, while (5, 5) itself finds (5, 6) at NEAR[0] and gets 1. Cells
// outside the matrix leave their bit at 0.
int MapObjectRoad::GetRequiredSurfaceTile(IsoCell pos, bool CurrentAffected) const
{
    const IsoObjectContainer* container = Container();
    const IsoTileMatrixAbstract* matrix = container != nullptr ? container->TileMatrix.get() : nullptr;
    int mask = 0;
    if (matrix == nullptr) {
        return mask;
    }
    for (std::size_t i = 0; i < NEAR.size(); ++i) {
        const IsoCell n = pos + NEAR[i];
        if (!matrix->IsTileExist(n)) {
            continue;
        }
        // A road that leaves its cell still stands in the matrix there, yet no longer counts.
        const bool road = (CurrentAffected && n == Position())
            || std::ranges::any_of(matrix->GetTileObjects(n), [this](const IsoObject* o) { return o != this && IsSameRoad(o); });
        if (road) {
            mask |= 1 << i;
        }
    }
    return mask;
}

void MapObjectRoad::UpdateNear(bool val)
{
    IsoObjectContainer* container = Container();
    const IsoTileMatrixAbstract* matrix = container != nullptr ? container->TileMatrix.get() : nullptr;
    if (matrix == nullptr || !Updatable) {
        return;
    }
    GetRoadsOnTile(matrix->GetTileObjects(Position()), CurrentBorders);
    // The matrix may or may not list this road at this moment, so `val` decides: it is redrawn
    // while being placed and left alone while leaving.
    const auto own = std::ranges::find(CurrentBorders, this);
    if (val && own == CurrentBorders.end()) {
        CurrentBorders.push_back(this);
    } else if (!val && own != CurrentBorders.end()) {
        CurrentBorders.erase(own);
    }
    for (const IsoCell& offset : NEAR) {
        const IsoCell n = Position() + offset;
        if (!matrix->IsTileExist(n)) {
            continue;
        }
        // TileBorders is refilled for each side, while CurrentBorders must keep the own cell's
        // roads for the last loop; one shared list would lose them.
        for (MapObjectRoad* road : GetRoadsOnTile(matrix->GetTileObjects(n), TileBorders)) {
            road->SetTileVisible(GetRequiredSurfaceTile(road->Position(), val));
        }
    }
    for (MapObjectRoad* road : CurrentBorders) {
        road->SetTileVisible(GetRequiredSurfaceTile(road->Position(), val));
    }
}

void MapObjectRoad::SetTileVisible(int val)
{
    // The content may load after the road is destroyed; the handle then gives null and the piece
    // is skipped.
    engine::Handle<MapObjectRoad> self(this);
    LoadContentPromise.Then([self, val] {
        if (MapObjectRoad* road = self.Get()) {
            road->ShowPiece(val);
        }
    });
}

void MapObjectRoad::ShowPiece(int val)
{
    engine::GameObject* content = Content() != nullptr ? Content() : StandInPieces();
    if (content == nullptr) {
        return;
    }
    for (int k = 0; k < PIECES; ++k) {
        engine::GameObject* piece = content->Find("tile_" + std::to_string(k));
        if (piece == nullptr) {
            GameLogger::warning("Tile " + std::to_string(k) + " not found");
            continue;
        }
        piece->SetActive(k == val);
    }
}

engine::GameObject* MapObjectRoad::StandInPieces()
{
    engine::GameObject& node = GetGameObject();
    // Made once and found by name afterwards; the pieces start hidden and ShowPiece turns one on.
    if (engine::GameObject* made = node.Find(STAND_IN_PIECES)) {
        return made;
    }
    const MapBase* map = Container();
    if (map == nullptr || map->TileMatrix == nullptr) {
        return nullptr;
    }
    engine::GameObject& pieces = engine::GameObject::Create(STAND_IN_PIECES, &node);
    for (int k = 0; k < PIECES; ++k) {
        engine::GameObject& piece = engine::GameObject::Create("tile_" + std::to_string(k), &pieces);
        DrawPiece(piece.AddComponent<engine::ShapeRenderer>(), map->TileMatrix->Grid(), k);
        piece.SetActive(false);
    }
    return &pieces;
}
