#pragma once
// One entry of the teletype: goods another player offers in its stall.

#include "Static/Items/ItemCountPrice.h"

#include <memory>
#include <optional>

class UserData;

struct UserTeletypeAd {
    // The seller, kept in the other players' cache.
    std::shared_ptr<UserData> User;
    std::optional<ItemCountPrice> SellItem;
};
