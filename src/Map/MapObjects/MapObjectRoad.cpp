#include "Map/MapObjects/MapObjectRoad.h"

#include "GameLogger.h"
#include "Map/MapBase.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

void MapObjectRoad::SetPosition(IsoCell cell, bool changeContainerPosition, bool needRender)
{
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
    engine::Handle<MapObjectRoad> self(this);
    LoadContentPromise.Then([self, val] {
        if (MapObjectRoad* road = self.Get()) {
            road->ShowPiece(val);
        }
    });
}

void MapObjectRoad::ShowPiece(int val)
{
    engine::GameObject* content = Content();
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
