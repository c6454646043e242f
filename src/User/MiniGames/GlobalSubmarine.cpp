#include "User/MiniGames/GlobalSubmarine.h"

#include "User/Offers/UserOfferMiniGameSubmarine.h"

std::shared_ptr<UserOfferMiniGame> GlobalSubmarine::CreateOffer()
{
    return std::make_shared<UserOfferMiniGameSubmarine>(shared_from_this());
}
