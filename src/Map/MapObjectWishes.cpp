#include "Map/MapObjectWishes.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/WishDecor/UserWishDecor.h"
#include "User/WishDecor/UserWishDecors.h"

std::shared_ptr<UserWishDecor> MapObjectWishes::GetByUserMapObject(const UserMapObject& object) const
{
    if (Game::User == nullptr || Game::User->WishDecors == nullptr) {
        return nullptr;
    }
    return Game::User->WishDecors->GetByUserMapObject(&object);
}
