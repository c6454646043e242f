#pragma once
// The map's input while the editor works: a touch controller of the iso layer
// that holds the wrapper of the edited object and commits or cancels it. This
// base reacts to no pointer by itself; the move, drag, tile and desktop-action
// controllers derive from it. It belongs to the map, which destroys it when the
// editor gives the map its own controller back.

#include "IsoEngine/IsoBaseTouchController.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <vector>

class EditorController;
class MapBase;
class MapObject;
class MapObjectEditorWrapper;

class MapEditorTouchController : public IsoBaseTouchController {
public:
    MapEditorTouchController();
    ~MapEditorTouchController() override;

    // The map's editor, read on wake.
    EditorController* editor = nullptr;

    // The wrapper of the edited object, or none.
    virtual MapObjectEditorWrapper* MovedObject() const { return _movedObject.get(); }
    // Replacing the wrapper forgets the old one without ending its edit.
    virtual void SetMovedObject(std::unique_ptr<MapObjectEditorWrapper> wrapper);
    virtual void OnObjectUp(IsoObject*) {}
    virtual void OnObjectDown(IsoObject*) {}
    // Places the held object when it fits; cancels it otherwise.
    virtual void Commit();
    virtual void PlaySoundBuild(MapObject*) {}

    void Cancel();
    // Ends a drag as a lifted finger would (the build tutorial does).
    void StopDrag();
    // The held wrapper's object, or none.
    MapObject* HeldObject() const;

protected:
    void Awake() override;
    // Handlers live while the controller is enabled: the map switches a
    // controller it takes away off at once and destroys it at the end of the
    // frame, so a handler of its own may end the edit.
    void OnEnable() override;
    void OnDisable() override;
    MapBase* Map() const;
    // The held object's anchor cell less the cell under the pointer.
    IsoCell PointerCellDelta() const;

    std::vector<engine::Disposable> _subscriptions;

private:
    std::unique_ptr<MapObjectEditorWrapper> _movedObject;
};
