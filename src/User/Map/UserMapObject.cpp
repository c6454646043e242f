/*
 * Carries one map object through its life: server rows and records fill it in, commands build,
 * upgrade, speed up and remove it, and getters turn it back into a row, a record or an asset path.
 * The paying commands keep one order: check that the action is possible and affordable, take the
 * payment, change the local state, then queue the server operation, so the game does not wait for
 * an answer. Removals share TakeOffMap, which marks the object and hands it to its map.
 * Construction rests on State together with BuildTime, the moment building ends, from which
 * remaining time, progress and speed-up price are worked out.
 */
#include "User/Map/UserMapObject.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Network/Queries/Operations/Api/Map/MapObjectRemoveOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupAdvertOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectUpgradeOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/Map/Components/UserMapObjectAdvertComponent.h"
#include "User/Map/Components/UserMapObjectOutItemsComponent.h"
#include "User/Map/Components/UserMapObjectZIndexComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// The advert point of a removal after a watched advert.
constexpr int REMOVE_ADVERT_POINT = 9;
constexpr const char* WATERING_CAN = "tree_watering_can";

// A worker house starts at its own lowest level, other entities at level 1. Without an entity the
// level is null too, which is why the methods below test Level before reading it.
std::shared_ptr<EntityLevel> StartLevelOf(const std::shared_ptr<Entity>& entity)
{
    if (entity == nullptr) {
        return nullptr;
    }
    if (auto house = std::dynamic_pointer_cast<EntityWorkerHouse>(entity)) {
        return house->MinLevel();
    }
    return entity->GetLevelById(1);
}

// e − spent within 0 … the removal energy; a negative removal energy costs nothing.
int ClampedEnergyLeft(int energy, int spent, int removeEnergy)
{
    // std::clamp needs an upper bound no lower than the lower one, hence the inner max. With
    // energy 10, spent 12 and removal energy 10, the −2 becomes 0.
    return std::clamp(energy - spent, 0, std::max(removeEnergy, 0));
}

} // namespace

// The level is looked up through the member because the argument is empty after the move; this
// relies on Entity being declared before Level in the class.
UserMapObject::UserMapObject(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap)
    : Id(id)
    , Entity(std::move(entity))
    , Level(StartLevelOf(Entity))
    , UserMap(userMap)
{
}

UserMapObject::~UserMapObject() = default;

// The row holds id, entity id, x, y and rotation; the entity id is not read here. {-42, 7, 10, 12,
// 1} gives Id 42, removed, cell (10, 12), rotated. A shorter row leaves the fields it lacks
// unchanged.
void UserMapObject::UpdateBase(const MapRow& mapData)
{
    if (mapData.empty()) {
        return;
    }
    Id = std::abs(mapData[0]);
    IsRemoved = mapData[0] < 0;
    if (mapData.size() >= 3) {
        position.x = mapData[2];
    }
    if (mapData.size() >= 4) {
        position.y = mapData[3];
    }
    if (mapData.size() >= 5) {
        IsRotated = mapData[4] > 0;
    }
}

// Components named by the record are added first, so the loop at the end hands them this same
// record. The object's own data is updated before that loop, so components find the new state and
// level.
void UserMapObject::Update(const ServerUserMapObject& objData)
{
    if (objData.OutItems) {
        AddUserMapComponent<UserMapObjectOutItemsComponent>();
    }
    if (objData.Advert) {
        AddUserMapComponent<UserMapObjectAdvertComponent>();
    }
    if (objData.ZIndex) {
        AddUserMapComponent<UserMapObjectZIndexComponent>();
    }
    UpdateData(objData);
    _components.ForEachGrowing([&objData](UserMapObjectAbstractComponent& component) { component.Update(objData); });
}

void UserMapObject::UpdateData(const ServerUserMapObject& objData)
{
    if (objData.Static) {
        IsStatic = *objData.Static;
    }
    // Copied from every record, while the optional fields around it keep their old value when the
    // record leaves them out.
    EnergySpend = objData.Energy;
    if (objData.State) {
        State.SetValue(*objData.State);
    }
    if (objData.BuildTime) {
        BuildTime = *objData.BuildTime;
    }
    if (objData.Level && Entity != nullptr) {
        // A level id the entity does not know keeps the present level instead of clearing it.
        if (auto level = Entity->GetLevelById(*objData.Level)) {
            Level = std::move(level);
        }
    }
}

// Returns false, with nothing charged, when the object is already removed, belongs to another
// player's map or its removal items cannot be paid.
bool UserMapObject::Remove(bool needTrigger, Delay delayServerRequest, bool needRemoveComponents)
{
    if (IsRemoved || !IsOwnerCurrent()) {
        return false;
    }
    if (Level != nullptr && Level->RemoveItems) {
        if (Game::Checks == nullptr || !Game::Checks->EnoughItems(*Level->RemoveItems, 1, AreaId(), true)) {
            return false;
        }
        Game::User->Items->RemoveItems(*Level->RemoveItems, AreaId());
    }
    TakeOffMap(needTrigger, delayServerRequest, needRemoveComponents);
    // The same delay goes to the map and to the request, so both wait for the same thing.
    UserMapRequests::Queue(
        std::make_shared<MapObjectRemoveOperation>(AreaId(), Id, std::nullopt, std::nullopt, nullptr),
        delayServerRequest);
    return true;
}

bool UserMapObject::RemoveForEnergy(bool needTrigger, Delay delayServerRequest, bool needRemoveComponents)
{
    if (IsRemoved || !CanRemoveForEnergy() || !IsOwnerCurrent() || Game::User->StoryEnergy == nullptr) {
        return false;
    }
    UserStoryEnergy& energy = *Game::User->StoryEnergy;
    // Read once before anything changes, because adding to EnergySpend lowers what NeedEnergy
    // returns. With a cost of 10 and 4 spent the price is 6; a player holding 5 gets the energy
    // window and keeps the object.
    const int price = NeedEnergy();
    if (energy.Energy() < price) {
        energy.OpenEnergyWindow(false);
        return false;
    }
    energy.RemoveEnergy(price);
    EnergySpend += price;
    TakeOffMap(needTrigger, delayServerRequest, needRemoveComponents);
    UserMapRequests::Queue(
        std::make_shared<MapObjectRemoveOperation>(AreaId(), Id, price, std::nullopt, nullptr), delayServerRequest);
    return true;
}

// Takes neither items nor energy; the advert point and the options go to the server in place of a
// price.
bool UserMapObject::RemoveForAd(
    bool needTrigger, Delay delayServerRequest, bool needRemoveComponents, const AdOptions& adOptions)
{
    if (IsRemoved || !IsOwnerCurrent()) {
        return false;
    }
    TakeOffMap(needTrigger, delayServerRequest, needRemoveComponents);
    UserMapRequests::Queue(
        std::make_shared<MapObjectRemoveOperation>(AreaId(), Id, std::nullopt, REMOVE_ADVERT_POINT, &adOptions),
        delayServerRequest);
    return true;
}

// Local removal only: no payment, no event asked for and no server operation.
void UserMapObject::ForceFreeRemove()
{
    if (!IsRemoved && IsOwnerCurrent()) {
        TakeOffMap(false, std::nullopt, true);
    }
}

// A next level without build items needs no item check; at the last level there is no next one and
// the answer is false.
bool UserMapObject::CanUpgrade(bool withBuy) const
{
    auto next = NextLevel();
    if (next == nullptr) {
        return false;
    }
    return !next->BuildItems || (Game::Checks != nullptr && Game::Checks->EnoughItems(*next->BuildItems, 1, AreaId(), withBuy));
}

bool UserMapObject::Upgrade()
{
    if (!CanUpgrade(true)) {
        return false;
    }
    auto next = NextLevel();
    if (next == nullptr) {
        return false;
    }
    if (next->BuildItems && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*next->BuildItems, AreaId());
    }
    // A level without build time takes effect at once and leaves State as it is.
    if (next->BuildTime > 0) {
        State.SetValue(STATE_BUILD);
        BuildTime = GameTime::Now() + next->BuildTime;
    }
    // The level rises when construction starts, not when it ends, so progress and speed-up price
    // use the new level's build time. The pointer is empty afterwards, so its fields must be read
    // before this line.
    Level = std::move(next);
    RaiseUpdate();
    UserMapRequests::Queue(std::make_shared<MapObjectUpgradeOperation>(AreaId(), Id, false, false));
    return true;
}

// Pays with the given item instead of the level's build items. Level and item are both looked up
// before the payment, so a failed lookup costs nothing.
bool UserMapObject::UpgradeForItem(const ItemCount& itemCount)
{
    if (Game::Checks == nullptr || !Game::Checks->EnoughItems(&itemCount, 1, AreaId(), true)) {
        return false;
    }
    auto next = NextLevel();
    auto item = itemCount.GetItem();
    if (next == nullptr || item == nullptr) {
        return false;
    }
    Game::User->Items->RemoveItems(*item, itemCount.Count, AreaId());
    // A ticket skips construction: the new level applies at once, whatever its build time.
    const bool ticket = item->IsBuildTicketUpgrade();
    if (!ticket && next->BuildTime > 0) {
        State.SetValue(STATE_BUILD);
        BuildTime = GameTime::Now() + next->BuildTime;
    }
    Level = std::move(next);
    RaiseUpdate();
    UserMapRequests::Queue(
        std::make_shared<MapObjectUpgradeOperation>(AreaId(), Id, item->ModelId == WATERING_CAN, ticket));
    return true;
}

void UserMapObject::StartBuild()
{
    auto first = Entity != nullptr ? Entity->GetLevelById(1) : nullptr;
    if (first == nullptr || first->BuildTime < 1) {
        return;
    }
    BuildTime = GameTime::Now() + first->BuildTime;
    State.SetValue(STATE_BUILD);
}

std::int64_t UserMapObject::BuildTimeLeft() const { return std::max<std::int64_t>(0, BuildTime - GameTime::Now()); }

// With a build time of 600 and 150 left this gives 450; once no time is left it gives the whole
// build time.
std::int64_t UserMapObject::TimePast() const { return (Level != nullptr ? Level->BuildTime : 0) - BuildTimeLeft(); }

int UserMapObject::GetBuildTimeProgress() const
{
    // A level without a build time has nothing left to build.
    if (!IsUnderConstruction() || Level == nullptr || Level->BuildTime <= 0) {
        return BUILD_MAX_PROGRESS;
    }
    // Rounded down, so an unfinished build is not shown as complete: 450 of 600 gives 75, 599 of
    // 600 gives 99.
    const float progress = static_cast<float>(TimePast()) * 100.0f / static_cast<float>(Level->BuildTime);
    return static_cast<int>(std::floor(progress));
}

int UserMapObject::GetMoney2ForBuildSpeedUp() const
{
    // Zero stands for a free speed-up as well as for a level without a price; HasFreeBuildSpeedUp
    // tells them apart.
    if (Level == nullptr || Level->FreeBuildSpeedUp || !Level->BuildSpeedUpPrice) {
        return 0;
    }
    const std::int64_t left = BuildTimeLeft();
    const int price = Level->BuildSpeedUpPrice->Count;
    // Without a build time to share the price over, any time left costs the whole price.
    if (Level->BuildTime <= 0) {
        return left > 0 ? price : 0;
    }
    // The price shrinks with the time left and is rounded up: at price 20 and build time 600, 150
    // left costs 5 and 151 left costs 6.
    const float share = static_cast<float>(left) * static_cast<float>(price) / static_cast<float>(Level->BuildTime);
    return static_cast<int>(std::ceil(share));
}

bool UserMapObject::HasFreeBuildSpeedUp() const { return Level != nullptr && Level->FreeBuildSpeedUp; }

bool UserMapObject::HasBuildSpeedUpAdvert() const
{
    return Level != nullptr && Level->BuildSpeedUpAdvId >= 1 && !Level->FreeBuildSpeedUp;
}

bool UserMapObject::CanRemoveForEnergy() const { return Level != nullptr && Level->RemoveEnergy.has_value(); }

// The cost the player currently faces, less what was already spent, and never above the level's
// own removal energy. If 10 is lowered to 5 and 2 are spent, 3 remain, where RealNeedEnergy gives
// 8.
int UserMapObject::NeedEnergy() const
{
    if (!CanRemoveForEnergy()) {
        return 0;
    }
    const int removeEnergy = *Level->RemoveEnergy;
    return ClampedEnergyLeft(UserOfferEnergyStorm::PlayerEnergyCost(removeEnergy), EnergySpend, removeEnergy);
}

int UserMapObject::RealNeedEnergy() const
{
    if (!CanRemoveForEnergy()) {
        return 0;
    }
    return ClampedEnergyLeft(*Level->RemoveEnergy, EnergySpend, *Level->RemoveEnergy);
}

// Level ids must run without gaps, since the next one is found as id plus one; a null result ends
// the upgrades.
std::shared_ptr<EntityLevel> UserMapObject::NextLevel() const
{
    return Level != nullptr && Entity != nullptr ? Entity->GetLevelById(Level->Id + 1) : nullptr;
}

bool UserMapObject::CanMove() const { return Entity != nullptr && Entity->Movable && !IsStatic; }

bool UserMapObject::CanMoveToStore() const { return Entity != nullptr && Entity->Storable; }

// Writes the layout UpdateBase reads, with a removed object 42 stored as −42. A missing entity is
// written as 0.
UserMapObject::MapRow UserMapObject::GetBaseData() const
{
    return {IsRemoved ? -Id : Id, Entity != nullptr ? Entity->Id : 0, position.x, position.y, IsRotated ? 1 : 0};
}

// Only components fill the record. One still equal to a default record yields nothing, so the
// object adds no entry.
std::optional<std::string> UserMapObject::GetObjectData() const
{
    ServerUserMapObject record;
    for (const auto& component : _components.All()) {
        component->ToObject(record);
    }
    if (record == ServerUserMapObject{}) {
        return std::nullopt;
    }
    return engine::json::ToText(record);
}

std::string UserMapObject::GetAssetPath() const
{
    if (IsUnderConstruction()) {
        // Construction art is chosen by width 2 or 3, and other widths fall back to 2: width 3
        // ends in "_3", width 5 in "_2".
        const int width = Entity != nullptr ? Entity->SizeX() : 0;
        return "map_anim/object_construction_" + std::to_string(width == 2 || width == 3 ? width : 2);
    }
    if (UserMap == nullptr || Entity == nullptr) {
        return {};
    }
    return UserMap->GetAssetPath(Entity->ModelName());
}

void UserMapObject::UpdateEntity()
{
    if (Entity == nullptr || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return;
    }
    // Swaps in the catalogue's present instance for the same id; an id no longer found keeps the
    // entity held now.
    auto current = Game::Static->Entities->Get(Entity->Id);
    if (current != nullptr && current != Entity) {
        Entity = std::move(current);
    }
}

void UserMapObject::SetEditorEntity(std::shared_ptr<::Entity> entity, bool needEvent)
{
    if (!BuildSettings::IsFarmEditor()) {
        throw std::logic_error("Entity можно задавать только через редактор");
    }
    Entity = std::move(entity);
    if (needEvent) {
        RaiseUpdate();
    }
}

void UserMapObject::TutorBuildComplete()
{
    State.SetValue(STATE_WORK);
    RaiseUpdate();
}

// A free speed-up takes the same path with price 0. Setting State ends the construction; BuildTime
// is left alone.
bool UserMapObject::SpeedUpBuild()
{
    if (!IsUnderConstruction()) {
        return false;
    }
    const int price = GetMoney2ForBuildSpeedUp();
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(price, true)) {
        return false;
    }
    auto crystals = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (crystals != nullptr) {
        Game::User->Items->RemoveItems(*crystals, price, AreaId());
    }
    State.SetValue(STATE_WORK);
    RaiseUpdate();
    UserMapRequests::Queue(std::make_shared<MapObjectSpeedupOperation>(AreaId(), Id, price, HasFreeBuildSpeedUp()));
    return true;
}

bool UserMapObject::SpeedUpBuildAdv(const AdOptions* adOptions)
{
    if (adOptions == nullptr || !IsUnderConstruction()) {
        return false;
    }
    // Only the end time moves nearer and State stays in construction. With 100 left and 300 taken
    // off, BuildTimeLeft reads 0 and the map lists the object among those waiting to be finished.
    BuildTime -= Level != nullptr ? Level->BuildSpeedUpAdvTime : 0;
    UserMapRequests::Queue(std::make_shared<MapObjectSpeedupAdvertOperation>(AreaId(), Id, adOptions));
    return true;
}

// Also vouches that the user and the user's items exist, which the removal methods rely on when
// they use them without another test.
bool UserMapObject::IsOwnerCurrent() const
{
    return UserMap != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && UserMap->OwnerUid() == Game::User->Uid();
}

int UserMapObject::AreaId() const { return UserMap != nullptr ? UserMap->Area().Id : 0; }

// shared_from_this needs the object to be held by a shared_ptr already, so this must not run from
// a constructor.
void UserMapObject::RaiseUpdate()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(shared_from_this()));
    }
}

// The mark comes first, so the map already sees the object as removed and a repeated removal is
// refused. Components go last, after the map has had its turn with them in place. Callers go on
// using the object afterwards, so someone besides the map must hold it.
void UserMapObject::TakeOffMap(bool needTrigger, const Delay& delay, bool needRemoveComponents)
{
    IsRemoved = true;
    if (UserMap != nullptr) {
        UserMap->RemoveMapObject(*this, needTrigger, delay);
    }
    if (needRemoveComponents) {
        ClearComponents();
    }
}
