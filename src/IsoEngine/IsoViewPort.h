#pragma once
// The map camera's controller, on the camera's object. Only its zoom is built so far.

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

class IsoViewPort : public engine::Component {
public:
    // The camera's orthographic view size (larger is zoomed out); 0 without a camera.
    float Zoom() const
    {
        const auto* camera = GetComponent<engine::Camera>();
        return camera != nullptr ? camera->OrthographicSize() : 0.0f;
    }
};
