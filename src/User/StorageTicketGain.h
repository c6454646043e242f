#pragma once
// What a storage upgrade ticket would do for the player's own storage: the
// storage's current level and the level the tickets would raise it to, the
// last level at most.

#include <memory>
#include <optional>

class EntityLevel;
struct ItemCount;

class StorageTicketGain {
public:
    std::shared_ptr<const EntityLevel> Current;
    std::shared_ptr<const EntityLevel> Target;

    // None for an item that is no storage ticket or a storage the player does not have.
    static std::optional<StorageTicketGain> Of(const ItemCount& tickets);
    bool IsAtMaximum() const { return Target == Current; }
    // Slots the upgrade adds.
    int ExtraSlots() const;
};
