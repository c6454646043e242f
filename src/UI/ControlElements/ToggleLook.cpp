/*
 * Binds a look to its toggle: Awake finds the toggle and subscribes, and OnEnable catches up with
 * changes skipped while the look was disabled.
 */
#include "UI/ControlElements/ToggleLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

void ToggleLook::Awake()
{
    if (!toggle) {
        toggle = GetComponent<engine::Toggle>();
    }
    if (toggle) {
        _subscription = toggle->OnValueChanged().Subscribe([this](bool isOn) {
            if (IsActiveAndEnabled()) {
                Apply(isOn);
            }
        });
    }
}

void ToggleLook::OnEnable()
{
    if (toggle) {
        Apply(toggle->IsOn());
    }
}
