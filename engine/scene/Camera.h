#pragma once
// An orthographic camera looking down the z axis at its object's position.
// Screen points are in pixels with the origin at the bottom-left corner and y
// growing upwards; the screen size comes from engine::Screen. Cameras do not roll.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // Half the height of the view in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Screen width over height; 1 while the screen size is unknown.
    float Aspect() const;

    // A screen point's z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // World units per screen pixel.
    float UnitsPerPixel() const;

    float _orthographicSize = 5;
};

} // namespace engine
