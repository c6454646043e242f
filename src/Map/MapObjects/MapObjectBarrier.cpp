#include "Map/MapObjects/MapObjectBarrier.h"

#include "Utils/AnimationController/AbstractAnimationController.h"

#include <vector>

void MapObjectBarrier::SetIsOpen(bool open)
{
    _isOpen = open;
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr) {
        return;
    }
    if (open) {
        controller->Play("work_out");
    } else {
        controller->PlaySequence(std::vector<std::string>{"work_in", "work"}, true);
    }
}
