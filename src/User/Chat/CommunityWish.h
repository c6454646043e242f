#pragma once
// A help request of a player as the chat lists it among the community's wishes.

#include <memory>
#include <string>

class UserWishAlarm;

struct CommunityWish {
    std::shared_ptr<UserWishAlarm> Alarm;
    // The player who posted it.
    std::string Uid;
};
