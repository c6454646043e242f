#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick.OnNext(Unit{});
    }
}

} // namespace engine
