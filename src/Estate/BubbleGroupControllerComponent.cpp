#include "Estate/BubbleGroupControllerComponent.h"

#include "Map/MapBase.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Map/UserMap.h"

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

void BubbleGroupControllerComponent::Destroy()
{
    _firstCanBuyBubble = nullptr;
    MapAbstractComponent::Destroy();
}
