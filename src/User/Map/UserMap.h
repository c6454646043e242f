#pragma once
// One map of a player on the model side: the player who owns it and the
// catalogue area it shows. Its objects and components come with the map model.

#include "User/Rewards/UserDecorRewards.h"

#include <memory>
#include <optional>
#include <string>

class Area;

class UserMap {
public:
    UserMap(std::string ownerUid, std::shared_ptr<const ::Area> area);
    virtual ~UserMap() = default;

    const std::string& OwnerUid() const { return _ownerUid; }
    const ::Area& Area() const { return *_area; }
    // Where a model's asset lies for this map: empty for no model name, else
    // "Entities/" and the name (island and holiday variants come with their maps).
    virtual std::string GetAssetPath(const std::string& modelName) const;
    // The content catalogue of the map's location ("catalog_{id}.json"); none
    // while the map has no location data.
    std::optional<std::string> CatalogFile;
    // The rewards of the map's decorations, filled from the map record's "decor_reward".
    UserDecorRewards DecorRewards;

private:
    std::string _ownerUid;
    std::shared_ptr<const ::Area> _area;
};

// The maps of story islands (and estates, which are story locations too).
class UserMapStory : public UserMap {
public:
    using UserMap::UserMap;
};

// The maps of the party event.
class UserMapParty : public UserMap {
public:
    using UserMap::UserMap;
};
