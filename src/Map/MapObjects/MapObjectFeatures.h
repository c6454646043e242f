#pragma once
// What the service buildings ask of the features: the achievements, the zoo,
// the expedition, the market and the teletype answer from the current player's
// models. Tests replace the instance. Also the owner and level tests the
// buildings share.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MapObject;
namespace engine {
class GameObject;
}
class UserData;
class UserPVP;
class UserStoryOffer;
class UserMapObject;
class Settings;

class MapObjectFeatures {
public:
    // The story island that gives a building, as far as the building asks.
    struct GivingIsland {
        bool IsPassed = false;
        // Its completion timer is still running.
        bool IsCompleteTimerTick = true;
        std::string Story;
    };

    virtual ~MapObjectFeatures() = default;

    static MapObjectFeatures& Instance();
    // None brings the default back.
    static void SetInstance(std::unique_ptr<MapObjectFeatures> features);

    // The current player has an achievement prize to collect.
    virtual bool CanGetPrize() const;
    // The current player's market has takings to collect.
    virtual bool CanGetRevard() const;
    // Whether the market of the player `uid` has goods for sale; none while that market's model is missing.
    virtual std::optional<bool> HasItemsForSale(const std::string& uid) const;
    // The uids of the current player's market friends.
    virtual std::vector<std::string> AllForMarket() const;
    // Seconds before the teletype may be refreshed for free.
    virtual std::int64_t RefreshTimeLeft() const;
    // The teletype's free refresh; resolved at once without a teletype.
    virtual engine::Promise<void> Refresh();
    // The zoo needs the player's attention at this building.
    virtual bool IsNeedZooAlarm(const UserMapObject& building) const;
    // The expedition has a reward for a raised animal.
    virtual bool CanGetRewardForProduceAnimal() const;
    // The current player's story offer of the record type `type` ("tiger"); none without one.
    virtual std::shared_ptr<UserStoryOffer> GetStoryOffer(const std::string& type) const;
    // The zoo is open to the player, explained by its window when asked.
    virtual bool IsZooAvailable(bool showWindow) const;
    // The player still has the first meta event's flow, and that event runs.
    virtual bool NeedMeta1() const;
    virtual bool IsMeta1Running() const;
    // Seconds left of the animal the expedition raises, and that animal's id.
    virtual std::int64_t ProductionTimeLeft() const;
    // 0 while no animal is raised.
    virtual int ProducibleZooAnimal() const;
    // The young animal just hatched on the zoo map; 0 for none.
    virtual int NewAnimalId() const;
    // The tutorial hand pointing at the building; none when it cannot be made.
    virtual engine::Promise<engine::Handle<engine::GameObject>> CreateHand(MapObject& target);
    // Switches the scene to the zoo or the farm of the player `uid`.
    virtual void GoToUserZoo(const std::string& uid);
    virtual void GoToUserFarm(const std::string& uid);
    // The first story island of the current player's chapters that gives the
    // building; none when no island does.
    virtual std::optional<GivingIsland> IslandWhereCanGet(const UserMapObject& building) const;
    // The story island of the area in the current player's stories; none without that story or its island.
    virtual std::optional<GivingIsland> IslandOfArea(int areaId) const;
    // The animal code of the first animal house whose contract takes the item;
    // none without such a house or item.
    virtual std::optional<std::string> FindCoteWhereCanUse(int itemId) const;
    // The tutorial controller runs a story-map tutorial.
    virtual bool TutorsHasStoryMap() const;
    // The current player's PvP airship contest; none before sign-in.
    virtual UserPVP* PVP() const;
    // The reward bubble of a friend's building: whether it shows, the bubble itself, and taking the reward.
    virtual bool NeedFriendAlarm(const MapObject& building) const;
    virtual engine::Promise<engine::Handle<engine::GameObject>> FriendAlarmIcon(MapObject& building);
    virtual void GetFriendReward(MapObject& building);

    // The map holding the building belongs to the current player; false without a map.
    static bool IsOwnerCurrent(const MapObject& building);
    // The owner of the map holding the building is a fake player or the fake friend.
    static bool IsOwnerFake(const MapObject& building);
    static std::string OwnerUid(const MapObject& building);
    // The player `uid`: the current one, or one the game knows; none else.
    static const UserData* PlayerOfUid(const std::string& uid);
    // The current player's level; 0 before sign-in.
    static int PlayerLevel();
    // The level a setting asks for; 0 without settings.
    static int NeedLevel(int Settings::*setting);
};
