#pragma once
// What an estate bubble and a region point share: the cell the camera centres
// on when it zooms to the object ((0, 0) for the object's own cell), the zoom,
// and the estate region the object lies in. Read from the object's record and
// written back for the farm editor.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include "engine/core/Vector.h"

class UserMapEstateCameraComponent : public UserMapObjectAbstractComponent {
public:
    // Present camera values overwrite; a region of 0 leaves it.
    void Update(const ServerUserMapObject& objData) override;
    // Camera values other than 0 rounded to 2 decimals; the region when not 0.
    void ToObject(ServerUserMapObject& objData) const override;

    // In world units, on the tile matrix of the map shown.
    engine::Vector2 GetCameraPosition() const;
    // The cell under the world point (x, y) and the zoom.
    void SetCamera(float x, float y, float zoom);
    void SetRegion(int region) { Region = region; }

    float CameraZoom = 0.0f;
    int Region = 0;

private:
    float _cameraPositionX = 0.0f;
    float _cameraPositionY = 0.0f;
};
