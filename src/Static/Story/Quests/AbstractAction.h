#pragma once
// A story action or quest task of a location's catalogue. The story scripting
// subsystem gives it its kinds and its run; until then an action knows its
// ids and its quest only.

class LocationQuest;

class AbstractAction {
public:
    virtual ~AbstractAction() = default;

    int Id = 0;
    // 0 when the action names no map object.
    int ObjectId = 0;
    // The quest that holds the action; none for an action outside quests.
    const LocationQuest* Quest = nullptr;
};
