/*
 * Forwards the three drag events to the controller as they come. While _controller is null they
 * are dropped, so dragging has no effect before it is set.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDragArea.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"

void SubmarineGameDragArea::OnBeginDrag(engine::PointerEventData& eventData)
{
    if (_controller != nullptr) {
        _controller->OnBeginDrag(eventData);
    }
}

void SubmarineGameDragArea::OnDrag(engine::PointerEventData& eventData)
{
    if (_controller != nullptr) {
        _controller->OnDrag(eventData);
    }
}

void SubmarineGameDragArea::OnEndDrag(engine::PointerEventData& eventData)
{
    if (_controller != nullptr) {
        _controller->OnEndDrag(eventData);
    }
}
