#pragma once
// A wish for help with one box of the train's order.

#include "User/Wishes/UserWish.h"

class UserWishTrain : public UserWish {
public:
    UserWishTrain() : UserWish(UserWishType::Train) {}

    // The train order box.
    int SlotId = 0;

    // The train redraws its boxes after every record.
    void Update(const ServerUserWish& record, UserData& owner) override;
};
