/*
 * Flips between on and off and settles each change with the toggle's group. The toggle is
 * registered with its group only while active and enabled, so OnEnable, OnDisable and SetGroup
 * keep that membership in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = _group.Get(); old != nullptr && IsActiveAndEnabled()) {
        old->UnregisterToggle(*this);
    }
    _group = group;
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetGraphic(engine::Graphic* graphic)
{
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::OnEnable()
{
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
    }
    ShowGraphic();
}

void Toggle::OnDisable()
{
    Selectable::OnDisable();
    if (ToggleGroup* group = _group.Get()) {
        group->UnregisterToggle(*this);
    }
}

void Toggle::Set(bool value, bool notify)
{
    if (value == _isOn) {
        return;
    }
    // Stored before the group is asked: the others, switched off by NotifyToggleOn, find this one
    // on and so may stay off.
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last toggle that is on reverts it here; _isOn then differs from value,
        // and no change is pushed.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic();
    if (notify && _isOn == value) {
        _onValueChanged.OnNext(_isOn);
    }
}

void Toggle::ShowGraphic()
{
    if (engine::Graphic* graphic = _graphic.Get()) {
        graphic->SetEnabled(_isOn);
    }
}

} // namespace engine
