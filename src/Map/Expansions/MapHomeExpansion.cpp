#include "Map/Expansions/MapHomeExpansion.h"

#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "User/Map/Expansions/UserMapExpansion.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <unordered_set>

namespace {

// Every tiled cell of the tile maps: x fastest, then y, then the layer.
std::vector<IsoCell> TiledCells(const std::vector<engine::Tilemap*>& tilemaps)
{
    std::vector<IsoCell> cells;
    for (const engine::Tilemap* tilemap : tilemaps) {
        const auto low = tilemap->CellBoundsMin();
        const auto high = tilemap->CellBoundsMax();
        for (int z = low.z; z < std::max(high.z, low.z + 1); ++z) {
            for (int y = low.y; y < high.y; ++y) {
                for (int x = low.x; x < high.x; ++x) {
                    if (tilemap->HasTile({x, y, z})) {
                        cells.push_back({x, y});
                    }
                }
            }
        }
    }
    return cells;
}

} // namespace

void MapHomeExpansion::Init(MapHome& map, UserMapExpansion& expansion)
{
    Map = &map;
    Expansion = &expansion;
    tilemaps = GetGameObject().GetComponentsInChildren<engine::Tilemap>(true);
}

void MapHomeExpansion::OnClick()
{
    if (Map == nullptr || Expansion == nullptr || Expansion->IsAvailable) {
        return;
    }
    BuyOffered.Invoke(*this);
}

bool MapHomeExpansion::ContainsTile(IsoCell cell) const
{
    for (const engine::Tilemap* tilemap : tilemaps) {
        if (tilemap->HasTile({cell.x, cell.y, 0})) {
            return true;
        }
    }
    return false;
}

engine::Vector3 MapHomeExpansion::GetCenterPosition()
{
    if (_centerPositionSaved) {
        return *_centerPositionSaved;
    }
    const std::vector<IsoCell> cells = TiledCells(tilemaps);
    if (cells.empty() || Map == nullptr || Map->TileMatrix == nullptr) {
        return {};
    }
    IsoCell low{INT_MAX, INT_MAX};
    IsoCell high{INT_MIN, INT_MIN};
    for (const IsoCell cell : cells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    const IsoCell centre{low.x + (high.x - low.x) / 2, low.y + (high.y - low.y) / 2};
    IsoCell nearest = cells.front();
    int best = INT_MAX;
    for (const IsoCell cell : cells) {
        const int distance = std::abs(cell.x - centre.x) + std::abs(cell.y - centre.y);
        if (distance < best) {
            best = distance;
            nearest = cell;
        }
    }
    const engine::Vector2 world = Map->TileMatrix->CellToWorld(nearest);
    _centerPositionSaved = engine::Vector3{world.x - 0.4f, world.y + 0.75f, 0};
    return *_centerPositionSaved;
}

void MapHomeExpansion::UpdateActive(bool)
{
    if (Expansion == nullptr) {
        return;
    }
    GetGameObject().SetActive(!Expansion->IsAvailable);
    UpdateLockInsideObjects();
}

void MapHomeExpansion::UpdateLockInsideObjects()
{
    if (Map == nullptr || Expansion == nullptr) {
        return;
    }
    const std::vector<IsoCell> tiled = TiledCells(tilemaps);
    const std::unordered_set<IsoCell> cells(tiled.begin(), tiled.end());
    const std::string key(LOCK_KEY);
    // The objects anchored on its cells, whatever else their footprints cover.
    for (MapObject* object : Map->MapObjects()) {
        if (!cells.contains(object->Position())) {
            continue;
        }
        if (!Expansion->IsAvailable) {
            object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(key);
        } else if (auto* keys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
            keys->RemoveKey(key);
        }
    }
}
