/*
 * Keeps size overrides and marks the layout for rebuilding when one of them really changes, or
 * when the component is enabled or disabled.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetLayoutPriority(int value)
{
    if (value != _layoutPriority) {
        _layoutPriority = value;
        MarkDirty();
    }
}

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (value != _ignoreLayout) {
        _ignoreLayout = value;
        MarkDirty();
    }
}

void LayoutElement::OnEnable()
{
    // Ensure is used here because marking through the object skips one without a rect transform.
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Ensure(GetGameObject()));
}

void LayoutElement::MarkDirty()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetGameObject());
}

void LayoutElement::SetProperty(float& field, float value)
{
    if (value != field) {
        field = value;
        MarkDirty();
    }
}

} // namespace engine
