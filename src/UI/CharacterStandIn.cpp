#include "UI/CharacterStandIn.h"

#include "UI/IconStandIn.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

void CharacterStandIn::PlaceIfMissing(
    const engine::Handle<AbstractAnimationController>& loaded, engine::RectTransform* holder, std::string_view kind)
{
    if (loaded || holder == nullptr) {
        return;
    }
    engine::GameObject& parent = holder->GetGameObject();
    if (parent.Find(NODE) != nullptr) {
        return;
    }
    engine::GameObject& tile = engine::GameObject::Create(std::string(NODE), &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(tile);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& image = tile.AddComponent<engine::Image>();
    image.SetPreserveAspect(true);
    const std::string nameKey = "stand_in_" + std::string(kind);
    image.SetSprite(IconStandIn::PortraitOf(kind, Utils::Localize(nameKey), kind));
}
