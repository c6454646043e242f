/*
 * Shows or hides the side parts of border pieces as pieces of the same entity appear, move and go.
 * Each change runs UpdateNear on the cell concerned, which looks up the pieces there and on the
 * four neighbouring cells and sets the facing sides of both. A move runs it twice, once for the
 * old cell and once for the new one.
 */
#include "Map/MapObjects/MapObjectBorder.h"

#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

void MapObjectBorder::UpdateAll(MapBase& map)
{
    std::vector<MapObjectBorder*> borders;
    for (MapObject* object : map.MapObjects()) {
        if (auto* border = dynamic_cast<MapObjectBorder*>(object)) {
            border->Updatable = true;
            borders.push_back(border);
        }
    }
    for (MapObjectBorder* border : borders) {
        border->UpdateNear(true);
    }
}

void MapObjectBorder::AfterInit()
{
    MapObject::AfterInit();
    UpdateNear(true);
}

void MapObjectBorder::SetPosition(IsoCell value, bool changeContainerPosition, bool needRender)
{
    // This must come before the move, while Position() still names the old cell; otherwise the
    // neighbours left behind would keep sides turned to an empty cell.
    UpdateNear(false);
    MapObject::SetPosition(value, changeContainerPosition, needRender);
    UpdateNear(true);
}

bool MapObjectBorder::IsSameEntity(const MapObjectBorder& other) const
{
    // A piece without a user object matches nothing, not even another such piece.
    return UserMapObject != nullptr && other.UserMapObject != nullptr && UserMapObject->Entity == other.UserMapObject->Entity;
}

std::vector<MapObjectBorder*> MapObjectBorder::BordersOn(IsoCell cell) const
{
    std::vector<MapObjectBorder*> found;
    const MapBase* map = Container();
    if (map == nullptr) {
        return found;
    }
    for (MapObject* object : map->MapObjects()) {
        if (object == this || object->Position() != cell) {
            continue;
        }
        auto* border = dynamic_cast<MapObjectBorder*>(object);
        if (border != nullptr && !border->Disposed && IsSameEntity(*border)) {
            found.push_back(border);
        }
    }
    return found;
}

void MapObjectBorder::UpdateNear(bool adding)
{
    const IsoObjectContainer* container = IsoObject::Container();
    if (container == nullptr || !container->TileMatrix || !Updatable) {
        return;
    }
    // BordersOn leaves out the asking piece, so when removing, the list holds just the pieces that
    // stay on the cell; if there are some, the neighbours keep their sides.
    CurrentBorders = BordersOn(Position());
    if (adding) {
        CurrentBorders.push_back(this);
    }
    for (int side = 0; side < static_cast<int>(NEAR.size()); ++side) {
        const IsoCell near = Position() + NEAR[side];
        if (!container->TileMatrix->IsTileExist(near)) {
            SetSide(side, false);
            continue;
        }
        TileBorders = BordersOn(near);
        for (MapObjectBorder* neighbour : TileBorders) {
            // For side 1, the step (-1, 0), the neighbour's facing side is (1 + 2) % 4 = 3, the
            // step (1, 0).
            neighbour->SetSide(GetOppositeSide(side), !CurrentBorders.empty());
        }
        for (MapObjectBorder* current : CurrentBorders) {
            current->SetSide(side, !TileBorders.empty());
        }
        // When removing, this piece is not in CurrentBorders, so its own side is set here.
        SetSide(side, !TileBorders.empty());
    }
}

void MapObjectBorder::SetSide(int side, bool shown)
{
    engine::Handle<MapObjectBorder> self(this);
    LoadContentPromise.Then([self, side, shown] {
        MapObjectBorder* border = self.Get();
        engine::GameObject* content = border != nullptr ? border->Content() : nullptr;
        if (content == nullptr) {
            return;
        }
        if (engine::GameObject* part = content->Find("side_" + std::to_string(side))) {
            part->SetActive(shown);
        }
    });
}

void MapObjectBorder::OnDestroy()
{
    MapObject::OnDestroy();
    UpdateNear(false);
}
