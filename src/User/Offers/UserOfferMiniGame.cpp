#include "User/Offers/UserOfferMiniGame.h"

#include "UI/HUD/Offers/MiniGameIcon.h"
#include "User/Offers/OfferIconTemplate.h"

engine::Promise<OfferIcon*> UserOfferMiniGame::GetIcon()
{
    return OfferIconTemplate::Create<MiniGameIcon>(std::string(ICON_TEMPLATE), shared_from_this());
}
