/*
 * Adds the tree's area and object to the base update, keeping the old ids where the record has
 * none.
 */
#include "User/Wishes/UserWishFruitTree.h"

#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"

void UserWishFruitTree::Update(const ServerUserWish& record, UserData& owner)
{
    UserWish::Update(record, owner);
    AreaId = record.AreaId.value_or(AreaId);
    MapObjectId = record.ObjectId.value_or(MapObjectId);
}
