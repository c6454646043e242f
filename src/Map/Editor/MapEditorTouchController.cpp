/*
 * Base of the map's editing controllers: it owns the wrapper of the object being edited and routes
 * press and release events to the virtual handlers. The subscriptions are made in OnEnable and
 * disposed in OnDisable, so they last only while the controller is enabled. Commit and Cancel
 * finish the wrapper first and release it afterwards.
 */
#include "Map/Editor/MapEditorTouchController.h"

#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapObjectEditorWrapper.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include <utility>

MapEditorTouchController::MapEditorTouchController() = default;

// Defined here, where MapObjectEditorWrapper is a complete type, as its unique_ptr needs in order
// to delete it.
MapEditorTouchController::~MapEditorTouchController() = default;

void MapEditorTouchController::Awake()
{
    IsoBaseTouchController::Awake();
    MapBase* map = Map();
    editor = map != nullptr ? map->Editor.get() : nullptr;
    LongClickEnabled = false;
}

void MapEditorTouchController::OnEnable()
{
    _subscriptions.push_back(OnObjectDownEvent.Subscribe([this](IsoObject* isoObject) { OnObjectDown(isoObject); }));
    _subscriptions.push_back(OnObjectUpEvent.Subscribe([this](IsoObject* isoObject) { OnObjectUp(isoObject); }));
}

void MapEditorTouchController::OnDisable()
{
    for (engine::Disposable& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
}

void MapEditorTouchController::SetMovedObject(std::unique_ptr<MapObjectEditorWrapper> wrapper)
{
    _movedObject = std::move(wrapper);
}

void MapEditorTouchController::Commit()
{
    MapObjectEditorWrapper* wrapper = MovedObject();
    // An edit that can't be committed is cancelled instead of staying open; with nothing held,
    // Cancel does nothing.
    if (wrapper == nullptr || !wrapper->CanCommit()) {
        Cancel();
        return;
    }
    wrapper->Commit();
    SetMovedObject(nullptr);
}

void MapEditorTouchController::Cancel()
{
    if (MapObjectEditorWrapper* wrapper = MovedObject()) {
        wrapper->Cancel();
        SetMovedObject(nullptr);
    }
}

void MapEditorTouchController::StopDrag() { OnObjectUp(HeldObject()); }

MapObject* MapEditorTouchController::HeldObject() const
{
    const MapObjectEditorWrapper* wrapper = MovedObject();
    // Null both without a wrapper and when the wrapped object is gone.
    return wrapper != nullptr ? wrapper->MapObject.Get() : nullptr;
}

MapBase* MapEditorTouchController::Map() const { return dynamic_cast<MapBase*>(world.Get()); }

IsoCell MapEditorTouchController::PointerCellDelta() const
{
    const MapObject* held = HeldObject();
    const MapBase* map = Map();
    if (held == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return {};
    }
    const IsoCell pointer = map->TileMatrix->WorldToCell(PointerWorld());
    return {pointer.x - held->Position().x, pointer.y - held->Position().y};
}
