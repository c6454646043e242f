#include "UI/ControlElements/ToggleSpriteSwapHide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void ToggleSpriteSwapHide::Apply(bool isOn)
{
    if (dot) {
        dot->GetGameObject().SetActive(isOn);
    }
}
