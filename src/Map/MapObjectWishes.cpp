/*
 * Finds the wish that belongs to a map object, reading tree wishes from the owner of the object's
 * map and decor wishes from the current player. Every lookup checks the links on its way and gives
 * an empty result when one is absent.
 */
#include "Map/MapObjectWishes.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/WishDecor/UserWishDecor.h"
#include "User/WishDecor/UserWishDecors.h"
#include "User/Wishes/UserWishFruitTree.h"
#include "User/Wishes/UserWishes.h"

namespace {

// Follows the object to its map, the owner's uid, that player and their wishes, so on a friend's
// map the friend's wishes are read.
std::shared_ptr<UserWishFruitTree> OwnersTreeWish(const UserMapObject& object)
{
    const UserData* owner = object.UserMap != nullptr ? MapObjectFeatures::PlayerOfUid(object.UserMap->OwnerUid()) : nullptr;
    return owner != nullptr && owner->Wishes != nullptr ? owner->Wishes->GetFruitTreeWish(object) : nullptr;
}

} // namespace

std::optional<MapObjectWishes::UserWishState> MapObjectWishes::GetFruitTreeWish(const UserMapObject& object) const
{
    const auto wish = OwnersTreeWish(object);
    return wish != nullptr ? std::optional<UserWishState>(wish->State) : std::nullopt;
}

std::shared_ptr<UserData> MapObjectWishes::GetFruitTreeWishHelpedUser(const UserMapObject& object) const
{
    const auto wish = OwnersTreeWish(object);
    // Null covers both cases: no wish at all, or a wish without a helper.
    return wish != nullptr ? wish->HelpedUser : nullptr;
}

std::shared_ptr<UserWishDecor> MapObjectWishes::GetByUserMapObject(const UserMapObject& object) const
{
    if (Game::User == nullptr || Game::User->WishDecors == nullptr) {
        return nullptr;
    }
    return Game::User->WishDecors->GetByUserMapObject(&object);
}
