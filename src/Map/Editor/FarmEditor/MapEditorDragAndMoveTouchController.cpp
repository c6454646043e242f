/*
 * Lets the map maker edit objects directly with mouse and keyboard. A press picks up, copies,
 * turns or removes an object, Update carries the held one under the pointer, and the release
 * commits it. The held wrapper and downPointDelta link these steps. Adding, removing and turning
 * without a held edit go to the map's command component.
 */
#include "Map/Editor/FarmEditor/MapEditorDragAndMoveTouchController.h"

#include "GameLogger.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapEditorCommandSystemComponent.h"
#include "Map/Editor/FarmEditor/MapObjectEditorMoveWrapper.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectFactory.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectFactory.h"

#include "engine/core/Keyboard.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

#include <utility>


void MapEditorDragAndMoveTouchController::OnEnable()
{
    MapEditorTouchController::OnEnable();
    _subscriptions.push_back(
        OnTileUpEvent.Subscribe([this](IsoCell position, TileBaseType type) { OnTileUp(position, type); }));
}

void MapEditorDragAndMoveTouchController::OnDisable()
{
    // Cancelled before the base class shuts down, so an unfinished move is dropped and not
    // committed.
    Cancel();
    MapEditorTouchController::OnDisable();
}

void MapEditorDragAndMoveTouchController::SetMovedObject(std::unique_ptr<MapObjectEditorWrapper> wrapper)
{
    // Noted before the move, after which wrapper is null in either case. The camera's drag and
    // zoom stay off while an object is held, so that the pointer moves the object alone.
    const bool released = wrapper == nullptr;
    MapEditorTouchController::SetMovedObject(std::move(wrapper));
    if (IsoViewPort* viewPort = world ? world->ViewPort.Get() : nullptr) {
        viewPort->IsZoomAvailable = released;
        viewPort->IsDragAvailable = released;
    }
}

bool MapEditorDragAndMoveTouchController::InCutScene() const
{
    const MapBase* map = Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr && deferreds->IsCutScene();
}

void MapEditorDragAndMoveTouchController::OnObjectDown(IsoObject* isoObject)
{
    auto* pressed = dynamic_cast<MapObject*>(isoObject);
    // A cut scene blocks presses on objects only.
    if (pressed != nullptr && InCutScene()) {
        return;
    }
    if (pressed != nullptr && pressed->UserMapObject != nullptr) {
        // The keys are tested in order, so Control wins over Alt, and Alt over Space.
        if (engine::Keyboard::IsHeld(engine::Keyboard::LeftControl)) {
            DragCopy(*pressed);
        } else if (engine::Keyboard::IsHeld(KEY_LEFT_ALT)) {
            RotateCommand(pressed->UserMapObject);
        } else if (engine::Keyboard::IsHeld(KEY_SPACE)) {
            RemoveCommand(pressed->UserMapObject);
        } else {
            // An edit still held is committed before the new wrapper takes its place.
            Commit();
            SetMovedObject(std::make_unique<MapObjectEditorMoveWrapper>(*pressed));
        }
    }
    // Runs after the branches, so a fresh copy gets its offset too. The offset keeps the object
    // from jumping when it is gripped away from its own cell.
    if (HeldObject() != nullptr) {
        downPointDelta = PointerCellDelta();
    }
}

void MapEditorDragAndMoveTouchController::DragCopy(MapObject& pressed)
{
    Commit();
    const UserMapObject& model = *pressed.UserMapObject;
    // The copy starts on the cell and with the rotation of the original, and its add command is
    // already sent before the drag begins. If no copy can be made, nothing is held.
    if (MapObject* copy = AddMapObject(model.Entity, pressed.Position(), pressed.IsRotated())) {
        SetMovedObject(std::make_unique<MapObjectEditorMoveWrapper>(*copy));
    }
}

void MapEditorDragAndMoveTouchController::OnObjectUp(IsoObject* isoObject)
{
    // Releasing the held object ends a drag and is not a click, so only another object is
    // selected.
    if (auto* mapObject = dynamic_cast<MapObject*>(isoObject); mapObject != nullptr && mapObject != HeldObject()) {
        mapObject->OnSelect();
        GameLogger::debug("On isoObject click " + mapObject->GetGameObject().Name());
    }
    downPointDelta = {};
    Commit();
}

void MapEditorDragAndMoveTouchController::OnTileUp(IsoCell position, TileBaseType)
{
    GameLogger::debug("On tile click (" + std::to_string(position.x) + ", " + std::to_string(position.y) + ")");
    Commit();
}

void MapEditorDragAndMoveTouchController::Update()
{
    MapEditorTouchController::Update();
    MapObjectEditorWrapper* wrapper = MovedObject();
    if (!IsActiveAndEnabled() || wrapper == nullptr || !PrimaryButtonHeld()) {
        return;
    }
    if (Input().SecondaryButtonHeld()) {
        Cancel();
        return;
    }
    if (engine::Keyboard::WentDown(KEY_REMOVE)) {
        // The shared pointer is taken before Cancel, after which HeldObject can no longer supply
        // the model for the remove command.
        const std::shared_ptr<UserMapObject> removed = HeldObject() != nullptr ? HeldObject()->UserMapObject : nullptr;
        Cancel();
        if (removed != nullptr) {
            RemoveCommand(removed);
        }
        return;
    }
    // Turning does not return, so the object can also move in the same frame.
    if (engine::Keyboard::WentDown(KEY_ROTATE)) {
        wrapper->Rotate();
    }
    MapObject* held = HeldObject();
    const MapBase* map = Map();
    if (held == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return;
    }
    const IsoCell under = map->TileMatrix->WorldToCell(MousePos());
    // With a delta of (2, 1) and the pointer over cell (15, 11), the object goes to (13, 10).
    const IsoCell cell{under.x - downPointDelta.x, under.y - downPointDelta.y};
    // The position is set only when the cell changes, not on each frame of the drag.
    if (cell != held->Position()) {
        held->SetPosition(cell, true, true);
    }
}

MapObject* MapEditorDragAndMoveTouchController::AddMapObject(
    const std::shared_ptr<Entity>& entity, IsoCell position, bool isRotated)
{
    MapBase* map = Map();
    if (map == nullptr || entity == nullptr || map->Factory == nullptr) {
        return nullptr;
    }
    UserMap& userMap = map->UserMap();
    const std::shared_ptr<UserMapObject> userMapObject = userMap.Factory().OfEntity(userMap.GenerateId(*entity), entity);
    if (userMapObject == nullptr) {
        return nullptr;
    }
    // The model enters the user map under its new id before the map object is built from it.
    userMap.SetMapObject(userMapObject->Id, userMapObject);
    MapObject* mapObject = map->Factory->Create(userMapObject);
    if (mapObject == nullptr) {
        return nullptr;
    }
    map->AddChild(*mapObject, true);
    // Cell (0, 0) stands for no position, so the object starts at the centre of the screen.
    if (position == IsoCell{0, 0}) {
        position = map->ScreenCentreCell();
    }
    // Cell and rotation go to both the model and the map object, and the command comes last so
    // that the model it receives is already placed.
    userMapObject->SetPosition({position.x, position.y});
    userMapObject->IsRotated = isRotated;
    mapObject->SetIsRotated(isRotated);
    mapObject->SetPosition(position, true, true);
    AddCommand(userMapObject);
    return mapObject;
}

void MapEditorDragAndMoveTouchController::AddCommand(const std::shared_ptr<UserMapObject>& userMapObject)
{
    if (MapBase* map = Map()) {
        map->AddMapComponent<MapEditorCommandSystemComponent>().AddMapObject(userMapObject);
    }
}

// Sends the command only; a caller that still holds the object must end its edit first, as Update
// does.
void MapEditorDragAndMoveTouchController::RemoveCommand(const std::shared_ptr<UserMapObject>& userMapObject)
{
    if (MapBase* map = Map()) {
        map->AddMapComponent<MapEditorCommandSystemComponent>().RemoveMapObject(userMapObject);
    }
}

// For a press with no edit opened; an object being dragged turns through its wrapper instead.
void MapEditorDragAndMoveTouchController::RotateCommand(const std::shared_ptr<UserMapObject>& userMapObject)
{
    if (MapBase* map = Map()) {
        map->AddMapComponent<MapEditorCommandSystemComponent>().RotateMapObject(userMapObject);
    }
}
