#pragma once
// Map events of the event bus.

#include "Events/Event.h"

class UserMap;

class MapEvents {
public:
    MapEvents() = delete;

    // A map has been loaded and is shown; carries its player map (null without one).
    class MapFullyLoadedAndShowedEvent : public Event {
    public:
        explicit MapFullyLoadedAndShowedEvent(const ::UserMap* userMap) : UserMap(userMap) {}

        const ::UserMap* UserMap;
    };

    // A silo, shed or fish storage ran out of room and its upgrade window opens;
    // carries the storage building's catalogue entity id.
    class UserMapStorageFull : public Event {
    public:
        explicit UserMapStorageFull(int entityId) : EntityId(entityId) {}

        int EntityId;
    };
};
