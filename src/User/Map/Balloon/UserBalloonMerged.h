#pragma once
// A group of balloon bombs sharing a merge id, offered to the player as one
// choice with its free, paid and advert variants.

#include "User/Map/Balloon/UserBalloonBomb.h"

#include <cstdint>
#include <vector>

class UserMapBalloonComponent;

class UserBalloonMerged {
public:
    UserBalloonMerged(UserMapBalloonComponent* parent, std::int32_t id) : Parent(parent), Id(id) {}

    UserMapBalloonComponent* Parent = nullptr;
    // The merge id of its bombs, or the id of its only bomb.
    std::int32_t Id = 0;
    // In server order.
    std::vector<UserBalloonBomb> Bombs;

    // No bomb of the group was used; an empty group counts as available.
    bool Available() const;
    // Some bomb of the group was used.
    bool End() const { return !Available(); }
    bool IsBigBomb() const;
    bool IsAdvertAvailable() const;
    // Some bomb is free, used or not.
    bool HasFreeAvailable() const;
    UserBalloonBomb* FreeBomb();
    // The first bomb that is not an advert bomb.
    UserBalloonBomb* PaymentBomb();
    // The first bomb whose advert is ready.
    UserBalloonBomb* AdvertBomb();
    // The first group of its component.
    bool IsFirst() const;
};
