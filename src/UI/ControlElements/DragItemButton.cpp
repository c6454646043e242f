/*
 * Passes a tap on the button on to SuccessEvent from Awake until OnDestroy drops the subscription.
 */
#include "UI/ControlElements/DragItemButton.h"

#include "UI/ControlElements/BasicButton.h"

void DragItemButton::Awake()
{
    if (BasicButton* button = btn.Get()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) { SuccessEvent.Invoke(); });
    }
}

void DragItemButton::OnDestroy() { _click.Dispose(); }
