/*
 * Answers questions about the player and the map by reading the global game state at the moment of
 * the call, so nothing is cached here that could go stale. The only state kept is the installed
 * instance, which Instance() creates on demand and SetInstance() replaces; the virtual methods go
 * through it, while the static helpers work straight from the globals or a building's model.
 * Player models can be absent, for example before sign-in, so the getters test the links on their
 * way and fall back to a neutral answer: false, 0, null, an empty list or an empty optional.
 */
#include "Map/MapObjects/MapObjectFeatures.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObject.h"
#include "Map/MapZoo.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCote.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorStoryMap.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "User/Achievements/UserAchievements.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Friends/UserFriendRewards.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/AllUsers.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserTeletype.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"
#include "User/Friends/UserFriends.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <string>

namespace {

// The holder is a function-local static, so it is built on first use and does not depend on the
// initialisation order of other source files. It returns a reference to the pointer itself, which
// lets Instance() fill it and SetInstance() replace it.
std::unique_ptr<MapObjectFeatures>& InstalledFeatures()
{
    static std::unique_ptr<MapObjectFeatures> features;
    return features;
}

const UserExpedition* PlayerExpedition() { return Game::User != nullptr ? Game::User->Expedition.get() : nullptr; }

} // namespace

// The default object is made lazily whenever the holder is empty, both on the first call and after
// SetInstance(nullptr).
MapObjectFeatures& MapObjectFeatures::Instance()
{
    if (InstalledFeatures() == nullptr) {
        InstalledFeatures() = std::make_unique<MapObjectFeatures>();
    }
    return *InstalledFeatures();
}

void MapObjectFeatures::SetInstance(std::unique_ptr<MapObjectFeatures> features)
{
    // The previous object is destroyed by this assignment, so a reference obtained earlier from
    // Instance() must not be used afterwards.
    InstalledFeatures() = std::move(features);
}

bool MapObjectFeatures::IsOwnerCurrent(const MapObject& building)
{
    const auto& model = building.UserMapObject;
    return model != nullptr && model->UserMap != nullptr && model->UserMap->IsOwnerCurrent();
}

// Looks the area up with find, so asking about an unknown area adds no entry to the stories. The
// island's values are copied at the time of the call, so a result that is kept does not follow the
// timer. Story is the area id as text: area 12 gives "12".
std::optional<MapObjectFeatures::GivingIsland> MapObjectFeatures::IslandOfArea(int areaId) const
{
    if (Game::User == nullptr || Game::User->UserStories == nullptr) {
        return std::nullopt;
    }
    const auto& stories = Game::User->UserStories->All();
    const auto found = stories.find(areaId);
    if (found == stories.end() || found->second == nullptr || found->second->UserStoryIsland == nullptr) {
        return std::nullopt;
    }
    const UserStoryIsland& island = *found->second->UserStoryIsland;
    return GivingIsland{island.IsPassed(), island.IsCompleteTimerTick(), std::to_string(areaId)};
}

// Matches the building's entity id against SpeedupHouseId of the chapter islands and takes the
// first hit in list order. Unlike IslandOfArea it starts from the building, so the area has to be
// read back from the island's story.
std::optional<MapObjectFeatures::GivingIsland> MapObjectFeatures::IslandWhereCanGet(const UserMapObject& building) const
{
    if (Game::User == nullptr || Game::User->UserStories == nullptr || building.Entity == nullptr) {
        return std::nullopt;
    }
    const int entityId = building.Entity->Id;
    const auto& islands = Game::User->UserStories->Chapters.AllIslands();
    const auto found = std::find_if(islands.begin(), islands.end(), [entityId](const auto& island) {
        return island != nullptr && island->SpeedupHouseId == entityId;
    });
    if (found == islands.end()) {
        return std::nullopt;
    }
    const UserStoryIsland& island = **found;
    // An island without a story still counts as found; only its Story text stays empty.
    const std::string story = island.UserStory != nullptr ? std::to_string(island.UserStory->AreaId) : std::string();
    return GivingIsland{island.IsPassed(), island.IsCompleteTimerTick(), story};
}

// Goes from item id to item to animal house, and a gap at any step ends in none.
std::optional<std::string> MapObjectFeatures::FindCoteWhereCanUse(int itemId) const
{
    const std::shared_ptr<Item> item
        = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(itemId) : nullptr;
    const std::shared_ptr<EntityCote> cote = item != nullptr ? item->FindCoteWhereCanUse() : nullptr;
    return cote != nullptr ? std::optional<std::string>(cote->Animal) : std::nullopt;
}

bool MapObjectFeatures::TutorsHasStoryMap() const
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->TutorsHasType<TutorStoryMap>();
}

std::shared_ptr<UserStoryOffer> MapObjectFeatures::GetStoryOffer(const std::string& type) const
{
    const UserOfferType* row = UserOfferType::GetByType(type);
    if (row == nullptr || Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // The cast also yields null when the player's offer of this type exists but is not a story
    // offer, so a caller sees the same answer as for no offer.
    return std::dynamic_pointer_cast<UserStoryOffer>(Game::User->Offers->GetByType(*row));
}

int MapObjectFeatures::NewAnimalId() const { return MapZoo::NEW_ANIMAL_ID; }

int MapObjectFeatures::PlayerLevel()
{
    return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
}

// The pointer to member lets one function read whichever integer setting the caller names.
int MapObjectFeatures::NeedLevel(int Settings::*setting)
{
    const Settings* settings = Game::Settings();
    return settings != nullptr ? settings->*setting : 0;
}

bool MapObjectFeatures::CanGetRevard() const
{
    return Game::User != nullptr && Game::User->Market != nullptr && Game::User->Market->CanGetRevard();
}

// Keeps "the market is unknown" (none) apart from "the market is known and has nothing for sale"
// (false). An empty uid asks about the current player's own market, because PlayerOfUid reads it
// that way.
std::optional<bool> MapObjectFeatures::HasItemsForSale(const std::string& uid) const
{
    const UserData* owner = PlayerOfUid(uid);
    if (owner == nullptr || owner->Market == nullptr) {
        return std::nullopt;
    }
    return owner->Market->HasItemsForSale();
}

std::vector<std::string> MapObjectFeatures::AllForMarket() const
{
    std::vector<std::string> uids;
    if (Game::User != nullptr && Game::User->Friends != nullptr) {
        for (const std::shared_ptr<UserData>& player : Game::User->Friends->AllForMarket()) {
            uids.push_back(player->Uid());
        }
    }
    return uids;
}

UserPVP* MapObjectFeatures::PVP() const { return Game::User != nullptr ? Game::User->PVP.get() : nullptr; }

// Without a teletype this gives 0, the same value as a wait that has run out; Refresh() then
// resolves at once, so callers can chain on it in either case.
std::int64_t MapObjectFeatures::RefreshTimeLeft() const
{
    return Game::User != nullptr && Game::User->Teletype != nullptr ? Game::User->Teletype->RefreshTimeLeft() : 0;
}

engine::Promise<void> MapObjectFeatures::Refresh()
{
    if (Game::User == nullptr || Game::User->Teletype == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Game::User->Teletype->Refresh(nullptr);
}

bool MapObjectFeatures::CanGetPrize() const
{
    return Game::User != nullptr && Game::User->Achievements != nullptr && Game::User->Achievements->CanGetPrize();
}

bool MapObjectFeatures::IsNeedZooAlarm(const UserMapObject& building) const
{
    return Game::Checks != nullptr && Game::Checks->IsNeedZooAlarm(building);
}

bool MapObjectFeatures::CanGetRewardForProduceAnimal() const
{
    const UserExpedition* expedition = PlayerExpedition();
    return expedition != nullptr && expedition->CanGetRewardForProduceAnimal();
}

bool MapObjectFeatures::NeedMeta1() const { return Game::User != nullptr && Game::User->NeedMeta1; }

// A missing offer and an offer with everything complete both count as not running.
bool MapObjectFeatures::IsMeta1Running() const
{
    const auto offer = Game::User != nullptr && Game::User->Offers != nullptr
        ? Game::User->Offers->GetByType<UserStoryOfferMeta1>()
        : nullptr;
    return offer != nullptr && !offer->IsAllComplete();
}

bool MapObjectFeatures::IsZooAvailable(bool showWindow) const
{
    if (Game::Checks == nullptr) {
        return false;
    }
    // The two checks differ in effect: only the ShowWindow variant is chosen when the caller wants
    // the player told, so a plain query should pass false.
    return showWindow ? Game::Checks->IsZooAvailableShowWindow() : Game::Checks->IsZooAvailable();
}

std::int64_t MapObjectFeatures::ProductionTimeLeft() const
{
    const UserExpedition* expedition = PlayerExpedition();
    return expedition != nullptr ? expedition->ProductionTimeLeft() : 0;
}

int MapObjectFeatures::ProducibleZooAnimal() const
{
    const UserExpedition* expedition = PlayerExpedition();
    return expedition != nullptr && expedition->ProducibleZooAnimal != nullptr ? expedition->ProducibleZooAnimal->Id : 0;
}

// Callers get a handle to the hand's game object rather than to the tutorial type. A hand that is
// already gone when the callback runs becomes an empty handle, so test the handle before using it.
engine::Promise<engine::Handle<engine::GameObject>> MapObjectFeatures::CreateHand(MapObject& target)
{
    return TutorHand::CreateHand(&target).Then([](const engine::Handle<TutorHand>& hand) {
        TutorHand* shown = hand.Get();
        return engine::Handle<engine::GameObject>(shown != nullptr ? &shown->GetGameObject() : nullptr);
    });
}

// The current player is tried first, and an empty uid stands for him too. AllUsers is asked only
// for other uids, or when there is no current player.
const UserData* MapObjectFeatures::PlayerOfUid(const std::string& uid)
{
    if (Game::User != nullptr && (uid.empty() || Game::User->Uid() == uid)) {
        return Game::User.get();
    }
    return Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(uid).get() : nullptr;
}

bool MapObjectFeatures::IsOwnerFake(const MapObject& building)
{
    const auto& model = building.UserMapObject;
    // The map is tested before the lookup because an empty uid would otherwise be answered with
    // the current player.
    const UserData* owner = model != nullptr && model->UserMap != nullptr ? PlayerOfUid(model->UserMap->OwnerUid()) : nullptr;
    return owner != nullptr && (owner->IsFake() || owner->IsFakeFriend());
}

// An empty result means there is no model or map, or an empty owner uid. PlayerOfUid would turn it
// into the current player, so check for it where that matters.
std::string MapObjectFeatures::OwnerUid(const MapObject& building)
{
    const auto& model = building.UserMapObject;
    return model != nullptr && model->UserMap != nullptr ? model->UserMap->OwnerUid() : std::string();
}

void MapObjectFeatures::GoToUserZoo(const std::string& uid)
{
    if (Game* game = Game::Instance()) {
        game->GoToUserZoo(PlayerOfUid(uid));
    }
}

void MapObjectFeatures::GoToUserFarm(const std::string& uid)
{
    if (Game* game = Game::Instance()) {
        game->GoToUserFarm(PlayerOfUid(uid));
    }
}

// This and the two methods below forward to the static UserFriendRewards functions; they are
// virtual so that a replaced instance can answer instead.
bool MapObjectFeatures::NeedFriendAlarm(const MapObject& building) const
{
    return UserFriendRewards::NeedFriendAlarmOnMapObject(building);
}

engine::Promise<engine::Handle<engine::GameObject>> MapObjectFeatures::FriendAlarmIcon(MapObject& building)
{
    return UserFriendRewards::GetAlarmIconForMapObject(building);
}

void MapObjectFeatures::GetFriendReward(MapObject& building) { UserFriendRewards::GetFriendReward(building); }
