/*
 * Pushes clicks to a replaceable stream, provided the button is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace engine {

void Button::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        _onClick->OnNext(Unit{});
    }
}

std::shared_ptr<Subject<Unit>> Button::SwapOnClick(std::shared_ptr<Subject<Unit>> next)
{
    std::shared_ptr<Subject<Unit>> previous = std::move(_onClick);
    // A null `next` becomes a new stream, so OnClick has one to dereference.
    _onClick = next != nullptr ? std::move(next) : std::make_shared<Subject<Unit>>();
    return previous;
}

} // namespace engine
