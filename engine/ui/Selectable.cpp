/*
 * Tracks pointer state through paired events: down and up set and clear one flag, enter and exit
 * the other, and only the press is checked against interactability.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const
{
    return _interactable && CanvasGroup::StateAt(GetGameObject()).Interactable;
}

RectTransform& Selectable::GetRectTransform() const
{
    return RectTransform::Ensure(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable()) {
        return;
    }
    _pressed = true;
    if (EventSystem* system = EventSystem::Current()) {
        system->SetSelectedGameObject(&GetGameObject());
    }
}

void Selectable::OnPointerUp(PointerEventData&)
{
    _pressed = false;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _hovered = true;
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _hovered = false;
}

// Both flags are dropped here, so a widget disabled in mid-press does not come back pressed or
// hovered.
void Selectable::OnDisable()
{
    _pressed = false;
    _hovered = false;
}

} // namespace engine
