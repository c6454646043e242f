#include "Estate/BubbleGroupControllerComponent.h"

#include "Map/MapBase.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

void BubbleGroupControllerComponent::SetFirstCanBuyBubble(MapObjectAbstractComponent* bubble)
{
    if (bubble == _firstCanBuyBubble) {
        return;
    }
    _firstCanBuyBubble = bubble;
    if (auto* events = UserMap().GetUserMapComponent<UserMapEstateEventsComponent>()) {
        events->EstateNewAvailableBubble();
    }
}

EstateGroupBubble* BubbleGroupControllerComponent::GetGroupBubble(int id)
{
    if (const auto found = _groups.find(id); found != _groups.end()) {
        return found->second.get();
    }
    const auto object = UserMap().GetMapObjectById(id);
    if (object == nullptr || object->GetUserMapComponent<UserMapEstateBubbleComponent>() == nullptr) {
        return nullptr;
    }
    return _groups.emplace(id, std::make_unique<EstateGroupBubble>(*Map, id)).first->second.get();
}

void BubbleGroupControllerComponent::UpdateLockRegions(int lastOpenedRegion)
{
    for (const auto& [id, object] : UserMap().MapObjects()) {
        const auto* bubble = object != nullptr ? object->GetUserMapComponent<UserMapEstateBubbleComponent>() : nullptr;
        if (bubble == nullptr) {
            continue;
        }
        if (EstateGroupBubble* group = GetGroupBubble(id)) {
            group->SetLock(bubble->Region > lastOpenedRegion);
        }
    }
}

void BubbleGroupControllerComponent::Destroy()
{
    _groups.clear();
    _firstCanBuyBubble = nullptr;
    MapAbstractComponent::Destroy();
}
