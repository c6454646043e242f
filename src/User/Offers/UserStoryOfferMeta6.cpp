#include "User/Offers/UserStoryOfferMeta6.h"

#include "UI/HUD/Offers/OfferIconMeta6.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferMeta6::GetIcon()
{
    return UserOffer::GetIcon<OfferIconMeta6>();
}
