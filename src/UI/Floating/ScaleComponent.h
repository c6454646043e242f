#pragma once
// Holds the nearest canvas above it at the scale of one camera size, whatever
// the zoom: panels that must not grow with the floating canvas use it.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

class ScaleComponent : public engine::Component {
public:
    static constexpr float INITIAL_ORTHOGRAPHIC_SIZE = 2.0f;
    static constexpr float INITIAL_ORTHOGRAPHIC_SIZE_X1_5 = 3.0f;
    static constexpr float INITIAL_ORTHOGRAPHIC_SIZE_X2 = 4.0f;

    void SetScaleToSize(float size);
    float CurrentSize() const { return currentSize; }

protected:
    void Awake() override { Initialize(); }
    void Update() override { OnUpdate(); }
    void OnUpdate() { UpdateScale(); }
    virtual void UpdateScale();

private:
    void Initialize();
    void Apply();

    float initialSize = INITIAL_ORTHOGRAPHIC_SIZE;
    float currentSize = INITIAL_ORTHOGRAPHIC_SIZE;
    engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    engine::Transform* targetTransform = nullptr;
    bool awakeDone = false;
};
