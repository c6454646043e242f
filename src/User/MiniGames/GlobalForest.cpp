#include "User/MiniGames/GlobalForest.h"

#include "User/Offers/UserOfferMiniGameForest.h"

std::shared_ptr<UserOfferMiniGame> GlobalForest::CreateOffer()
{
    return std::make_shared<UserOfferMiniGameForest>(shared_from_this());
}
