#pragma once
// One bomb of a story island's air balloon, as the server sends it under the
// bomb's id: its price, its advert point, its force and whether it was used.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <string>
#include <vector>

class UserMapBalloonComponent;

struct UserBalloonBomb {
    // Set when the balloon's record is applied.
    UserMapBalloonComponent* Parent = nullptr;
    // The bomb's price in items.
    std::vector<ItemCount> NeedItem;
    // Advert point of an advert bomb; 0 for any other bomb.
    std::int32_t AdvertPoint = 0;
    // The free bomb of its group.
    bool IsFree = false;
    // The group the bomb belongs to; -1 when it makes a group of its own.
    std::int32_t MergeId = -1;
    // Blast force: the scene picks the objects it blows up by it.
    std::int32_t Force = 0;
    // The bomb has been used.
    bool End = false;
    // The key the server sends the bomb under.
    std::int32_t Id = 0;

    bool IsAdvert() const { return AdvertPoint != 0; }
    // An advert bomb whose advert point has a rewarded advert ready.
    bool IsAdvertAvailable() const;
    bool Available() const { return !End; }
    // The bomb is the highest of its balloon.
    bool IsBigBomb() const;
    std::string ToString() const;

    bool operator==(const UserBalloonBomb& other) const;
};

ENGINE_JSON_RECORD(UserBalloonBomb);
