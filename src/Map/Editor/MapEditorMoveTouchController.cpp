/*
 * Drags the held object with the pointer, cell by cell. A press on it sets isDown, switches the
 * camera gestures off and stores the offset between the pressed cell and the object's anchor.
 * Update then moves the object for as long as the button is held, and the release clears the flag
 * and the offset and gives the gestures back. A press on another movable object hands that one to
 * the editor instead, provided the held one can be committed.
 */
#include "Map/Editor/MapEditorMoveTouchController.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapObjectEditorWrapper.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectField.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"

namespace {

constexpr float MoveVectorTolerance = 1e-5f;

void SetCameraGestures(MapBase* map, bool available)
{
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        viewPort->IsDragAvailable = available;
        viewPort->IsZoomAvailable = available;
    }
}

bool NearScreenEdge(engine::Vector2 point)
{
    // At 96 dots per inch the margin is 48 pixels.
    const float margin = engine::Screen::Dpi() * MapEditorMoveTouchController::EDGE_INCHES;
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    return point.x < margin || point.x > width - margin || point.y < margin || point.y > height - margin;
}

} // namespace

void MapEditorMoveTouchController::Awake()
{
    MapEditorTouchController::Awake();
    LongClickEnabled = false;
}

void MapEditorMoveTouchController::OnEnable()
{
    MapEditorTouchController::OnEnable();
    // Added to the base class's list, so that its OnDisable disposes this one too.
    _subscriptions.push_back(OnObjectLongClickEvent.Subscribe([this](IsoObject* isoObject) { OnObjectLongClick(isoObject); }));
}

void MapEditorMoveTouchController::OnObjectDown(IsoObject* isoObject)
{
    MapObjectEditorWrapper* wrapper = MovedObject();
    if (wrapper == nullptr) {
        return;
    }
    if (isoObject != nullptr && isoObject == HeldObject()) {
        isDown = true;
        SetCameraGestures(Map(), false);
    } else if (auto* other = dynamic_cast<MapObject*>(isoObject); other != nullptr && other->UserMapObject != nullptr
               && other->UserMapObject->CanMove() && wrapper->CanCommit() && editor != nullptr) {
        editor->StartMoveObject(*other);
    }
    // Asked anew instead of through wrapper, since StartMoveObject may have replaced the held
    // object; the offset must belong to the current one.
    if (HeldObject() != nullptr) {
        downPointDelta = PointerCellDelta();
    }
}

void MapEditorMoveTouchController::OnObjectUp(IsoObject*)
{
    GameLogger::debug("OnObjectUp");
    isDown = false;
    downPointDelta = {};
    SetCameraGestures(Map(), true);
    PlaySoundBuild(HeldObject());
}

void MapEditorMoveTouchController::Commit()
{
    // The sound comes first because the base Commit drops the wrapper, after which HeldObject() is
    // null and a field could not be told from a building.
    if (const MapObjectEditorWrapper* wrapper = MovedObject(); wrapper != nullptr && wrapper->CanCommit()) {
        PlaySoundBuild(HeldObject());
    }
    MapEditorTouchController::Commit();
}

void MapEditorMoveTouchController::PlaySoundBuild(MapObject* mapObject)
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    if (dynamic_cast<MapObjectField*>(mapObject) != nullptr) {
        sound->PlaySoundNewField();
    } else {
        sound->PlaySoundNewBuildingPlace();
    }
}

void MapEditorMoveTouchController::OnObjectLongClick(IsoObject* isoObject)
{
    if (isoObject != HeldObject()) {
        OnObjectDown(isoObject);
    }
}

void MapEditorMoveTouchController::OnDragFromShop(IsoObject* isoObject, bool invokeByDrag)
{
    TakePress(isoObject, invokeByDrag);
    OnObjectDown(isoObject);
    // A tap is released at once, so that no drag is left running and the camera gestures return.
    if (!invokeByDrag) {
        OnObjectUp(isoObject);
    }
}

void MapEditorMoveTouchController::Update()
{
    MapEditorTouchController::Update();
    if (IsActiveAndEnabled() && MovedObject() != nullptr && CurrentDownObject() != nullptr && PrimaryButtonHeld()
        && isDown) {
        DragHeldObject();
    }
}

void MapEditorMoveTouchController::DragHeldObject()
{
    const engine::Vector3 pointer = MousePos();
    MapObject* held = HeldObject();
    const MapBase* map = Map();
    if (pointer.SqrMagnitude() < MoveVectorTolerance || held == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return;
    }
    const IsoCell under = map->TileMatrix->WorldToCell(pointer);
    // Keeps the grabbed cell under the pointer: a press at (12, 7) on an object anchored at (10,
    // 6) gives the offset (2, 1), so a pointer over (15, 9) puts the anchor on (13, 8).
    const IsoCell cell{under.x - downPointDelta.x, under.y - downPointDelta.y};
    if (cell == held->Position()) {
        return;
    }
    held->SetPosition(cell, true, true);
    // Reached only in a frame in which the object changed cell.
    if (NearScreenEdge(Input().MousePosition())) {
        ScrollAtScreenEdge(pointer);
    }
}

void MapEditorMoveTouchController::ScrollAtScreenEdge(engine::Vector3 pointerWorld) const
{
    IsoViewPort* viewPort = Map() != nullptr ? Map()->ViewPort.Get() : nullptr;
    const engine::Camera* camera = viewPort != nullptr ? viewPort->Camera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 centre = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f, 0.0f});
    // Goes halfway to the pointer at unchanged zoom: with the centre at (0, 0) and the pointer at
    // (8, 4) the target is (4, 2).
    const engine::Vector3 midpoint{(centre.x + pointerWorld.x) * 0.5f, (centre.y + pointerWorld.y) * 0.5f, 0.0f};
    viewPort->ZoomAndMove(camera->OrthographicSize(), midpoint, EDGE_SCROLL_TIME);
}
