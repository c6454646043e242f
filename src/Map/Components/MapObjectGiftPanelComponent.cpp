/*
 * Makes the gift bubble the first time the object becomes available, then only switches it on and
 * off. The icon loads on its own, with a drawn tile ready in case the art is missing.
 */
#include "Map/Components/MapObjectGiftPanelComponent.h"

#include "Map/Components/MapObjectBubbleIcon.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/StandInLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The gift's word on its tile while the bubble's art is missing.
constexpr std::string_view GIFT_KIND = "gift";

} // namespace

void MapObjectGiftPanelComponent::OnAvailable(bool isAvailable)
{
    // Nothing is spawned for an object that has not yet been available. If spawning fails, panel
    // stays empty and the next OnAvailable(true) tries again.
    if (isAvailable && !panel) {
        MakePanel();
    }
    if (BubbleIcon* bubble = panel.Get()) {
        bubble->GetGameObject().SetActive(isAvailable);
    }
}

void MapObjectGiftPanelComponent::Create()
{
    // Starts hidden: a bubble that already exists is switched off, and with none this does
    // nothing.
    OnAvailable(false);
    MapObjectAbstractComponent::Create();
}

void MapObjectGiftPanelComponent::MakePanel()
{
    BubbleIcon* bubble = MapObjectBubbleIcon::Spawn(*MapObject);
    if (bubble == nullptr) {
        return;
    }
    panel = bubble;
    if (engine::Image* image = bubble->Icon()) {
        const engine::Sprite standIn = engine::SpriteStandIn{IconStandIn::ColorOf(GIFT_KIND), StandInLabel::Of(GIFT_KIND).Label}
                                           .ToSprite({IconStandIn::SIZE, IconStandIn::SIZE});
        // The bubble is usable before its icon arrives, so the result is not awaited and a failed
        // load is ignored.
        IconPlacer::LoadOrStandIn(image, ICON_PATH, standIn)
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
}
