/*
 * Notes the element's position at each click and compares it on late frames while ShowHint is up.
 */
#include "UI/Hints/HintDisplayBasicButtonClickMovingClose.h"

#include "engine/scene/Transform.h"

void HintDisplayBasicButtonClickMovingClose::OnPointerClick(engine::PointerEventData& eventData)
{
    // Taken before the flag rises, so OnUpdate never measures from an older click.
    _clickPosition = GetTransform().Position();
    HintDisplayClickWithDelayHide::OnPointerClick(eventData);
}

void HintDisplayBasicButtonClickMovingClose::OnUpdate()
{
    if (ShowHint.Value() && HasMovedFrom(_clickPosition, SQR_DELTA_POS)) {
        ShowHint.SetValue(false);
    }
}
