#include "Map/MapObjects/MapObjectPartyGuest.h"

#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Party/PartyGuest.h"

MapObjectPartyGuestBubbleComponent* MapObjectPartyGuest::BubbleComp() const
{
    return GetMapComponent<MapObjectPartyGuestBubbleComponent>();
}

void MapObjectPartyGuest::Init(std::shared_ptr<const ::PartyGuest> partyGuest, bool isFirstInit)
{
    PartyGuest = std::move(partyGuest);
    _isFirstInit = isFirstInit;
    MapBase* map = Container();
    if (PartyGuest == nullptr || map == nullptr) {
        return;
    }
    auto model = std::make_shared<::UserMapObject>(GUEST_MODEL_ID, Entity::GetFake(PartyGuest->ModelId), &map->UserMap());
    UpdateByUserMapObject(model, true, false);
    AddMapComponent<MapObjectPartyGuestBubbleComponent>();
    AddMapComponent<MapObjectPersComponent>();
}
