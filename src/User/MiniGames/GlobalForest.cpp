#include "User/MiniGames/GlobalForest.h"

#include "User/MiniGames/CurrentMiniGame.h"
#include "User/Offers/UserOfferMiniGameForest.h"

std::shared_ptr<UserOfferMiniGame> GlobalForest::CreateOffer()
{
    return std::make_shared<UserOfferMiniGameForest>(shared_from_this());
}

std::shared_ptr<::CurrentMiniGame> GlobalForest::CreateCurrentMiniGame(const std::string& id)
{
    return std::make_shared<::CurrentMiniGame>(id);
}
