#pragma once
// A story action or quest task of a location's catalogue. The story scripting
// subsystem gives it its kinds and its run; until then an action knows its
// ids, its quest and the actions nested in it only.

#include <vector>

class LocationQuest;

class AbstractAction {
public:
    virtual ~AbstractAction() = default;

    // The action itself, then the actions nested in it.
    virtual std::vector<AbstractAction*> GetAllActions() { return {this}; }

    int Id = 0;
    // 0 when the action names no map object.
    int ObjectId = 0;
    // The quest that holds the action; none for an action outside quests.
    const LocationQuest* Quest = nullptr;
};
