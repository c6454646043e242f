#include "Map/Components/MapObjectGiftPanelComponent.h"

#include "Map/Components/MapObjectBubbleIcon.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/IconPlacer.h"

#include "engine/scene/GameObject.h"

#include <exception>
#include <optional>
#include <string>

void MapObjectGiftPanelComponent::OnAvailable(bool isAvailable)
{
    if (isAvailable && !panel) {
        MakePanel();
    }
    if (BubbleIcon* bubble = panel.Get()) {
        bubble->GetGameObject().SetActive(isAvailable);
    }
}

void MapObjectGiftPanelComponent::Create()
{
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
        IconPlacer::LoadFromAssets(image, ICON_PATH)
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
}
