#pragma once
// Scales its element with the height of the root UI canvas against the
// canvas's reference resolution.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasScaler;
class RectTransform;
} // namespace engine

class FixedScreenScaler : public engine::Component {
public:
    float NeedScale() const { return needScale; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::RectTransform> canvasRect;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    engine::Vector2 normalResolution;
    float needScale = 1;
    engine::Vector2 previousSizeDelta;
};
