#include "UI/Floating/Party/GuestBubbleSmall.h"

#include <utility>

void GuestBubbleSmall::Init(std::shared_ptr<const GuestTask> task, std::function<void()> onClick, bool isMainGuest)
{
    _task = std::move(task);
    _onClick = std::move(onClick);
    _isMainGuest = isMainGuest;
}

void GuestBubbleSmall::Click() const
{
    if (_onClick) {
        _onClick();
    }
}
