/*
 * Caps the preferred size that the object's other layout elements report, asking them afresh on
 * each query.
 */
#include "UI/Utils/LayoutElementWithMaxValues.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

float LayoutElementWithMaxValues::OthersPreferred(bool width) const
{
    float preferred = -1;
    for (const engine::ILayoutElement* element : GetGameObject().GetComponents<engine::ILayoutElement>()) {
        // Without this test the element would ask itself and recurse without end.
        if (element != this) {
            preferred = std::max(preferred, width ? element->PreferredWidth() : element->PreferredHeight());
        }
    }
    return preferred;
}

float LayoutElementWithMaxValues::PreferredWidth() const
{
    const float own = OthersPreferred(true);
    // With a limit of 200, 350 becomes 200 and 120 stays. A negative size, -1 when no other
    // element asks for one, passes through uncapped.
    return _maxWidth < 0 || own < 0 ? own : std::min(own, _maxWidth);
}

float LayoutElementWithMaxValues::PreferredHeight() const
{
    const float own = OthersPreferred(false);
    return _maxHeight < 0 || own < 0 ? own : std::min(own, _maxHeight);
}

void LayoutElementWithMaxValues::SetMaxWidth(float value)
{
    _maxWidth = value;
    MarkDirty();
}

void LayoutElementWithMaxValues::SetMaxHeight(float value)
{
    _maxHeight = value;
    MarkDirty();
}
