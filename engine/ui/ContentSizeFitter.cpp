/*
 * Resizes an element along each axis to the minimum or preferred size that LayoutUtility reports,
 * and marks the layout for rebuilding when a fit mode changes or the component is enabled or
 * disabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    // Setting the same mode again costs no rebuild.
    if (mode != _horizontalFit) {
        _horizontalFit = mode;
        MarkDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    if (mode != _verticalFit) {
        _verticalFit = mode;
        MarkDirty();
    }
}

void ContentSizeFitter::Fit(int axis)
{
    FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
    // The size on this axis is left to whatever else sets it.
    if (mode == FitMode::Unconstrained) {
        return;
    }
    RectTransform& rect = RectTransform::Ensure(GetGameObject());
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Ensure(GetGameObject()));
}

void ContentSizeFitter::MarkDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

} // namespace engine
