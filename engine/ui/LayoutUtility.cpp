/*
 * Answers how large an element wants to be by asking the active layout components on it and
 * letting the highest priority decide. The three size queries share LayoutProperty and hand it the
 * getter for their axis.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

using Property = float (ILayoutElement::*)() const;

// Equal priorities give the larger value, and 0 comes back when none answers. An image of priority
// 0 wanting 64 and a LayoutElement of priority 1 wanting 40 give 40; with -1 in the LayoutElement
// the result is 64.
float LayoutProperty(const RectTransform& rect, Property property)
{
    float value = 0;
    int bestPriority = INT_MIN;
    for (ILayoutElement* element : rect.GetGameObject().GetComponents<ILayoutElement>()) {
        auto* component = dynamic_cast<Component*>(element);
        if (component == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        int priority = element->LayoutPriority();
        float candidate = (element->*property)();
        // A negative answer leaves bestPriority alone, so lower priorities can still decide.
        if (priority < bestPriority || candidate < 0) {
            continue;
        }
        value = priority > bestPriority ? candidate : std::max(value, candidate);
        bestPriority = priority;
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    float preferred = LayoutProperty(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object)
{
    // A disabled LayoutElement does not take the child out.
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->IsActiveAndEnabled() && element->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace engine
