/*
 * Adds a distance check on late frames to the click hint, measured from the latest click.
 */
#include "UI/Hints/HintDisplayClickWithMovingClose.h"

#include "engine/scene/Transform.h"

void HintDisplayClickWithMovingClose::OnPointerClick(engine::PointerEventData& eventData)
{
    // Stored before the base raises ShowHint, which OnUpdate tests.
    _clickPosition = GetTransform().Position();
    HintDisplayClick::OnPointerClick(eventData);
}

void HintDisplayClickWithMovingClose::OnUpdate()
{
    if (ShowHint.Value() && HasMovedFrom(_clickPosition, SQR_DELTA_POS)) {
        ShowHint.SetValue(false);
    }
}
