#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"

UserWishType ServerUserWish::Type() const
{
    if (SlotId) {
        return UserWishType::Train;
    }
    if (AreaId && ObjectId) {
        return UserWishType::FruitTrees;
    }
    return UserWishType::None;
}
