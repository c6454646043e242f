/*
 * Chooses between two sprites when ToggleLook calls Apply, finding the picture in Awake before the
 * toggle is bound.
 */
#include "UI/ControlElements/ToggleSpriteSwap.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void ToggleSpriteSwap::Awake()
{
    if (!img) {
        img = GetComponent<engine::Image>();
    }
    ToggleLook::Awake();
}

void ToggleSpriteSwap::Apply(bool isOn)
{
    if (img) {
        img->SetSprite(isOn ? spriteOn : spriteOff);
    }
}
