#include "User/MiniGames/GlobalSubmarine.h"

#include "User/MiniGames/CurrentMiniGame.h"
#include "User/Offers/UserOfferMiniGameSubmarine.h"

std::shared_ptr<UserOfferMiniGame> GlobalSubmarine::CreateOffer()
{
    return std::make_shared<UserOfferMiniGameSubmarine>(shared_from_this());
}

std::shared_ptr<::CurrentMiniGame> GlobalSubmarine::CreateCurrentMiniGame(const std::string& id)
{
    return std::make_shared<::CurrentMiniGame>(id);
}
