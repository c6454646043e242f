#pragma once
// Building and moving: the finger on the held object drags it cell by cell
// with the camera held still, the camera follows when the finger comes near a
// screen edge, and a press on another movable object places the held one
// where it stands (when it fits there) and moves the other.

#include "Map/Editor/MapEditorTouchController.h"

class MapEditorMoveTouchController : public MapEditorTouchController {
public:
    // Inches from a screen edge that scroll the camera while dragging.
    static constexpr float EDGE_INCHES = 0.5f;
    static constexpr float EDGE_SCROLL_TIME = 0.6f;

    // The held object itself is pressed.
    bool isDown = false;
    // The pressed cell less the held object's anchor.
    IsoCell downPointDelta;

    void OnObjectDown(IsoObject* isoObject) override;
    void OnObjectUp(IsoObject* isoObject) override;
    void Commit() override;
    void PlaySoundBuild(MapObject* mapObject) override;
    void OnObjectLongClick(IsoObject* isoObject);
    // A shop item dragged (or tapped) onto the map: the press is the new object's.
    void OnDragFromShop(IsoObject* isoObject, bool invokeByDrag);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void DragHeldObject();
    void ScrollAtScreenEdge(engine::Vector3 pointerWorld) const;
};
