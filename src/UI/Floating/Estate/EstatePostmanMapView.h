#pragma once
// What the postman's panels do to the map's camera: bring the postman into
// view beside the panel, and hold the map still while one of their hints is up.

#include "engine/core/Vector.h"

class MapObject;

class EstatePostmanMapView {
public:
    static constexpr float MoveSeconds = 0.3f;

    EstatePostmanMapView() = delete;

    // Moves the camera of the object's map onto it at the standard zoom, shifted by the offset.
    static void MoveTo(MapObject* obj, engine::Vector3 offset);
    static void Lock() { SetDragAndZoom(false); }
    static void Unlock() { SetDragAndZoom(true); }

private:
    static void SetDragAndZoom(bool available);
};
