#pragma once
// Map events of the event bus: changes of the player's map objects and moments
// of the map scene. Object events keep the object alive while they are around,
// since a removed object leaves its map right after its event.

#include "Events/Event.h"

#include <memory>
#include <utility>

class Contract;
class MapObject;
class UserMap;
class UserMapObject;

class MapEvents {
public:
    MapEvents() = delete;

    // A model object of a player's map was added, changed or removed.
    class UserMapObjectUpdate : public Event {
    public:
        explicit UserMapObjectUpdate(std::shared_ptr<::UserMapObject> userMapObject)
            : UserMapObject(std::move(userMapObject))
        {
        }

        std::shared_ptr<::UserMapObject> UserMapObject;
    };

    // A model object was built, from the shop or from the map store. The bus tells
    // it apart from its base: listeners of one never hear the other.
    class UserMapObjectStartBuild : public UserMapObjectUpdate {
    public:
        using UserMapObjectUpdate::UserMapObjectUpdate;
    };

    // A production building bought a slot.
    class UserMapProductionBuySlot : public Event {
    public:
        explicit UserMapProductionBuySlot(std::shared_ptr<::UserMapObject> userMapObject)
            : UserMapObject(std::move(userMapObject))
        {
        }

        std::shared_ptr<::UserMapObject> UserMapObject;
    };

    // The player's maps applied new expansion data; listeners re-read it.
    class UserMapExpansionsUpdate : public Event {};

    // The farm created the story-offer building of an offer.
    class StoryOfferObjectCreated : public Event {
    public:
        explicit StoryOfferObjectCreated(const ::MapObject* mapObject) : MapObject(mapObject) {}

        const ::MapObject* MapObject;
    };

    // The flower offer's character was created.
    class FlowerGirlCreated : public Event {
    public:
        explicit FlowerGirlCreated(const ::MapObject* mapObject) : MapObject(mapObject) {}

        const ::MapObject* MapObject;
    };

    // A production building started a contract (normal or instant).
    class SomeContractStarcedEvent : public Event {
    public:
        explicit SomeContractStarcedEvent(std::shared_ptr<const ::Contract> contract) : Contract(std::move(contract)) {}

        std::shared_ptr<const ::Contract> Contract;
    };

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
