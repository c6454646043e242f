#include "UI/ControlElements/ToggleSpriteSwap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void ToggleSpriteSwap::Awake()
{
    if (!toggle) {
        toggle = GetComponent<engine::Toggle>();
    }
    if (!img) {
        img = GetComponent<engine::Image>();
    }
    if (toggle) {
        _subscription = toggle->OnValueChanged().Subscribe([this](bool isOn) {
            if (IsActiveAndEnabled()) {
                Apply(isOn);
            }
        });
    }
}

void ToggleSpriteSwap::OnEnable()
{
    if (toggle) {
        Apply(toggle->IsOn());
    }
}

void ToggleSpriteSwap::Apply(bool isOn)
{
    if (img) {
        img->SetSprite(isOn ? spriteOn : spriteOff);
    }
}
