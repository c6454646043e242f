#include "User/Offers/UserStoryOfferMeta5.h"

#include "UI/HUD/Offers/OfferIconMeta5.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferMeta5::GetIcon()
{
    return UserOffer::GetIcon<OfferIconMeta5>();
}
