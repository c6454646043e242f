#include "User/Offers/UserStoryOfferMeta1.h"

#include "UI/HUD/Offers/StoryOfferIconMeta1.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserStoryOfferMeta1::GetIcon()
{
    return OfferIconTemplate::Create<StoryOfferIconMeta1>(std::string(ICON_TEMPLATE), shared_from_this());
}
