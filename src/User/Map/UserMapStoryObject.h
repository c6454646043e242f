#pragma once
// An object of a story island or the party map: mostly an obstacle that the
// player clears with story energy, a number of clicks at a time, and that
// drops items when cleared. Its removal is its own: it sends nothing and may
// leave the object standing.

#include "Static/Items/ItemCount.h"
#include "User/Map/UserMapLocationObject.h"

#include <memory>
#include <vector>

class EntityStory;

class UserMapStoryObject : public UserMapLocationObject {
public:
    struct Vector2Int {
        int x = 0;
        int y = 0;
        bool operator==(const Vector2Int&) const = default;
    };

    UserMapStoryObject(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap);

    // None for an entity of another kind.
    const EntityStory* StoryEntity() const;
    // Clicks needed to clear it; a running energy storm changes them.
    int EnergyCount() const;
    // The same without the storm.
    int RealEnergyCount() const;
    // All of them once the energy component marks the object spent (-1); none without the component.
    int GetCompletedClickCount() const;
    int GetClickCountLeft() const;
    int GetRealClickCountLeft() const;
    // Those of the object's record when it carried some, else its entity's.
    std::vector<ItemCount> OutItems() const;

    // Marks it removed; an entity that stays after clearing keeps it on the map
    // and updates the scene, any other leaves the map at once. No command is sent.
    bool Remove(bool needTrigger, Delay delayServerRequest = std::nullopt, bool needRemoveComponents = true) override;
    // The entity stays on the map after clearing.
    bool NotRemoveAfter() const;

    // The offset of the inner footprint inside the outer one.
    Vector2Int DiffPos;

private:
    int ClicksLeftOf(int energyCount) const;
};
