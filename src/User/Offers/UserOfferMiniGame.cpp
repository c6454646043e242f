#include "User/Offers/UserOfferMiniGame.h"

#include "Game.h"
#include "UI/HUD/Offers/MiniGameIcon.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/UserData.h"

engine::Promise<OfferIcon*> UserOfferMiniGame::GetIcon()
{
    return OfferIconTemplate::Create<MiniGameIcon>(std::string(ICON_TEMPLATE), shared_from_this());
}

std::optional<GroupOfferData> UserOfferMiniGame::Group() const
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->GroupsOffers != nullptr ? user->GroupsOffers->GetGameOfferGroup(_gameType)
                                                            : std::nullopt;
}
