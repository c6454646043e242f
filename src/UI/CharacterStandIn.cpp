/*
 * Puts a portrait tile under a holder whose character did not load, and takes it away again. No
 * state is kept here: the tile is recognised by its node name under the holder, so that name
 * decides whether a tile is made, reused or removed.
 */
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
    // An existing tile ends the call here, before the kind's text is looked up, so a name given
    // through the other overload is not overwritten.
    if (loaded || holder == nullptr || holder->GetGameObject().Find(NODE) != nullptr) {
        return;
    }
    PlaceIfMissing(loaded, holder, kind, Utils::Localize("stand_in_" + std::string(kind)));
}

void CharacterStandIn::PlaceIfMissing(const engine::Handle<AbstractAnimationController>& loaded,
    engine::RectTransform* holder, std::string_view kind, const std::string& name)
{
    if (loaded || holder == nullptr) {
        return;
    }
    engine::GameObject& parent = holder->GetGameObject();
    engine::GameObject* tile = parent.Find(NODE);
    if (tile == nullptr) {
        tile = &engine::GameObject::Create(std::string(NODE), &parent);
        engine::RectTransform& rect = engine::RectTransform::Ensure(*tile);
        // Anchors at opposite corners with no extra size make the tile follow the holder's size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        tile->AddComponent<engine::Image>().SetPreserveAspect(true);
    }
    tile->GetComponent<engine::Image>()->SetSprite(IconStandIn::PortraitOf(kind, name, kind));
}

void CharacterStandIn::Remove(engine::RectTransform* holder)
{
    if (holder == nullptr) {
        return;
    }
    if (engine::GameObject* tile = holder->GetGameObject().Find(NODE)) {
        // Gone at once for a tile placed in the same frame, though freed only at its end.
        tile->SetName({});
        tile->SetActive(false);
        engine::Object::Destroy(tile);
    }
}
