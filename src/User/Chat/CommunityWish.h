#pragma once
// A fruit-tree or train wish of a community member, listed with the item requests.

#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"
#include "User/Chat/UserMessage.h"

#include <cstdint>
#include <memory>
#include <string>

class UserWishAlarm;

class CommunityWish : public UserMessage {
public:
    CommunityWish(std::shared_ptr<UserWishAlarm> alarm, std::string uid);

    std::shared_ptr<UserWishAlarm> Alarm;
    ::UserWishType UserWishType = ::UserWishType::None;
    std::int64_t CreateTime = 0;
    std::int64_t EndTime = 0;

    std::int32_t Time() const override { return static_cast<std::int32_t>(CreateTime); }
    std::string SenderId() const override { return _uid; }
    std::string Text() const override;
    // The same member's wish of the same kind.
    bool EqualsTo(const UserMessage* message) const;

private:
    std::string _uid;
};
