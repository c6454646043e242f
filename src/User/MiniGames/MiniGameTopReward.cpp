/*
 * Fills a band's reward from server records, with the plain part and the box part arriving in
 * separate Update calls, and builds its localized title.
 */
#include "User/MiniGames/MiniGameTopReward.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameReward.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/MiniGames/CurrentMiniGame.h"

void MiniGameTopReward::Update(const ServerMiniGameReward* data, bool isBox)
{
    if (data == nullptr) {
        return;
    }
    // Both parts write the same Place, so the last one that carries a place wins.
    Place = data->Place.value_or(Place);
    if (data->Items) {
        (isBox ? BoxItems : Items) = *data->Items;
    }
    if (data->EntityId) {
        const auto entities = Game::Static != nullptr ? Game::Static->Entities : nullptr;
        (isBox ? BoxEntity : Entity) = entities != nullptr ? entities->Get(*data->EntityId) : nullptr;
    }
}

std::string MiniGameTopReward::Title() const
{
    const std::string gameType = Parent != nullptr ? Parent->GameType : std::string();
    // Game type "abc" and id 2 give the key "abc_title_2"; without a parent it is "_title_2".
    return Game::Localize(gameType + "_title_" + std::to_string(Id));
}
