/*
 * Raises one and the same SuccessEvent for a successful drop and for a click, through two
 * subscriptions that capture this and are therefore dropped in OnDestroy.
 */
#include "UI/General/DragItemButton.h"

#include "UI/General/DragItem.h"

#include "engine/ui/Button.h"

void DragItemButton::Start()
{
    if (DragItem* item = drag.Get()) {
        _dragSuccess = item->dragSuccessEvent.Subscribe([this](DragItem&, DragItem&) { RaiseSuccess(); });
    }
    if (engine::Button* button = btn.Get()) {
        _click = button->OnClick().Subscribe([this](const engine::Unit&) { RaiseSuccess(); });
    }
}

void DragItemButton::OnDestroy()
{
    _dragSuccess.Dispose();
    _click.Dispose();
}
