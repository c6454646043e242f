/*
 * Finds where an item comes from, and either names that entity or takes the player to it. Both
 * uses share the same checks: needGo false only looks up, for CalculateEntity, while needGo true
 * starts the trip, for Search. In either mode a non-null result settles the matter and null passes
 * it on to the next check. The checks read the item, its contract and the current map, which is
 * why OnClickItem first brings the player to the home farm and only then runs Search.
 */
#include "UI/FastSearch/ItemsProductionFastSearchController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Map/MapObjects/MapObjectFishSlot.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Map/MapObjects/MapObjectFruitTree.h"
#include "Map/MapObjects/MapObjectMine.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityType.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/TutorAirshipSearchItem.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorTrainSearchItem.h"
#include "UI/HUD/HUD.h"
#include "User/Friends/UserAlarms.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectFruitTree.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

template <std::size_t N>
bool ProductionSearchListed(const std::array<std::string_view, N>& list, const std::string& modelId)
{
    return std::find(list.begin(), list.end(), modelId) != list.end();
}

// Without static data there is no contract, so ProductionEntity gives null and the checks built on
// it fall through.
std::shared_ptr<FarmContract> ProductionSearchFirstContract(const Item* item)
{
    const StaticData* data = Game::Static.get();
    return data != nullptr && data->Contracts != nullptr ? data->Contracts->GetFirstByResultItem(item) : nullptr;
}

// A missing user or level counts as level 0, which keeps any entity with a minimum level of 1 or
// more out of the level-checked lookup.
int ProductionSearchPlayerLevel()
{
    return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
}

// The first slot of a production; none for a production without slots.
const UserMapObjectSlot* ProductionSearchFirstSlot(const UserMapObjectProduction* model)
{
    return model != nullptr && !model->Slots.empty() ? model->Slots.front().get() : nullptr;
}

// Accepts a null slot and a slot without a contract, both as "does not yield". Callers can pass a
// first slot unchecked, and after a true result they may use the slot without a null test.
bool ProductionSearchSlotYields(const UserMapObjectSlot* slot, const Item& item)
{
    const auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
    return contract != nullptr && contract->Yields(item);
}

bool ProductionSearchHasFreeSlot(const MapObjectProductionAbstract& production)
{
    const UserMapObjectProduction* model = production.ProductionModel();
    return model != nullptr && model->GetFreeSlotsCount() > 0;
}

// One player with an alarm is enough. Null players and players without alarm data are skipped.
bool ProductionSearchHasAlarm(const std::vector<std::shared_ptr<UserData>>& players)
{
    return std::any_of(players.begin(), players.end(), [](const std::shared_ptr<UserData>& player) {
        return player != nullptr && player->Alarms != nullptr && player->Alarms->IsAlarm();
    });
}

} // namespace

ItemsProductionFastSearchController::ItemsProductionFastSearchController(std::shared_ptr<::Item> item)
{
    SetItem(std::move(item));
}

// Keeps the given contract as it is, where SetItem would replace it with the first one that makes
// the item. A given item also wins; only a missing one is looked up from the contract's result.
ItemsProductionFastSearchController::ItemsProductionFastSearchController(
    std::shared_ptr<FarmContract> contract, std::shared_ptr<::Item> item)
    : _item(std::move(item)), _contract(std::move(contract))
{
    if (_item == nullptr && _contract != nullptr && Game::Static != nullptr && Game::Static->Items != nullptr) {
        if (const auto result = _contract->Result()) {
            _item = Game::Static->Items->Get(result->ItemId);
        }
    }
}

void ItemsProductionFastSearchController::SetItem(std::shared_ptr<::Item> item)
{
    _item = std::move(item);
    // Reads the member and not the parameter, which the line above has moved from.
    _contract = ProductionSearchFirstContract(_item.get());
}

// The lookup runs on first use and a found entity is kept. A failed lookup leaves _entity null, so
// the next call searches again.
const std::shared_ptr<::Entity>& ItemsProductionFastSearchController::GetEntity()
{
    if (_entity == nullptr) {
        CalculateEntity();
    }
    return _entity;
}

void ItemsProductionFastSearchController::OnClickItem(bool checkShopIfCanBuy)
{
    // The searching screen may be gone once the farm shows: the search goes on with a copy.
    OnUserFarm(_item != nullptr ? _item->ModelId : "no item", [contract = _contract, item = _item, checkShopIfCanBuy] {
        // This temporary is gone as soon as Search returns, long before the camera lands.
        // Callbacks started from the search must capture the item and handles, never this.
        ItemsProductionFastSearchController(contract, item).Search(checkShopIfCanBuy);
    });
}

// Runs the action immediately if the player is already on the home farm; being on a farm that is
// not home is not enough. Otherwise the action waits for the switch and for the farm to finish
// loading, and it is dropped if the switch fails.
void ItemsProductionFastSearchController::OnUserFarm(const std::string& what, std::function<void()> action)
{
    MapBase* map = Game::Map();
    if (map != nullptr && map->IsHome() && map->IsFarm()) {
        action();
        return;
    }
    GameLogger::info("[FastSearch] To the farm to search for " + what);
    Game* game = Game::Instance();
    if (game == nullptr) {
        GameLogger::warning("[FastSearch] No game to take the player to the farm");
        return;
    }
    game->GoToUserFarm()
        .Then([] {
            // The map is fetched again here because the trip has changed it; the pointer taken at
            // the top belongs to the place the player left.
            MapBase* farm = Game::Map();
            return farm != nullptr ? farm->FinishedLoadingPromise : engine::Promise<void>::Resolved();
        })
        .Done([action = std::move(action)] { action(); },
            // A refused switch is logged where it is refused.
            [](const std::exception_ptr&) {});
}

void ItemsProductionFastSearchController::CalculateEntity()
{
    _entity = CheckByEntity(false);
    if (_entity == nullptr) {
        _entity = CheckByEntityType(false);
    }
    if (_entity == nullptr) {
        _entity = CheckByMapObject(false, true);
    }
    if (_entity == nullptr) {
        _entity = CheckByCanTakeEntities(false);
    }
    // The second pass drops the level condition as a last resort. If the entity needs level 12 and
    // the player has 8, the first pass gives null, the places in CanTakeOn get their chance, and
    // only then is the entity named despite its level.
    if (_entity == nullptr) {
        _entity = CheckByMapObject(false, false);
    }
}

// Each check starts its own trip, so the chain must stop at the first one that answers, or two
// trips would run at once. The map is checked once, unlike in CalculateEntity, because checkLevel
// has no effect when needGo is true. The shop comes last.
void ItemsProductionFastSearchController::Search(bool checkShopIfCanBuy) const
{
    if (CheckByEntity(true) == nullptr && CheckByEntityType(true) == nullptr && CheckByMapObject(true, true) == nullptr
        && CheckByCanTakeEntities(true) == nullptr) {
        GoToShop(checkShopIfCanBuy, true);
    }
}

std::shared_ptr<EntityProduction> ItemsProductionFastSearchController::ProductionEntity() const
{
    return _contract != nullptr ? _contract->ProductionEntity() : nullptr;
}

// Handles items whose source is picked by their model id and not by a contract. Null, whether from
// an unlisted item or from a handler that found nothing, lets the contract checks continue.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckByEntity(bool needGo) const
{
    if (_item == nullptr) {
        return nullptr;
    }
    const std::string& modelId = _item->ModelId;
    if (modelId == EntityConst::ENTITY_WOOD) {
        return CheckWood(needGo);
    }
    if (ProductionSearchListed(EntityConst::PetFeeds, modelId)) {
        return CheckFriends(needGo);
    }
    if (ProductionSearchListed(EntityConst::Ores, modelId) || modelId == EntityConst::DYNAMITE
        || modelId == EntityConst::DEMOLITION_CHARGE) {
        return CheckMine(needGo);
    }
    if (ProductionSearchListed(EntityConst::CareerItems, modelId)) {
        return CheckCareer(needGo);
    }
    return nullptr;
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckWood(bool needGo) const
{
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return nullptr;
    }
    // An object found directly on the map is tapped. One found only by the wider lookup with
    // expansions is merely pointed at, because withClick is fixed before that second lookup.
    MapObject* object = map->GetObjectByRemovableDropItem(*_item);
    const bool withClick = object != nullptr;
    if (object == nullptr) {
        object = map->GetObjectByRemovableDropItemWithExpansions(*_item);
    }
    if (object == nullptr) {
        return nullptr;
    }
    if (needGo) {
        return GoToObject(*object, withClick, _item);
    }
    return object->UserMapObject != nullptr ? object->UserMapObject->Entity : nullptr;
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckFriends(bool needGo) const
{
    // The lookup names the friend source without asking whether anyone can help right now. The
    // trip is stricter: it needs an alarm at some friend, neighbour or subscriber, and otherwise
    // returns null before closing any screen.
    if (!needGo) {
        return Entity::OfFriendPetFeed();
    }
    const UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    if (friends == nullptr
        || !(ProductionSearchHasAlarm(friends->Friends) || ProductionSearchHasAlarm(friends->Neighbours)
            || ProductionSearchHasAlarm(friends->Subscribers))) {
        return nullptr;
    }
    CloseAllScreens(GO_TO_FRIEND_TAG).Done([] {
            if (::HUD* hud = Game::HUD.Get()) {
                hud->OnFriendsButtonClick();
            }
        });
    return Entity::OfFriendPetFeed();
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckMine(bool needGo) const
{
    return CheckWorkings(needGo, EntityConst::ENTITY_MINE);
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckCareer(bool needGo) const
{
    return CheckWorkings(needGo, EntityConst::ENTITY_CAREER);
}

// The lookup reads the user's map records, so it works wherever the player is. The trip needs the
// object itself on the current map and returns null if it is not there. Any model id other than
// the mine's is treated as the career in the lookup.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckWorkings(bool needGo, std::string_view modelId) const
{
    if (!needGo) {
        UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
        if (maps == nullptr) {
            return nullptr;
        }
        const auto record = modelId == EntityConst::ENTITY_MINE ? maps->Mine() : maps->Career();
        return record != nullptr ? record->Entity : nullptr;
    }
    MapBase* map = Game::Map();
    MapObject* object = map != nullptr ? map->GetObjectByEntityModelId(std::string(modelId)) : nullptr;
    return object != nullptr ? GoToObject(*object, true, _item) : nullptr;
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckByEntityType(bool needGo) const
{
    const std::shared_ptr<EntityProduction> entity = ProductionEntity();
    if (entity == nullptr) {
        return nullptr;
    }
    // Only beds and fruit trees are handled here, as many of them can stand on one map and the
    // best has to be chosen. Other productions are left to CheckByMapObject.
    const bool beds = entity->Type == EntityType::FIELD || entity->Type == EntityType::ORANGERY;
    if (!beds && !entity->IsFruitTree()) {
        return nullptr;
    }
    if (!needGo) {
        return entity;
    }
    return beds ? CheckFields(*entity) : CheckTrees(*entity);
}

// Picks a bed in order of use: one already growing the item, then the first with a free slot, then
// simply the first, which gets the hand instead of a tap. With bed 1 busy with another crop, bed 2
// free and bed 3 growing the item, bed 3 wins; if bed 3 grew something else, bed 2 would.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckFields(const EntityProduction& entity) const
{
    MapBase* map = Game::Map();
    if (map == nullptr || _item == nullptr) {
        return nullptr;
    }
    MapObjectField* first = nullptr;
    MapObjectField* firstFree = nullptr;
    for (MapObject* object : map->GetAllByEntity(entity)) {
        auto* field = dynamic_cast<MapObjectField*>(object);
        if (field == nullptr) {
            continue;
        }
        // Returning from inside the loop puts a growing bed ahead of a free one seen earlier, so
        // the free bed is only remembered until the loop ends.
        if (ProductionSearchSlotYields(ProductionSearchFirstSlot(field->ProductionModel()), *_item)) {
            return GoToObject(*field, true, _item);
        }
        if (first == nullptr) {
            first = field;
        }
        if (firstFree == nullptr && ProductionSearchHasFreeSlot(*field)) {
            firstFree = field;
        }
    }
    if (firstFree != nullptr) {
        return GoToObject(*firstFree, true, _item);
    }
    if (first == nullptr) {
        // With no bed on the map the shop is offered, always with the purchase check and whatever
        // flag Search was given. If nothing can be bought, null sends Search on to its next check.
        return GoToShop(true, true);
    }
    return GoToObject(*first, false, _item);
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckTrees(const EntityProduction& entity) const
{
    MapBase* map = Game::Map();
    if (map == nullptr || _item == nullptr) {
        return nullptr;
    }
    MapObjectFruitTree* lowest = nullptr;
    // Trees are collected by type, not by entity, so the contract in each tree's first slot
    // decides whether it bears the item.
    for (MapObject* object : map->GetAllByEntityType(entity.Type)) {
        auto* tree = dynamic_cast<MapObjectFruitTree*>(object);
        // A tree at its last level is dead wood and bears nothing.
        if (tree == nullptr || tree->LevelId() == UserMapObjectFruitTree::TREE_MAX_LEVEL) {
            continue;
        }
        const UserMapObjectSlot* slot = ProductionSearchFirstSlot(tree->UserMapObjectFruitTree());
        if (!ProductionSearchSlotYields(slot, *_item)) {
            continue;
        }
        // A tree with less than 1 left is taken at once, whatever its level. Otherwise the lowest
        // level wins and the earlier tree keeps a tie: of two unripe trees at levels 3 and 1, the
        // one at level 1 is chosen even if it has longer to wait.
        if (slot->TimeLeft() < 1) {
            return GoToObject(*tree, true, _item);
        }
        if (lowest == nullptr || tree->LevelId() < lowest->LevelId()) {
            lowest = tree;
        }
    }
    return lowest != nullptr ? GoToObject(*lowest, true, _item) : GoToShop(true, true);
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckByMapObject(bool needGo, bool checkLevel) const
{
    const std::shared_ptr<EntityProduction> entity = ProductionEntity();
    if (entity == nullptr) {
        return nullptr;
    }
    if (!needGo) {
        // The level condition applies to the lookup only. A player exactly at the minimum passes:
        // level 5 against a minimum of 5 returns the entity, level 4 returns null.
        return checkLevel && ProductionSearchPlayerLevel() < entity->MinPlayerLevel() ? nullptr : entity;
    }
    MapBase* map = Game::Map();
    if (map == nullptr || _item == nullptr) {
        return nullptr;
    }
    // Fish slots sit inside a container object, so the slot has to be chosen there before there is
    // anything to fly to.
    if (const auto place = _item->FindWhereCanProduce(); place != nullptr && place->ModelId == EntityConst::FISH_SLOTS) {
        return CheckFishSlots(*place);
    }
    MapObject* producer = map->GetObjectByEntity(*entity);
    if (producer == nullptr) {
        // A cote may stand on the map under its basic entity, so a failed search by the exact
        // entity is repeated with the basic id.
        if (const auto basic = EntityConst::GetCoteBasicEntityId(entity->ModelId)) {
            producer = map->GetObjectByEntityModelId(std::string(*basic));
        }
    }
    return producer != nullptr ? GoToProducer(*producer) : nullptr;
}

std::shared_ptr<::Entity> ItemsProductionFastSearchController::GoToProducer(MapObject& producer) const
{
    if (auto* mine = dynamic_cast<MapObjectMine*>(&producer)) {
        const auto& model = mine->UserMapObject;
        // Mine and career share one object class and are told apart by the entity's type. Without
        // a model or entity the object is taken for the career.
        const bool isMine = model != nullptr && model->Entity != nullptr && model->Entity->Type == "Mine";
        return isMine ? CheckMine(true) : CheckCareer(true);
    }
    if (auto* production = dynamic_cast<MapObjectProduction*>(&producer)) {
        const UserMapObjectProduction* model = production->ProductionModel();
        // A finished product turns the tap into a hand. ProductionClick ignores a production with
        // a completed contract, so arriving there with a tap would show the player nothing.
        return GoToObject(producer, model == nullptr || !model->HasCompletedContract(), _item);
    }
    if (dynamic_cast<MapObjectCote*>(&producer) != nullptr) {
        return GoToObject(producer, true, _item);
    }
    return nullptr;
}

// Chooses among the container's slots: one already yielding the item, then the first without a
// contract, then the first shown. Only the empty slot is tapped, since it can take a new contract;
// the other two get the hand.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckFishSlots(const EntityProduction& entity) const
{
    MapBase* map = Game::Map();
    auto* container = map != nullptr ? dynamic_cast<MapObjectFishSlotsContainer*>(map->GetObjectByEntity(entity)) : nullptr;
    if (container == nullptr || container->Slots().empty()) {
        return nullptr;
    }
    MapObject* firstEmpty = nullptr;
    MapObject* first = nullptr;
    for (const auto& [slot, shown] : container->Slots()) {
        MapObject* object = shown.Get();
        // An entry whose map object is gone gives nowhere to fly, so it is passed over even if its
        // slot yields the item.
        if (object == nullptr || slot == nullptr) {
            continue;
        }
        if (ProductionSearchSlotYields(slot.get(), *_item)) {
            return GoToObject(*object, false, _item);
        }
        if (firstEmpty == nullptr && !slot->HasContract()) {
            firstEmpty = object;
        }
        if (first == nullptr) {
            first = object;
        }
    }
    if (firstEmpty != nullptr) {
        return GoToObject(*firstEmpty, true, _item);
    }
    return first != nullptr ? GoToObject(*first, false, _item) : nullptr;
}

// Answers from the entities listed in the item's CanTakeOn, in list order.
std::shared_ptr<::Entity> ItemsProductionFastSearchController::CheckByCanTakeEntities(bool needGo) const
{
    const StaticData* data = Game::Static.get();
    if (_item == nullptr || !_item->CanTakeOn || data == nullptr || data->Entities == nullptr) {
        return nullptr;
    }
    MapBase* map = Game::Map();
    const GameChecks* checks = Game::Checks.get();
    for (int id : *_item->CanTakeOn) {
        const std::shared_ptr<::Entity> entity = data->Entities->Get(id);
        if (entity == nullptr) {
            continue;
        }
        if (!needGo) {
            const bool shut = checks != nullptr
                && ((entity->ModelId == EntityConst::ENTITY_AIRSHIP && !checks->IsAirshipAvailable(false))
                    || (entity->ModelId == EntityConst::ENTITY_RAILWAY_STATION && !checks->IsTrainAvailable(false)));
            // The first id that resolves to an entity settles the lookup: a closed airship or
            // station gives null, and later ids are not tried.
            return shut ? nullptr : entity;
        }
        MapObject* object = map != nullptr ? map->GetObjectByEntity(*entity) : nullptr;
        // The trip skips entities that have no object on the map, so a later id can still be used.
        // Without a map they are all skipped and the result is null.
        if (object == nullptr) {
            continue;
        }
        StartSearchTutor(entity->ModelId);
        return GoToObject(*object, true, _item);
    }
    return nullptr;
}

// Only the airship and the railway station have a search tutor; for other destinations the trip
// goes ahead without one.
void ItemsProductionFastSearchController::StartSearchTutor(const std::string& modelId) const
{
    TutorController* tutor = Game::Tutor();
    if (tutor == nullptr) {
        return;
    }
    if (modelId == EntityConst::ENTITY_AIRSHIP) {
        tutor->RunSearchItemTutor(std::make_shared<TutorAirshipSearchItem>(_item));
    } else if (modelId == EntityConst::ENTITY_RAILWAY_STATION) {
        tutor->RunSearchItemTutor(std::make_shared<TutorTrainSearchItem>(_item));
    }
}

int ItemsProductionFastSearchController::GetPageNumberByMapObject(const MapObject& mapObject) const
{
    return PageOf(_item.get(), mapObject);
}

// Gives the zero-based page on which the item's contract appears, or -1 if the object has no
// pages, has no production entity or does not list the item at the player's level. Integer
// division does the paging: with 6 contracts a page, index 5 is on page 0 and index 13 on page 2.
int ItemsProductionFastSearchController::PageOf(const ::Item* item, const MapObject& mapObject)
{
    int pageSize = 0;
    if (dynamic_cast<const MapObjectProduction*>(&mapObject) != nullptr) {
        pageSize = PRODUCTION_PAGE_SIZE;
    } else if (dynamic_cast<const MapObjectField*>(&mapObject) != nullptr
        || dynamic_cast<const MapObjectFishSlot*>(&mapObject) != nullptr) {
        pageSize = SLOTS_PAGE_SIZE;
    }
    const auto& model = mapObject.UserMapObject;
    const auto entity = model != nullptr ? std::dynamic_pointer_cast<EntityProduction>(model->Entity) : nullptr;
    // A page size of 0 marks an object without pages and must leave here, before the division
    // below.
    if (pageSize == 0 || entity == nullptr || item == nullptr) {
        return -1;
    }
    // Positions are counted in the list filtered by level, so the same item can move to another
    // page as the player advances. A null contract never matches but still takes up a position.
    const auto contracts = entity->GetContractsAvailableByLevel(ProductionSearchPlayerLevel());
    const auto found = std::find_if(contracts.begin(), contracts.end(),
        [item](const std::shared_ptr<Contract>& contract) { return contract != nullptr && contract->Yields(*item); });
    return found != contracts.end() ? static_cast<int>(found - contracts.begin()) / pageSize : -1;
}
