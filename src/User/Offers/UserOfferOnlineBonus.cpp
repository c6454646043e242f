#include "User/Offers/UserOfferOnlineBonus.h"

#include "UI/HUD/Offers/OfferIconOnlineBonus.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserOfferOnlineBonus::GetIcon()
{
    return OfferIconTemplate::Create<OfferIconOnlineBonus>(std::string(ICON_TEMPLATE), shared_from_this());
}
