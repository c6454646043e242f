/*
 * Each editor change becomes a pair of closures, redo and undo, handed to the EditorCommandSystem
 * that Create adds to the map's game object. The closures share ownership of the object's record,
 * so a removed object can still be put back. Adding and removing use the same two helpers with the
 * roles swapped, while rotating and moving both go through PlaceEditedObject with values fixed
 * when the command is recorded. Without a command system AddCommand does nothing, so the change is
 * not carried out either.
 */
#include "Map/Components/MapEditorCommandSystemComponent.h"

#include "Events/EventController.h"
#include "FarmEditor/EditorCommandSystem.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMap.h"

#include "engine/scene/GameObject.h"

#include <utility>

namespace {

void RaiseEditedObjectUpdate(const MapEditorCommandSystemComponent::ObjectPtr& object)
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    }
}

void PutEditedObjectBack(UserMap& map, const MapEditorCommandSystemComponent::ObjectPtr& object)
{
    // The flag and the map entry are both set before the event, so listeners see the finished
    // state.
    object->IsRemoved = false;
    map.SetMapObject(object->Id, object);
    RaiseEditedObjectUpdate(object);
}

void TakeEditedObjectOut(UserMap& map, const MapEditorCommandSystemComponent::ObjectPtr& object)
{
    object->IsRemoved = true;
    // Storing null under the id takes the record out of the map; the command's own pointer keeps
    // the object alive for the way back.
    map.SetMapObject(object->Id, nullptr);
    RaiseEditedObjectUpdate(object);
}

// Sets the record and, when the map shows the object, its scene object.
void PlaceEditedObject(MapBase& map, const MapEditorCommandSystemComponent::ObjectPtr& object,
    const UserMapObject::Cell* position, bool rotated)
{
    MapObject* shown = map.GetById(object->Id);
    if (shown == nullptr) {
        return;
    }
    // Turned before it is placed, so that the tile matrix holds the turned footprint.
    object->IsRotated = rotated;
    shown->SetIsRotated(rotated);
    // A null position means a turn only. The scene object is still placed again below, on its
    // current cell, to register the turned footprint.
    if (position != nullptr) {
        object->SetPosition(*position);
    }
    shown->SetPosition({object->Position().x, object->Position().y}, true, true);
    RaiseEditedObjectUpdate(object);
}

} // namespace

void MapEditorCommandSystemComponent::Create()
{
    MapAbstractComponent::Create();
    if (Map != nullptr) {
        _commandSystem = &Map->GetGameObject().AddComponent<EditorCommandSystem>();
    }
}

void MapEditorCommandSystemComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    if (EditorCommandSystem* system = _commandSystem.Get()) {
        // The history sits on the map's game object rather than in this component, so it is
        // destroyed explicitly. The handle yields null if it has already gone.
        engine::Object::Destroy(system);
    }
    _commandSystem = {};
}

void MapEditorCommandSystemComponent::AddCommand(
    const std::string& name, std::function<void()> redo, std::function<void()> undo)
{
    if (EditorCommandSystem* system = _commandSystem.Get()) {
        system->RedoCommand({name, std::move(redo), std::move(undo)}, true);
    }
}

void MapEditorCommandSystemComponent::AddMapObject(const ObjectPtr& object)
{
    ::UserMap* map = &UserMap();
    AddCommand(
        CommandName("Add", *object), [map, object] { PutEditedObjectBack(*map, object); },
        [map, object] { TakeEditedObjectOut(*map, object); });
}

void MapEditorCommandSystemComponent::RemoveMapObject(const ObjectPtr& object)
{
    ::UserMap* map = &UserMap();
    AddCommand(
        CommandName("Remove", *object), [map, object] { TakeEditedObjectOut(*map, object); },
        [map, object] { PutEditedObjectBack(*map, object); });
}

void MapEditorCommandSystemComponent::RotateMapObject(const ObjectPtr& object)
{
    MapBase* map = Map;
    // Read once, so both actions set fixed values instead of toggling: for an object recorded as
    // unrotated, redo sets true and undo sets false however often they are repeated.
    const bool recorded = object->IsRotated;
    AddCommand(
        CommandName("Rotate", *object), [map, object, recorded] { PlaceEditedObject(*map, object, nullptr, !recorded); },
        [map, object, recorded] { PlaceEditedObject(*map, object, nullptr, recorded); });
}

void MapEditorCommandSystemComponent::MoveMapObject(
    const ObjectPtr& object, UserMapObject::Cell oldPosition, bool oldRotated)
{
    MapBase* map = Map;
    // Copied now, because later edits change the record. After a move from (2, 3) to (5, 3), redo
    // writes (5, 3) and undo writes (2, 3).
    const UserMapObject::Cell newPosition = object->Position();
    const bool newRotated = object->IsRotated;
    AddCommand(
        CommandName("Move", *object),
        [map, object, newPosition, newRotated] { PlaceEditedObject(*map, object, &newPosition, newRotated); },
        [map, object, oldPosition, oldRotated] { PlaceEditedObject(*map, object, &oldPosition, oldRotated); });
}

std::string MapEditorCommandSystemComponent::CommandName(const char* verb, const UserMapObject& object) const
{
    // An object with no entity gets an empty model name; otherwise a model "barn" with id 17 reads
    // "Add mapObject barn 17".
    const std::string model = object.Entity != nullptr ? object.Entity->ModelName() : std::string();
    return std::string(verb) + " mapObject " + model + " " + std::to_string(object.Id);
}
