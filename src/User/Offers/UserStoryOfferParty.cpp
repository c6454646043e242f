#include "User/Offers/UserStoryOfferParty.h"

#include "UI/HUD/Offers/OfferIconParty.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferParty::GetIcon()
{
    return UserOffer::GetIcon<OfferIconParty>();
}
