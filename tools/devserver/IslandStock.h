#pragma once
// The items a player holds for a story island: story items count on the
// island's stock ("story_items"/<area>), every other item on the farm's
// ("items"). The catalogue's item types ("items.json") tell which is which.

#include "tools/devserver/JsonFields.h"

#include <cstdint>

namespace devserver {

class IslandStock {
public:
    explicit IslandStock(const Json& items) : _items(items) {}

    bool IsStoryItem(std::int64_t itemId) const;
    std::int64_t Held(const Json& record, int areaId, std::int64_t itemId) const;
    // Every {"id", "cnt"} entry of the list is held.
    bool HoldsAll(const Json& record, int areaId, const Json& list) const;
    // Adds every entry of the list, or with a negative sign takes it.
    void AddAll(Json& record, int areaId, const Json& list, int sign) const;
    // Copies the farm's stock and the island's stock into a changed user's answer.
    static void Answer(Json& user, const Json& record, int areaId);

private:
    const Json& _items;
};

} // namespace devserver
