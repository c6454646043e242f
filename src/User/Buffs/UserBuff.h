#pragma once
// One running buff: its buff item and the server time it ends at.

#include <cstdint>
#include <memory>

class ItemBuff;
struct ItemCountTime;

class UserBuff {
public:
    // None when the count's item is not a buff item.
    static std::shared_ptr<UserBuff> Of(const ItemCountTime& itemCount);
    static std::shared_ptr<UserBuff> Of(std::shared_ptr<ItemBuff> item, std::int64_t timeEnd);

    void Update(std::shared_ptr<ItemBuff> item, std::int64_t timeEnd);

    // Seconds until the end, never below 0.
    std::int64_t TimeLeft() const;
    bool IsActive() const { return TimeLeft() > 0; }

    std::shared_ptr<ItemBuff> Item;
    // Server seconds.
    std::int64_t TimeEnd = 0;
};
