#pragma once
// A wish for help with a fruit tree (or a collector's target) of the farm.

#include "User/Wishes/UserWish.h"

class UserWishFruitTree : public UserWish {
public:
    UserWishFruitTree() : UserWish(UserWishType::FruitTrees) {}

    int AreaId = 0;
    int MapObjectId = 0;

    void Update(const ServerUserWish& record, UserData& owner) override;
};
