/*
 * Refuses the click that ends a long press. The press starts a wait, the wait raises a flag when
 * it runs out, and a click reaches the base button only while the flag is down. The release stops
 * the wait and lowers the flag a frame later.
 */
#include "UI/ControlElements/BasicButtonLongClickDisable.h"

#include "Utils/Utils.h"

void BasicButtonLongClickDisable::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!_wasLongClickDisableInteraction) {
        BasicButton::OnPointerClick(eventData);
    }
}

void BasicButtonLongClickDisable::OnPointerDown(engine::PointerEventData& eventData)
{
    BasicButton::OnPointerDown(eventData);
    if (!NeedLongClick) {
        return;
    }
    // A wait left from an earlier press is rejected first, so that it cannot run out during this
    // press and refuse a short tap.
    Utils::RejectOnce(_longClickTween);
    engine::Handle<BasicButtonLongClickDisable> self(this);
    _longClickTween = Utils::Wait(LongClickDisableTime);
    _longClickTween.Then([self] {
        if (self) {
            self->_wasLongClickDisableInteraction = true;
        }
    }, [](const std::exception_ptr&) {});
}

void BasicButtonLongClickDisable::OnPointerUp(engine::PointerEventData& eventData)
{
    BasicButton::OnPointerUp(eventData);
    if (!NeedLongClick) {
        return;
    }
    Utils::RejectOnce(_longClickTween);
    if (_wasLongClickDisableInteraction) {
        // The click the engine reports right after this release is still refused.
        engine::Handle<BasicButtonLongClickDisable> self(this);
        Utils::NextFrame().Then([self] {
            if (self) {
                self->_wasLongClickDisableInteraction = false;
            }
        });
    }
}

void BasicButtonLongClickDisable::OnDestroy()
{
    Utils::RejectOnce(_longClickTween);
    BasicButton::OnDestroy();
}
