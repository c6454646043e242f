/*
 * Keeps the barrier's animation in step with its open flag, both when the flag changes and when
 * new art arrives. Both routes end in ApplyIsOpen, so a position set while there is no animation
 * controller is remembered and played later.
 */
#include "Map/MapObjects/MapObjectBarrier.h"

#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/Handle.h"

#include <vector>

void MapObjectBarrier::SetIsOpen(bool open)
{
    _isOpen = open;
    ApplyIsOpen();
}

void MapObjectBarrier::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    ApplyIsOpen();
}

void MapObjectBarrier::ApplyIsOpen()
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr) {
        return;
    }
    if (!_isOpen) {
        controller->PlaySequence(std::vector<std::string>{"work_in", "work"}, true);
        return;
    }
    // The barrier may be destroyed before the rise ends, so the callback holds a handle.
    engine::Handle<MapObjectBarrier> self(this);
    controller->Play("work_out").Then([self] {
        // A barrier lowered again meanwhile keeps its own animation.
        MapObjectBarrier* barrier = self.Get();
        if (barrier != nullptr && barrier->_isOpen) {
            if (AbstractAnimationController* raised = barrier->AnimationController.Get()) {
                raised->Pause();
            }
        }
    });
}
