#pragma once
// The quests of one story location by quest id, in file order, with the two
// registries that turn a node's type key into a task or an action kind. On
// construction the quests are ordered along their prerequisites and every
// node without an id gets one.

#include "Static/Story/Quests/LocationQuest.h"

#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

class ActionType;
class UserMap;

class LocationQuests {
public:
    // Entries in the order of the registries' tables.
    static const std::vector<const ActionType*>& ALL_TASKS_TYPES();
    static const std::vector<const ActionType*>& ALL_ACTION_TYPES();
    static const ActionType& UnknownTaskType();
    static const ActionType& UnknownActionType();
    // The unknown entry for a key the registry lacks.
    static const ActionType& GetTaskType(std::string_view key);
    static const ActionType& GetActionType(std::string_view key);

    // `token` is the location's "quests" object; null gives no quests. A token
    // that is not such an object is logged and thrown (std::runtime_error).
    LocationQuests(const UserMap* userMap, const engine::json::Value& token);
    // Quests point back at their collection, so it stays where it was made.
    LocationQuests(const LocationQuests&) = delete;
    LocationQuests& operator=(const LocationQuests&) = delete;

    // The location's quest file again, quests in file order.
    engine::json::Value Serialize() const;

    // None for a quest the location lacks.
    LocationQuest* operator[](int questId) const;
    // Replaces a quest of the same id; its tasks are bound to it.
    void Add(std::shared_ptr<LocationQuest> quest);
    const engine::json::OrderedMap<int, std::shared_ptr<LocationQuest>>& All() const { return _quests; }
    // The player's map these quests belong to.
    const UserMap* Map() const { return _userMap; }

    // Every task and action, quests in file order.
    std::vector<AbstractAction*> GetAllActions() const;
    int MaxQuestId() const;
    int MaxTaskId() const;

    // Story editor: a quest with the next id, after `prev` when given; the order is made again.
    LocationQuest& AddQuest(int type, LocationQuest* prev = nullptr);
    // Out of every prerequisite list and of the collection; the order stays.
    void RemoveQuest(const LocationQuest& quest);

private:
    void SortByOrder();
    void PlaceChildren(const LocationQuest* prevQuest, std::vector<LocationQuest*>& order,
        std::unordered_set<const LocationQuest*>& placed) const;
    void SetActionsIds() const;

    const UserMap* _userMap;
    engine::json::OrderedMap<int, std::shared_ptr<LocationQuest>> _quests;
};
