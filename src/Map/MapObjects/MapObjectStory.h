#pragma once
// The scene object of a story object on an island or the party map. It knows
// the inner part of its footprint, and when its model is removed it plays its
// removal once: it opens the clouds over itself, plays the removal animation
// and then drops the model's out items to the player; an object kept after
// clearing drops them at once and stays, locked. Tapping it is silent.

#include "Map/MapObjects/MapObjectLocation.h"

#include "IsoEngine/IsoCell.h"
#include "UI/ConcretePanels/IStoryOutputItems.h"

#include <functional>
#include <vector>

class EntityStory;
class MapIsland;
class UserMapStoryObject;

class MapObjectStory : public MapObjectLocation, public IStoryOutputItems {
public:
    using Drop = std::function<void(const std::vector<ItemCount>&)>;
    static constexpr const char* REMOVED_LOCK_KEY = "removed";

    bool NeedOpenCloudsByRemove = true;
    bool DropOnRemove = true;
    // On removal the object's under-cloud component becomes available.
    bool NeedToSetAvailable = false;
    // Takes the out items instead of the player's counters.
    Drop RemoveDrop;

    // Null when the model is of another kind.
    UserMapStoryObject* StoryObject() const;
    const EntityStory* StoryEntity() const;
    // What the model gives out; nothing for a model of another kind.
    std::vector<ItemCount> OutItems() const override;
    // Null when the object stands on another kind of map.
    MapIsland* Island() const;
    // The object's cell less the model's inner offset.
    IsoCell InsidePos() const;
    IsoCell InsideSize() const;
    bool WasRemoved() const { return _wasRemoved; }

    // The existing cells of the inner rectangle widened by border, from the
    // inner position downwards: x outer, both descending.
    std::vector<IsoCell> AllInsidePoints(int border = 0) const override;
    void SetContent(engine::GameObject* content) override;
    void PlaySoundOnClick() override {}

    // Once, for a removed model: the clouds open, and with needRemoveAnim the
    // object plays its removal, leaves the map and its out items are dropped.
    void PrettyRemove(bool needRemoveAnim);

private:
    void PlayRemoval(std::vector<ItemCount> items);
    // The out items' drop, bound to where and to whom they go now.
    std::function<void()> DropOf(std::vector<ItemCount> items) const;

    bool _wasRemoved = false;
};
