/*
 * Adds a movement check per update to the delayed-close hint.
 */
#include "UI/Hints/HintDisplayMouseDownWithDelayOrMovingClose.h"

#include "engine/scene/Transform.h"

void HintDisplayMouseDownWithDelayOrMovingClose::OnPointerDown(engine::PointerEventData& eventData)
{
    _pressPosition = GetTransform().Position();
    HintDisplayMouseDownWithDelayClose::OnPointerDown(eventData);
}

void HintDisplayMouseDownWithDelayOrMovingClose::OnUpdate()
{
    if (ShowHint.Value() && HasMovedFrom(_pressPosition, SQR_DELTA_POS)) {
        StopOpenTimer();
        ShowHint.SetValue(false);
        // A release may still have a close wait running; with the flag cleared, that wait does
        // nothing.
        shouldBeClosed = false;
    }
}
