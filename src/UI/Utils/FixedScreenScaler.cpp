#include "UI/Utils/FixedScreenScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

// Sizes closer than this (squared) count as the same size.
constexpr float SameSize = 1e-10f;

} // namespace

void FixedScreenScaler::Awake()
{
    auto* canvas = GetComponentInParent<engine::Canvas>(true);
    if (canvas == nullptr) {
        return;
    }
    engine::Canvas& root = canvas->RootCanvas();
    canvasRect = &root.GetRectTransform();
    canvasScaler = root.GetComponent<engine::CanvasScaler>();
    if (canvasScaler) {
        normalResolution = canvasScaler->ReferenceResolution();
    }
}

void FixedScreenScaler::Update()
{
    if (!canvasRect || normalResolution.y == 0) {
        return;
    }
    const engine::Vector2 size = canvasRect->Size();
    if ((size - previousSizeDelta).SqrMagnitude() < SameSize) {
        return;
    }
    previousSizeDelta = size;
    needScale = size.y / normalResolution.y;
    // A z scale of 0 is harmless: hit tests invert the plane only.
    GetTransform().SetLocalScale({needScale, needScale, 0});
}
