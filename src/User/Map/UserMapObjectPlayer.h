#pragma once
// The player's character on a map: always shown as the catalogue's "P_MAN".

#include "User/Map/UserMapObject.h"

#include <memory>

class UserMapObjectPlayer : public UserMapObject {
public:
    static constexpr const char* PLAYER_CODE = "P_MAN";

    UserMapObjectPlayer(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap);
};
