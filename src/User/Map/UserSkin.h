#pragma once
// One timed skin of the player: a skin item that changes the look and the
// bonuses of the objects of its entities until its end time.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <memory>
#include <string>

class SkinItem;

class UserSkin {
public:
    UserSkin() = default;
    UserSkin(int itemId, std::int64_t endTime) : EndTime(endTime), _itemId(itemId) {}

    // None when the id is not above 0 or names no skin item.
    std::shared_ptr<SkinItem> Item() const;
    // The item's replacement icon, else its model id; empty without an item.
    std::string SkinItemShowId() const;
    // Seconds left by the game clock, never below 0.
    std::int64_t TimeLeft() const;
    bool IsAvailable() const { return TimeLeft() > 0; }
    // The same item record and end time.
    bool operator==(const UserSkin& other) const;

    std::int64_t EndTime = 0;

private:
    friend struct engine::json::Mapping<UserSkin>;

    int _itemId = 0;
};

ENGINE_JSON_RECORD(UserSkin);
