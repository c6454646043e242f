/*
 * Turns touches on estate objects into actions on the bubble of their group. Press and long press
 * both go through OwnBubbleOf, which admits only the home map and then resolves the bubble; a null
 * answer means the touch shows and opens nothing.
 */
#include "Map/MapEstateTouchController.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/EstateGroupBubble.h"
#include "Map/Components/MapEstateSkinComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"

#include "engine/scene/GameObject.h"

// Walks from the scene object to its skin component, the skin's model, the group with that id and
// finally the group's bubble. Each step tolerates a null from the one before, so one check at the
// end covers every break in the chain.
MapObjectEstateBubbleComponent* MapEstateTouchController::GetBubbleFromObject(IsoObject* isoObject) const
{
    const auto* mapObject = dynamic_cast<MapObject*>(isoObject);
    const auto* skin = mapObject != nullptr ? mapObject->GetMapComponent<MapEstateSkinComponent>() : nullptr;
    const UserEstateSkinComponent* model = skin != nullptr ? skin->UserSkin() : nullptr;
    MapBase* map = World();
    auto* groups = map != nullptr ? map->GetMapComponent<BubbleGroupControllerComponent>() : nullptr;
    EstateGroupBubble* group = model != nullptr && groups != nullptr ? groups->GetGroupBubble(model->GroupBubbleId()) : nullptr;
    MapObjectEstateBubbleComponent* bubble = group != nullptr ? group->Bubble() : nullptr;
    UserMapEstateBubbleComponent* userBubble = bubble != nullptr ? bubble->UserBubble() : nullptr;
    if (userBubble == nullptr) {
        return nullptr;
    }
    const auto level = userBubble->GetEstateLevel();
    // Either condition is enough: a bubble that is available passes even with no level or one that
    // cannot be bought, while a buyable level passes without availability.
    return (level != nullptr && level->IsBuyable()) || userBubble->IsAvailable() ? bubble : nullptr;
}

MapObjectEstateBubbleComponent* MapEstateTouchController::OwnBubbleOf(IsoObject* isoObject) const
{
    const MapBase* map = World();
    return map != nullptr && map->IsHome() ? GetBubbleFromObject(isoObject) : nullptr;
}

void MapEstateTouchController::OnObjectDown(IsoObject* isoObject)
{
    // Clears the hint of an earlier press first, so pressing an object without a usable bubble
    // leaves none on screen.
    RemoveDownAnim();
    if (OwnBubbleOf(isoObject) != nullptr) {
        ShowDownAnim(isoObject);
    }
}

void MapEstateTouchController::OnObjectLongClick(IsoObject* isoObject)
{
    RemoveDownAnim();
    if (MapObjectEstateBubbleComponent* bubble = OwnBubbleOf(isoObject)) {
        EstateSkinSelector::Of(bubble, nullptr);
    }
}

void MapEstateTouchController::CreateArrows(IsoObject* isoObject)
{
    engine::GameObject* parent = isoObject != nullptr ? isoObject->GetGameObject().Parent() : nullptr;
    if (parent == nullptr) {
        RemoveDownAnim();
        return;
    }
    engine::Vector3 point = MousePos();
    // Only the touch point's x and y are kept; the arrows are placed at depth zero.
    point.z = 0.0f;
    CreateArrowsUnder(*parent, isoObject, point);
}
