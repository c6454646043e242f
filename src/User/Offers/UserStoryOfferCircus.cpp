#include "User/Offers/UserStoryOfferCircus.h"

#include "UI/HUD/Offers/StoryOfferIconCircus.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferCircus::GetIcon()
{
    return OfferIconTemplate::Create<StoryOfferIconCircus>(std::string(ICON_TEMPLATE), shared_from_this());
}
