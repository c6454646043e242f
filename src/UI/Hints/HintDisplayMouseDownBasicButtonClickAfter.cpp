#include "UI/Hints/HintDisplayMouseDownBasicButtonClickAfter.h"

#include "UI/ControlElements/BasicButton.h"

#include "engine/ui/PointerEventData.h"

void HintDisplayMouseDownBasicButtonClickAfter::AfterAwake() { btn = GetComponent<BasicButton>(); }

void HintDisplayMouseDownBasicButtonClickAfter::OnPointerUp(engine::PointerEventData& eventData)
{
    HintDisplayMouseDown::OnPointerUp(eventData);
    if (!btn) {
        return;
    }
    btn->OnPointerClick(eventData);
    // The release already made the click: the event system must not click the button a second time.
    eventData.EligibleForClick = false;
}
