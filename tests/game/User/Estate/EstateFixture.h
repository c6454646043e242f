/*
 * Sets up an estate map on which tests control what the components report. A test takes a map from
 * Estate, swaps a component for a double with Substitute, builds an entity with EstateEntity and
 * puts it on the map with Place. The doubles answer from public maps keyed by object or entity id,
 * so a test fills those maps through the reference Substitute returns. Substitution has to come
 * before any code that keeps a reference to the component being replaced.
 */
#pragma once
// The signed-in player's first estate (area 2000) or a second estate (area
// 3000), with estate entities made in place and stand-ins for the map's
// levels, interactive states and viewed skins that the test sets by hand.

#include "game/User/Map/MapFixture.h"

#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "User/Estate/IUserMapInteractiveStatesComponent.h"
#include "User/Estate/IUserMapLevelsComponent.h"
#include "User/Estate/IUserMapViewedSkins.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Map/Components/UserMapAbstractComponent.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Map/UserMaps.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

// The queries are answered from independent maps that nothing here keeps consistent: a bought
// level changes neither the object's level nor the available ones. A test sets each value it
// relies on.
class FakeEstateLevels : public UserMapAbstractComponent, public IUserMapLevelsComponent {
public:
    // Looking up an object that was not set adds it at level 0, so asking also grows the map.
    int GetObjectLevel(const UserMapObject& userMapObject) override { return Level[userMapObject.Id]; }
    std::vector<std::shared_ptr<EntityEstateLevel>> GetAvailableEstateLevels(int entityId, int) const override
    {
        const auto found = Available.find(entityId);
        // The lookup goes by entity id alone, and an entity that was not set has no levels
        // available.
        return found != Available.end() ? found->second : std::vector<std::shared_ptr<EntityEstateLevel>>{};
    }
    std::vector<int> GetBoughtLevels(int objectId) const override
    {
        const auto found = Bought.find(objectId);
        return found != Bought.end() ? found->second : std::vector<int>{};
    }
    bool HasTimer(int objectId) const override { return TimeLeft.contains(objectId); }
    std::int64_t GetTimeLeft(int objectId) const override
    {
        const auto found = TimeLeft.find(objectId);
        // Without an entry the time left is -1, in step with HasTimer, which reads the same map. A
        // timer with 0 left still counts as a timer.
        return found != TimeLeft.end() ? found->second : -1;
    }
    // The same price is given for every bubble, and none until the test sets one.
    std::optional<ItemCount> GetSpeedUpMoney(UserMapEstateBubbleComponent&) override { return Price; }

    std::map<int, int> Level;
    std::map<int, std::vector<std::shared_ptr<EntityEstateLevel>>> Available;
    std::map<int, std::vector<int>> Bought;
    std::map<int, std::int64_t> TimeLeft;
    std::optional<ItemCount> Price;
};

class FakeInteractiveStates : public UserMapAbstractComponent, public IUserMapInteractiveStatesComponent {
public:
    int GetInteractiveState(int objectId) const override
    {
        const auto found = States.find(objectId);
        return found != States.end() ? found->second : 0;
    }
    // Writes the map that the getter reads, so a test can check a state set by the code under
    // test. Objects never set read as 0.
    void SetInteractiveState(int objectId, int state) override { States[objectId] = state; }

    std::map<int, int> States;
};

// The interface is only read through, so the test fills the map itself; an object without an entry
// has no viewed skins.
class FakeViewedSkins : public UserMapAbstractComponent, public IUserMapViewedSkins {
public:
    std::vector<int> GetViewedSkins(int objectId) const override
    {
        const auto found = Viewed.find(objectId);
        return found != Viewed.end() ? found->second : std::vector<int>{};
    }

    std::map<int, std::vector<int>> Viewed;
};

class EstateFixture : public MapFixture {
protected:
    static constexpr int ESTATE_AREA = 2000;
    static constexpr int ESTATE2_AREA = 3000;

    // The current player's first estate, made by the map model, or a second estate made once per test.
    UserMapEstate& Estate(int areaId = ESTATE_AREA)
    {
        if (areaId == ESTATE_AREA) {
            // The cast is to a reference, so a map of another type throws here and does not yield
            // a null to trip over later.
            return dynamic_cast<UserMapEstate&>(*(*Game::User->Maps)[ESTATE_AREA]);
        }
        // Any area id other than the first estate's leads here. The map is kept between calls, so
        // doubles and objects put on it are still there the next time. The fixture owns it, and
        // references to it end with the test.
        if (_second == nullptr) {
            auto area = std::make_shared<Area>();
            area->Id = ESTATE2_AREA;
            area->Type = 4;
            _second = std::make_unique<UserMapEstate>("me", area);
        }
        return *_second;
    }
    // Level id → show level (-1 for its own).
    static std::shared_ptr<EntityEstate> EstateEntity(int id, const std::string& type,
        const std::vector<std::pair<int, int>>& levels = {}, const std::string& className = "")
    {
        auto entity = std::make_shared<EntityEstate>();
        entity->Id = id;
        entity->Type = type;
        entity->ClassName = className;
        for (const auto& [levelId, showLevel] : levels) {
            auto level = std::make_shared<EntityEstateLevel>();
            level->ShowLevel = showLevel;
            // A level id listed twice keeps the later show level. For example, {{1, -1}, {2, 5}}
            // gives level 1 its own look and level 2 that of level 5.
            entity->Levels.insert_or_assign(levelId, level);
        }
        // The entity is not read from JSON, so this step is called by hand, and only after all
        // fields and levels are filled in.
        entity->OnDeserialized();
        return entity;
    }
    // The double takes the place of the map's own component behind the same interface.
    template <class Fake, class Interface>
    static Fake& Substitute(UserMap& map)
    {
        // The old component goes first, so that the interface is not left with two components
        // behind it. References to the old one must not be used afterwards.
        map.DestroyComponent<Interface>();
        return map.AddMapComponent<Fake>();
    }
    // An object made by the map's factory and placed on it.
    static std::shared_ptr<UserMapObjectEstate> Place(UserMap& map, int id, std::shared_ptr<Entity> entity)
    {
        // The cast yields null when the factory makes another kind of object. Nothing is then
        // placed on the map, and the caller gets the null back.
        auto object = std::dynamic_pointer_cast<UserMapObjectEstate>(map.Factory().OfEntity(id, std::move(entity)));
        if (object != nullptr) {
            map.SetMapObject(id, object);
        }
        return object;
    }

private:
    std::unique_ptr<UserMapEstate> _second;
};

} // namespace test
