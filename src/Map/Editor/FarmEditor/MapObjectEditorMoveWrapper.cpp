/*
 * Remembers where an object stood and how it was turned when a drag began, and redraws the busy
 * cells around it on each position change. Commit hands the remembered start to the map's command
 * history, while Cancel puts the object back to it. End removes the drawing and the position
 * subscription.
 */
#include "Map/Editor/FarmEditor/MapObjectEditorMoveWrapper.h"

#include "Map/Components/MapBusyTilemapComponent.h"
#include "Map/Components/MapEditorCommandSystemComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/SortingGroup.h"

MapObjectEditorMoveWrapper::MapObjectEditorMoveWrapper(::MapObject& mapObject) : MapObjectEditorWrapper(mapObject)
{
    Begin();
    _wasPosition = mapObject.Position();
    _wasRotated = mapObject.IsRotated();
    _wasRepreseentInMatrix = mapObject.IsRepresentInMatrix();
    _wasDynamicZIndex = mapObject.IsDynamicZIndex();
    // The callback captures this, so it must not outlive the wrapper; End disposes it.
    _busySubscription = mapObject.OnChangePositionEvent.Subscribe([this] { OnOnChangePosition(); });
}

void MapObjectEditorMoveWrapper::SetMapObjectParams()
{
    ::MapObject& object = *MapObject;
    object.SetIsRepresentInMatrix(true);
    if (engine::SortingGroup* group = object.SortingGroup.Get()) {
        group->SetSortingOrder(EDIT_SORTING_ORDER);
    }
}

void MapObjectEditorMoveWrapper::Rotate() { TurnObject(); }

void MapObjectEditorMoveWrapper::OnOnChangePosition()
{
    ::MapObject* object = MapObject.Get();
    MapBase* map = Map();
    if (object != nullptr && map != nullptr) {
        map->AddMapComponent<MapBusyTilemapComponent>().DrawByMapObject(*object, BUSY_DRAW_SIZE, BUSY_DRAW_SIZE);
    }
}

void MapObjectEditorMoveWrapper::End()
{
    // GetMapComponent rather than AddMapComponent, so that ending a drag without a drawing creates
    // no component.
    if (MapBase* map = Map()) {
        if (auto* busy = map->GetMapComponent<MapBusyTilemapComponent>()) {
            busy->KillOldDraw();
        }
    }
    _busySubscription.Dispose();
    MapObjectEditorWrapper::End();
}

void MapObjectEditorMoveWrapper::Commit()
{
    MapObjectEditorWrapper::Commit();
    if (::MapObject* object = MapObject.Get()) {
        CommitCommand(object->UserMapObject);
    }
}

void MapObjectEditorMoveWrapper::CommitCommand(const std::shared_ptr<UserMapObject>& userMapObject)
{
    MapBase* map = Map();
    if (map == nullptr || userMapObject == nullptr) {
        return;
    }
    // The start cell and turn are passed along because by now the object itself holds the new
    // ones.
    map->AddMapComponent<MapEditorCommandSystemComponent>().MoveMapObject(
        userMapObject, {_wasPosition.x, _wasPosition.y}, _wasRotated);
}

void MapObjectEditorMoveWrapper::Cancel()
{
    ::MapObject* object = MapObject.Get();
    if (object == nullptr) {
        return;
    }
    MapObjectEditorWrapper::Cancel();
    // The turn is restored before the position, so that the object is placed with its old
    // footprint.
    object->SetIsRotated(_wasRotated);
    object->SetPosition(_wasPosition, true, true);
    object->SetIsRepresentInMatrix(_wasRepreseentInMatrix);
    object->SetIsDynamicZIndex(_wasDynamicZIndex);
}
