/*
 * Reports a preferred width limited by the maximum.
 */
#include "UI/General/MaxWidthLayoutElement.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

float MaxWidthLayoutElement::PreferredWidth() const
{
    if (_maxWidth < 0) {
        return -1;
    }
    float content = -1;
    for (engine::ILayoutElement* element : GetGameObject().GetComponents<engine::ILayoutElement>()) {
        // Asking itself would recurse without end.
        if (element != this && element->LayoutPriority() < PRIORITY) {
            content = std::max(content, element->PreferredWidth());
        }
    }
    // With a maximum of 200, content of 80 gives 80 and content of 300 gives 200; with no content
    // width the maximum is used.
    return content < 0 ? _maxWidth : std::min(content, _maxWidth);
}
