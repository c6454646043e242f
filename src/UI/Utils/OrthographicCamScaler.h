#pragma once
// Keeps its camera's orthographic size equal to another camera's.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

class OrthographicCamScaler : public engine::Component {
public:
    // Set on the template: the camera to follow.
    engine::Handle<engine::Camera> targetCam;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> cam;
};
