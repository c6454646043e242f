#pragma once
// The help request of one wish type that the player posted to the community:
// when it was posted and when it ends, in server seconds.

#include "Network/Queries/ServerObjects/Wishes/UserWishType.h"

#include <cstdint>

class UserWishes;
struct ServerUserWishAlarm;

class UserWishAlarm {
public:
    UserWishAlarm(UserWishType type, UserWishes& owner) : Type(type), Wishes(owner) {}

    UserWishType Type;
    // 0: no request.
    std::int64_t CreateTime = 0;
    // 0: no end.
    std::int64_t EndTime = 0;
    UserWishes& Wishes;

    bool IsTree() const { return Type == UserWishType::FruitTrees; }
    bool IsTrain() const { return Type == UserWishType::Train; }
    bool IsHelped() const { return CreateTime == 0; }
    bool IsEnded() const;
    // Never below 0.
    std::int64_t TimeLeftToEnd() const;

    // Each present time replaces its own.
    void Update(const ServerUserWishAlarm& record);
};
