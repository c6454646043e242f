/*
 * Replaces the entity given to the base constructor with the catalogue's record for PLAYER_CODE.
 */
#include "User/Map/UserMapObjectPlayer.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"

#include <string_view>

UserMapObjectPlayer::UserMapObjectPlayer(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap)
    : UserMapObject(id, std::move(entity), userMap)
{
    if (Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return;
    }
    // When the lookup finds nothing, the entity passed in stays.
    if (auto player = Game::Static->Entities->Get(std::string_view(PLAYER_CODE))) {
        Entity = std::move(player);
    }
}
