/*
 * Scales the parent canvas by currentSize / initialSize. SetScaleToSize chooses the size, and
 * UpdateScale reapplies the scale while the camera's size differs from it.
 */
#include "UI/Floating/ScaleComponent.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

void ScaleComponent::SetScaleToSize(float size)
{
    // Must come before the assignment: a first Initialize resets currentSize to 2.
    Initialize();
    if (initialSize == 0.0f) {
        return;
    }
    currentSize = size;
    Apply();
}

void ScaleComponent::UpdateScale()
{
    engine::Camera* camera = engine::Camera::Main();
    if (camera != nullptr && camera->OrthographicSize() != currentSize) {
        Initialize();
        Apply();
    }
}

void ScaleComponent::Initialize()
{
    if (awakeDone) {
        return;
    }
    awakeDone = true;
    initialSize = currentSize = INITIAL_ORTHOGRAPHIC_SIZE;
    if (auto* canvas = GetComponentInParent<engine::Canvas>(true)) {
        targetTransform = &canvas->GetTransform();
        initialScale = targetTransform->LocalScale();
    }
}

void ScaleComponent::Apply()
{
    if (targetTransform != nullptr && initialSize != 0.0f) {
        // Size 3 gives 3 / 2 = 1.5 times the captured scale; repeated calls do not accumulate.
        targetTransform->SetLocalScale(initialScale * (currentSize / initialSize));
    }
}
