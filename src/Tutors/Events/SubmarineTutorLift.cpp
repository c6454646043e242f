/*
 * Moves an element to another parent and back, remembering its old place in between.
 */
#include "Tutors/Events/SubmarineTutorLift.h"

#include "engine/scene/GameObject.h"

void SubmarineTutorLift::Lift(engine::GameObject* element, engine::GameObject* holder)
{
    Restore();
    if (element == nullptr || holder == nullptr) {
        return;
    }
    _element = element;
    _parent = element->Parent();
    // Read before SetParent, which takes the element out of this order.
    _siblingIndex = element->GetSiblingIndex();
    _lifted = true;
    element->SetParent(holder, true);
}

void SubmarineTutorLift::Restore()
{
    if (!_lifted) {
        return;
    }
    _lifted = false;
    engine::GameObject* element = _element.Get();
    engine::GameObject* parent = _parent.Get();
    if (element == nullptr || parent == nullptr) {
        return;
    }
    element->SetParent(parent, true);
    // Follows SetParent because the index counts among the old parent's children.
    element->SetSiblingIndex(_siblingIndex);
}
