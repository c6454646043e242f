#pragma once
// The catalogue quests of a location map, by quest id in data order. Reading
// the location's quest data belongs to the story scripting subsystem: until it
// is built, a set made from data holds the quests added to it and no others.

#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <memory>

class UserMap;

class LocationQuests {
public:
    // `token` is the location's "quests" data; null for a map without quests.
    LocationQuests(const UserMap* userMap, const engine::json::Value& token);

    // None for a quest the location lacks.
    LocationQuest* operator[](int questId) const;
    // Replaces a quest of the same id; its tasks are bound to it.
    void Add(std::shared_ptr<LocationQuest> quest);
    const engine::json::OrderedMap<int, std::shared_ptr<LocationQuest>>& All() const { return _quests; }
    const UserMap* Map() const { return _userMap; }

private:
    const UserMap* _userMap;
    engine::json::OrderedMap<int, std::shared_ptr<LocationQuest>> _quests;
};
