#include "UI/ControlElements/ToggleSpriteSwapHide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void ToggleSpriteSwapHide::Awake()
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

void ToggleSpriteSwapHide::OnEnable()
{
    if (toggle) {
        Apply(toggle->IsOn());
    }
}

void ToggleSpriteSwapHide::Apply(bool isOn)
{
    if (dot) {
        dot->GetGameObject().SetActive(isOn);
    }
}
