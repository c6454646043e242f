/*
 * Swaps the two looks by activating one set of images, deactivating the other and recolouring the
 * label.
 */
#include "UI/ControlElements/ButtonTextIconAd.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void ShowAdPart(const engine::Handle<engine::Image>& part, bool visible)
{
    if (part) {
        part->GetGameObject().SetActive(visible);
    }
}

} // namespace

void ButtonTextIconAd::TurnAd(bool turnOn)
{
    ShowAdPart(RegularBack, !turnOn);
    ShowAdPart(icon, !turnOn);
    ShowAdPart(AdBack, turnOn);
    ShowAdPart(AdIcon, turnOn);
    // Without a colour for the chosen look the label keeps its present one.
    const std::optional<engine::Color>& material = turnOn ? AdTextMaterial : RegularTextMaterial;
    if (text && material) {
        text->SetColor(*material);
    }
}
