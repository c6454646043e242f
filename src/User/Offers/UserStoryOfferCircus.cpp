#include "User/Offers/UserStoryOfferCircus.h"

#include "UI/HUD/Offers/StoryOfferIconCircus.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferCircus::GetIcon()
{
    return UserOffer::GetIcon<StoryOfferIconCircus>();
}
