/*
 * Keeps a building's production slots in step with server records and player commands. Records
 * enter through UpdateData, which grows the slot list and hands each known slot its contract and
 * time; the queries then read the slots' state afresh. Starting a contract goes through Resolve
 * and CanRunContract before the slot, the stock and the request queue are touched, and the other
 * commands test their conditions first in the same way. The slot list is the shared state, and
 * slot ids follow list positions, which pricing and queue handling rely on.
 */
#include "User/Map/Production/UserMapObjectProduction.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Network/Queries/Operations/Api/Contracts/ContractCollectOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupByBoostOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractStartOperation.h"
#include "Network/Queries/Operations/Api/Contracts/DynamicContractStartOperation.h"
#include "Network/Queries/Operations/Api/Contracts/RemoveContractOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectBuySlotOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Contracts/Contract.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/DynamicContract.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySlotPrice.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Entities/EntityWorkersData.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "User/DynamicStatic.h"
#include "User/GameChecks.h"
#include "User/Map/Production/ProductionSlotList.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// The player's stock, where spent and earned items are booked.
constexpr int PRODUCTION_AREA = 1;

// Null while there is no user or the user has no items yet, so callers test the pointer before
// booking anything.
UserItems* PlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

bool HoldsOnce(const std::vector<ItemCount>& items, int areaId = 0)
{
    // Without the checks object the answer is no, so a command that asks here is refused rather
    // than run unpaid.
    return Game::Checks != nullptr && Game::Checks->EnoughItems(items, 1, areaId, true, false);
}

bool InMainTutor()
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}

// The slot's contract as a catalogue contract of the server's record.
std::shared_ptr<const Contract> ContractOfRecord(const ServerSlot& record)
{
    // A contract sent whole with the slot comes before any id it names.
    if (record.DynamicContract.is_object()) {
        auto contract = std::make_shared<DynamicContract>(engine::json::FromJson<DynamicContract>(record.DynamicContract));
        contract->OnDeserialized();
        // The id comes from the slot record, not from the contract's own body, and is set last so
        // that it wins over whatever the body held.
        contract->StringId = record.ContractId.DynamicId;
        return contract;
    }
    if (record.IsDynamic()) {
        auto dynamicStatic = Game::User != nullptr ? Game::User->DynamicStatic : nullptr;
        return dynamicStatic != nullptr ? dynamicStatic->GetContractById(record.ContractId.DynamicId) : nullptr;
    }
    // An id below 1 names no catalogue contract; the null result is passed on to the slot's Update
    // as it is.
    if (record.StaticId() < 1 || Game::Static == nullptr || Game::Static->Contracts == nullptr) {
        return nullptr;
    }
    return Game::Static->Contracts->Get(record.StaticId());
}

// Adds up by item id and keeps the order of first appearance. With 2 of item 5 held, a drop of 3
// of item 5 and 1 of item 7 leaves 5 of item 5, then 1 of item 7.
void MergeInto(std::vector<ItemCount>& merged, const std::vector<ItemCount>& drop)
{
    for (const ItemCount& item : drop) {
        auto same = std::find_if(
            merged.begin(), merged.end(), [&item](const ItemCount& held) { return held.ItemId == item.ItemId; });
        if (same != merged.end()) {
            same->AddCount(item.Count);
        } else {
            merged.push_back(item);
        }
    }
}

} // namespace

std::shared_ptr<EntityProduction> UserMapObjectProduction::ProductionEntity() const
{
    return std::dynamic_pointer_cast<EntityProduction>(Entity);
}

bool UserMapObjectProduction::IsQueue() const
{
    // A building whose entity is not a production entity counts as having no queue.
    auto entity = ProductionEntity();
    return entity != nullptr && entity->IsQueueContracts;
}

void UserMapObjectProduction::UpdateData(const ServerUserMapObject& objData)
{
    UserMapObject::UpdateData(objData);
    // This step is virtual, so a subclass can change how the production part is read and still
    // keep the base update before it.
    UpdateProductionData(objData);
}

void UserMapObjectProduction::UpdateProductionData(const ServerUserMapObject& data)
{
    // Absent fields are treated in two ways: EndUseTime, WorkerIndex and Capacity keep their
    // present value, while SkipWorkers and LevelAlreadyDoubled fall back to false.
    if (data.EndUseTime) {
        EndUseTime = *data.EndUseTime;
    }
    ApplySlotRecords(data);
    if (data.WorkerIndex) {
        WorkerIndex = *data.WorkerIndex;
    }
    SkipWorkers = data.SkipWorkers.value_or(0) > 0;
    if (data.Capacity) {
        // The map is replaced whole, so counts that RunContract added locally give way to the
        // server's.
        Capacity = std::map<int, int>(data.Capacity->begin(), data.Capacity->end());
    }
    LevelAlreadyDoubled = data.LevelAlreadyDoubled.value_or(0) > 0;
    auto entity = ProductionEntity();
    // This changes the entity's workers data, not this object, and needs the WorkerIndex read
    // above.
    if (SkipWorkers && entity != nullptr && entity->WorkersData != nullptr) {
        entity->WorkersData->UpdateHouseMinLevel(WorkerIndex);
    }
}

void UserMapObjectProduction::ApplySlotRecords(const ServerUserMapObject& data)
{
    const std::size_t listed = data.Slots ? data.Slots->size() : 0;
    // The larger of the stated count and the number of records wins, and a negative count is taken
    // as 0. One slot held, a SlotsCount of 2 and three records make three wanted, so two are
    // appended. The list is not shortened when the record asks for fewer.
    const std::size_t wanted = std::max(static_cast<std::size_t>(std::max(data.SlotsCount.value_or(0), 0)), listed);
    if (Slots.size() < wanted) {
        AppendSlots(wanted - Slots.size());
    }
    for (const ServerSlot& record : data.Slots.value_or(std::vector<ServerSlot>{})) {
        UserMapObjectSlot* slot = GetSlotById(record.Id);
        // Growing the list goes by count, but records are matched by id. With two slots, ids 1 and
        // 2, a single record with id 5 is logged and skipped, and the records after it are still
        // applied.
        if (slot == nullptr) {
            engine::Log::Write(engine::LogLevel::Error,
                "Slot by ID " + std::to_string(record.Id) + " is null in production " + std::to_string(Id)
                    + ", Entity: " + std::to_string(Entity != nullptr ? Entity->Id : 0) + ", "
                    + (Entity != nullptr ? Entity->ModelId : std::string{}));
            continue;
        }
        slot->Update(ContractOfRecord(record), record.Time);
    }
}

void UserMapObjectProduction::StartBuild()
{
    UserMapObject::StartBuild();
    auto entity = ProductionEntity();
    // Without a positive MaxUseTime the end stays as it was; by default that is 0, which
    // CanUseObjectByTime reads as no time limit.
    if (entity != nullptr && entity->MaxUseTime > 0) {
        EndUseTime = GameTime::Now() + entity->MaxUseTime;
    }
    // Only the shortfall is added, so slots already in the list stay. A level with MaxSlots 3 and
    // one slot present gets two more; without a level nothing is added.
    const std::size_t maxSlots = Level != nullptr ? static_cast<std::size_t>(std::max(Level->MaxSlots, 0)) : 0;
    if (Slots.size() < maxSlots) {
        AppendSlots(maxSlots - Slots.size());
    }
}

UserMapObjectProduction::SlotPtr UserMapObjectProduction::MakeSlot(int id)
{
    // Virtual, so a subclass can supply its own kind of slot; AppendSlots goes through here for
    // each slot it adds.
    return std::make_shared<UserMapObjectSlot>(id, *this);
}

void UserMapObjectProduction::AppendSlots(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // Ids start at 1 and equal the position plus one: a list of two gets id 3 next.
        // GetNextSlotPrice counts on this when it asks for the price of size plus one, and
        // SpeedupByBoost when it takes id 1 as the head of a queue.
        Slots.push_back(MakeSlot(static_cast<int>(Slots.size()) + 1));
    }
}

std::int64_t UserMapObjectProduction::GetEndUseTimeLeft() const
{
    // The result is 0 both when the time has run out and when no end was set, so test
    // HaveTimerToUse to tell the two apart.
    return std::max<std::int64_t>(0, EndUseTime - GameTime::Now());
}

bool UserMapObjectProduction::IsAnyRunning() const
{
    return std::any_of(Slots.begin(), Slots.end(), [](const SlotPtr& slot) { return slot->IsRunning(); });
}

bool UserMapObjectProduction::HasCompletedContract() const
{
    return std::any_of(Slots.begin(), Slots.end(), [](const SlotPtr& slot) { return slot->IsReady(); });
}

UserMapObjectProduction::SlotList UserMapObjectProduction::GetFreeSlots() const
{
    SlotList free;
    std::copy_if(Slots.begin(), Slots.end(), std::back_inserter(free), [](const SlotPtr& slot) { return slot->IsFree(); });
    return free;
}

int UserMapObjectProduction::GetFreeSlotsCount() const
{
    return static_cast<int>(
        std::count_if(Slots.begin(), Slots.end(), [](const SlotPtr& slot) { return slot->IsFree(); }));
}

UserMapObjectSlot* UserMapObjectProduction::FirstFree() const
{
    auto found = std::find_if(Slots.begin(), Slots.end(), [](const SlotPtr& slot) { return slot->IsFree(); });
    return found != Slots.end() ? found->get() : nullptr;
}

UserMapObjectSlot* UserMapObjectProduction::RunningOrFirst(UserMapObjectSlot* slot) const
{
    // Without a slot just the first one is considered, with no search for another that runs. If
    // slot 1 is ready and slot 2 is running, a null argument gives null.
    if (slot == nullptr && !Slots.empty()) {
        slot = Slots.front().get();
    }
    return slot != nullptr && slot->IsRunning() ? slot : nullptr;
}

UserMapObjectSlot* UserMapObjectProduction::GetSlotById(int slotId) const
{
    auto found = std::find_if(Slots.begin(), Slots.end(), [slotId](const SlotPtr& slot) { return slot->Id == slotId; });
    return found != Slots.end() ? found->get() : nullptr;
}

const UserMapObjectProduction::SlotList& UserMapObjectProduction::GetCompletedSlots()
{
    // hasCompletedSlots fills this same list, so a reference held across that call sees the new
    // content.
    completedSlotsHelper.clear();
    std::copy_if(Slots.begin(), Slots.end(), std::back_inserter(completedSlotsHelper),
        [](const SlotPtr& slot) { return slot->IsReady(); });
    return completedSlotsHelper;
}

const UserMapObjectProduction::SlotList& UserMapObjectProduction::GetAllActiveSlots()
{
    activeSlotsHelper.clear();
    std::copy_if(Slots.begin(), Slots.end(), std::back_inserter(activeSlotsHelper),
        [](const SlotPtr& slot) { return slot->IsRunning(); });
    return activeSlotsHelper;
}

UserMapObjectProduction::SlotList UserMapObjectProduction::GetCompletedSortedContracts() const
{
    SlotList ready;
    std::copy_if(
        Slots.begin(), Slots.end(), std::back_inserter(ready), [](const SlotPtr& slot) { return slot->IsReady(); });
    // Slots that ended at the same time are ordered by id, which makes the result definite. Slot 2
    // at 50, slot 1 at 50 and slot 3 at 40 come out as 3, 1, 2.
    std::stable_sort(ready.begin(), ready.end(), [](const SlotPtr& a, const SlotPtr& b) {
        return a->Time != b->Time ? a->Time < b->Time : a->Id < b->Id;
    });
    return ready;
}

std::shared_ptr<const Contract> UserMapObjectProduction::GetFirstCompletedContract() const
{
    auto ready = GetCompletedSortedContracts();
    return ready.empty() ? nullptr : ready.front()->Contract.Value();
}

std::int64_t UserMapObjectProduction::GetMaxTimeLeft() const
{
    // Stays 0 when no slot is running, the same answer as for a run with no time left.
    std::int64_t most = 0;
    for (const SlotPtr& slot : Slots) {
        if (slot->IsRunning()) {
            most = std::max(most, slot->TimeLeft());
        }
    }
    return most;
}

UserMapObjectSlot* UserMapObjectProduction::GetCurrentActiveSlot() const
{
    return ProductionSlotList::LeastTimeLeft(Slots);
}

UserMapObjectSlot* UserMapObjectProduction::GetCurrentActiveOrCompletedSlot() const
{
    // Takes the first match in list order, whatever the times are, so a ready slot 1 is returned
    // ahead of a running slot 2. GetCurrentActiveSlot compares the time left instead.
    auto found = std::find_if(
        Slots.begin(), Slots.end(), [](const SlotPtr& slot) { return slot->IsRunning() || slot->IsReady(); });
    return found != Slots.end() ? found->get() : nullptr;
}

bool UserMapObjectProduction::CanRunAnyContract() const
{
    auto entity = ProductionEntity();
    if (GetFreeSlotsCount() == 0 || entity == nullptr || Game::Checks == nullptr || Game::User == nullptr) {
        return false;
    }
    // A user without a level counts as level 0. The answer rests on free slots, level and inputs;
    // the workers are left to CanRunContract.
    const int level = Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    const auto contracts = entity->GetContractsAvailableByLevel(level);
    return std::any_of(contracts.begin(), contracts.end(),
        [](const auto& contract) { return Game::Checks->EnoughItems(contract->InItems, 1, 0, false, false); });
}

std::optional<ItemCount> UserMapObjectProduction::LevelSlotPrice(const EntityLevel* level, int slotId, int othersOfEntity)
{
    const EntitySlotPrice* slotPrice = level != nullptr ? level->GetSlotPriceById(slotId) : nullptr;
    if (slotPrice == nullptr) {
        return std::nullopt;
    }
    // The price is held in a local copy, so raising it leaves the level's data alone. A price of
    // 100 with an increment of 20 and two other buildings gives 140. An empty result means that
    // this slot is not for sale.
    std::optional<ItemCount> price = slotPrice->Price();
    if (price) {
        price->AddCount(level->SlotPriceIncrement() * othersOfEntity);
    }
    return price;
}

std::optional<ItemCount> UserMapObjectProduction::GetNextSlotPrice() const
{
    // Minus one takes this building out of the count of its entity's objects, so three on the map
    // give two others. Without a map or an entity the price is not raised.
    const int others = UserMap != nullptr && Entity != nullptr ? UserMap->GetMapObjectCount(*Entity) - 1 : 0;
    return LevelSlotPrice(Level.get(), static_cast<int>(Slots.size()) + 1, others);
}

std::optional<ItemCount> UserMapObjectProduction::SlotItemOfPrice(int slotId) const
{
    const EntitySlotPrice* slotPrice = Level != nullptr ? Level->GetSlotPriceById(slotId) : nullptr;
    if (slotPrice == nullptr) {
        return std::nullopt;
    }
    // A slot can have several prices; the first whose item is a slot item is returned, and prices
    // whose item cannot be found are passed over.
    auto found = std::find_if(slotPrice->Prices.begin(), slotPrice->Prices.end(), [](const ItemCount& price) {
        auto item = price.GetItem();
        return item != nullptr && item->IsEntitySlot();
    });
    return found != slotPrice->Prices.end() ? std::optional<ItemCount>(*found) : std::nullopt;
}

std::optional<ItemCount> UserMapObjectProduction::GetNextSlotNeedItems() const
{
    return SlotItemOfPrice(static_cast<int>(Slots.size()) + 1);
}

std::optional<ItemCount> UserMapObjectProduction::GetCurrentSlotNeedItems() const
{
    // The id of the last slot equals the list size. With three slots this looks at the price of
    // slot 3, while GetNextSlotNeedItems looks at slot 4.
    return SlotItemOfPrice(static_cast<int>(Slots.size()));
}

UserMapObjectProduction::SlotList UserMapObjectProduction::GetSlotsToShow() const
{
    SlotList shown = Slots;
    if (GetNextSlotPrice()) {
        // The extra entry is a null pointer in a copy of the list, so code that walks the result
        // must test an entry before using it.
        shown.push_back(nullptr);
    }
    return shown;
}

std::shared_ptr<UserMapObjectSpeedUpHouse> UserMapObjectProduction::SpeedUpHouse()
{
    // The weak pointer does not keep the house alive: once the house is gone, lock() fails and the
    // map is searched again. A search that finds nothing is repeated on the next call, so a house
    // built later is picked up.
    if (auto cached = _speedUpHouse.lock()) {
        return cached;
    }
    if (Entity == nullptr || UserMap == nullptr) {
        return nullptr;
    }
    auto house = std::dynamic_pointer_cast<UserMapObjectSpeedUpHouse>(UserMap->GetMapObjectByEntityId(Entity->SpeedUpHouse));
    _speedUpHouse = house;
    return house;
}

std::shared_ptr<EntitySpeedupHouse> UserMapObjectProduction::SpeedUpHouseEntity()
{
    // A found entity is kept from then on, while a failed lookup is tried again on the next call.
    if (_speedUpHouseEntity == nullptr && Entity != nullptr && Game::Static != nullptr && Game::Static->Entities != nullptr) {
        _speedUpHouseEntity = std::dynamic_pointer_cast<EntitySpeedupHouse>(Game::Static->Entities->Get(Entity->SpeedUpHouse));
    }
    return _speedUpHouseEntity;
}

bool UserMapObjectProduction::NeedHideDiamond()
{
    const Settings* settings = Game::Settings();
    // Either the house on the map or its entity in the static data is enough, so the button can be
    // hidden before the player has built the house.
    return settings != nullptr && settings->HIDE_DIAMOND_SPEED_UP && (SpeedUpHouse() != nullptr || SpeedUpHouseEntity() != nullptr);
}

bool UserMapObjectProduction::IsSpeedHouseAvailable()
{
    auto house = SpeedUpHouse();
    // Level 1 does not count yet; the house is available from level 2 on.
    return house != nullptr && house->Level != nullptr && house->Level->Id > 1;
}

bool UserMapObjectProduction::CanRunContractByWorkers() const
{
    // The cases where workers play no part come first and allow the run: workers switched off,
    // SkipWorkers set, no level, or no workers data. After that a missing house or level refuses
    // it.
    if (Game::User == nullptr || !Game::User->Workers() || SkipWorkers || Level == nullptr) {
        return true;
    }
    auto entity = ProductionEntity();
    if (entity == nullptr || entity->WorkersData == nullptr) {
        return true;
    }
    const EntityWorkersData& workers = *entity->WorkersData;
    auto houseEntity = workers.HouseEntity();
    if (houseEntity == nullptr || UserMap == nullptr) {
        return false;
    }
    auto house = UserMap->GetMapObjectByEntityId(houseEntity->Id);
    // WorkerIndex counts from 1 and NeedLevels from 0: index 2 reads NeedLevels[1], and if that
    // holds 3 the house must be at least level 3. A WorkerIndex of 0 wraps to a huge value here,
    // which the test below rejects before it is used.
    const auto index = static_cast<std::size_t>(WorkerIndex - 1);
    // An index the workers data lacks names no worker the house could give.
    if (house == nullptr || house->Level == nullptr || WorkerIndex < 1 || index >= workers.NeedLevels.size()) {
        return false;
    }
    return house->Level->Id >= workers.NeedLevels[index];
}

bool UserMapObjectProduction::CanRunContract(const Contract& contract, const UserMapObjectSlot* slot, bool checkItems) const
{
    // A null slot means that any free one will do. The count of free slots must be tested here,
    // because the callers then take the first free slot without testing it again.
    if (!contract.IsAvailable() || (slot != nullptr && !slot->IsFree()) || GetFreeSlotsCount() == 0
        || !CanRunContractByWorkers()) {
        return false;
    }
    return !checkItems || HoldsOnce(contract.InItems, AreaId());
}

bool UserMapObjectProduction::CanRunContract(const Contract& contract, const UserMapObjectSlot* slot) const
{
    return CanRunContract(contract, slot, true);
}

bool UserMapObjectProduction::CanRunFakeContract(const Contract& contract, const UserMapObjectSlot* slot) const
{
    return CanRunContract(contract, slot, false);
}

std::shared_ptr<Contract> UserMapObjectProduction::Resolve(std::shared_ptr<Contract> contract) const
{
    if (contract == nullptr) {
        return nullptr;
    }
    auto result = contract->Result();
    auto item = result ? result->GetItem() : nullptr;
    // A contract without a real result item has nothing to be matched by, so it is kept as given.
    if (item == nullptr || item->ModelId == Item::NULL_ITEM) {
        return contract;
    }
    auto entity = ProductionEntity();
    std::shared_ptr<Contract> own;
    if (entity == nullptr || !entity->TryGetContractWithResultItem(item.get(), own)) {
        return nullptr;
    }
    return own;
}

bool UserMapObjectProduction::RunContract(std::shared_ptr<Contract> contract, UserMapObjectSlot* slot)
{
    // Resolve comes first because the contract it returns can differ from the one passed in, and
    // the checks, the inputs and the command must all speak of the same one. A false return leaves
    // slots and stock as they were.
    contract = Resolve(std::move(contract));
    if (contract == nullptr || !CanRunContract(*contract, slot)) {
        return false;
    }
    // FirstFree cannot be null here, since CanRunContract has just found a free slot and nothing
    // in between changes them.
    UserMapObjectSlot& runner = slot != nullptr ? *slot : *FirstFree();
    runner.RunContract(contract, true);
    if (UserItems* items = PlayerItems()) {
        items->RemoveItems(contract->InItems, AreaId());
    }
    // Only stories with a positive MaxCount are counted. Capacity creates a missing entry at 0, so
    // the first run makes it 1, the number GetCapacity then reports.
    if (auto story = std::dynamic_pointer_cast<StoryContract>(contract); story != nullptr && story->MaxCount > 0) {
        Capacity[story->Id] += 1;
    }
    // Dynamic contracts are sent by their string id and also counted in UsedLocal; the others go
    // by number.
    if (auto dynamic = std::dynamic_pointer_cast<DynamicContract>(contract)) {
        UserMapRequests::Queue(std::make_shared<DynamicContractStartOperation>(AreaId(), runner.Id, dynamic->StringId, Id));
        dynamic->UsedLocal += 1;
    } else {
        UserMapRequests::Queue(std::make_shared<ContractStartOperation>(AreaId(), runner.Id, contract->Id, Id));
    }
    // Raised after the slot, the stock and the queue have been dealt with, so listeners see the
    // finished state.
    EventController::TriggerEvent(MapEvents::SomeContractStarcedEvent(contract));
    MoneyBoxTrigger(Entity != nullptr ? Entity->ModelId : std::string());
    return true;
}

void UserMapObjectProduction::MoneyBoxTrigger(const std::string& modelId)
{
    static constexpr std::array<std::pair<std::string_view, TriggerType>, 6> PENS{{
        {"ChickenCorral", TriggerType::ChickenCorral},
        {"CowCorral", TriggerType::CowCorral},
        {"PigCorral", TriggerType::PigCorral},
        {"SheepCorral", TriggerType::SheepCorral},
        {"GoatCorral", TriggerType::GoatCorral},
        {"DuckCorral", TriggerType::DuckCorral},
    }};
    // The whole model id must match, letter case included: CowCorral finds its row, cowcorral does
    // not.
    const auto pen = std::find_if(PENS.begin(), PENS.end(), [&modelId](const auto& row) { return row.first == modelId; });
    if (pen != PENS.end()) {
        UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Coins, pen->second);
    }
}

int UserMapObjectProduction::GetCapacity(int contractId) const
{
    // Looked up with find, because operator[] would insert an entry for each contract asked about
    // and cannot be used in a const method.
    const auto found = Capacity.find(contractId);
    return found != Capacity.end() ? found->second : 0;
}

bool UserMapObjectProduction::RunInstantFakeContract(std::shared_ptr<Contract> contract, UserMapObjectSlot* slot)
{
    contract = Resolve(std::move(contract));
    if (contract == nullptr || !CanRunFakeContract(*contract, slot)) {
        return false;
    }
    UserMapObjectSlot& runner = slot != nullptr ? *slot : *FirstFree();
    // Unlike RunContract, this leaves the stock, Capacity and the money box alone, yet raises the
    // same start event, so listeners cannot tell the two apart by the event type.
    runner.RunInstantFakeContract(contract, true);
    EventController::TriggerEvent(MapEvents::SomeContractStarcedEvent(contract));
    return true;
}

bool UserMapObjectProduction::CanCollectContract(const UserMapObjectSlot* slot) const
{
    auto contract = slot != nullptr ? slot->Contract.Value() : GetFirstCompletedContract();
    if (contract == nullptr) {
        return false;
    }
    const std::optional<ItemCount> result = contract->ResultWithAcademy();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // A contract without a result needs no room, so it passes. Without the user's items there is
    // nothing to measure against, and the answer is yes as well.
    return !result || items == nullptr || items->IsEnoughPlaceInSiloAndShedAndFishStorage(*result);
}

bool UserMapObjectProduction::CollectContract(UserMapObjectSlot* slot)
{
    if (slot == nullptr) {
        // The first ready slot in list order is taken, not the one that ended first. The raw
        // pointer outlives the helper list's next refill, because Slots also holds the slot.
        const auto& ready = GetCompletedSlots();
        slot = ready.empty() ? nullptr : ready.front().get();
    }
    // A running slot would pay out before its time.
    if (slot == nullptr || !slot->IsReady() || !CanCollectContract(slot)) {
        return false;
    }
    const int slotId = slot->Id;
    slot->CollectContract();
    UserMapRequests::Queue(std::make_shared<ContractCollectOperation>(AreaId(), Id, slotId));
    return true;
}

std::vector<ItemCount> UserMapObjectProduction::CollectContract(const SlotList& slots, bool withBonus)
{
    std::vector<ItemCount> collected;
    for (const SlotPtr& slot : slots) {
        // Room is asked for again just before each slot is collected. A slot that is refused is
        // skipped and stays out of the returned drops, and the later ones still get their turn.
        if (slot == nullptr || !slot->IsReady() || !CanCollectContract(slot.get())) {
            continue;
        }
        // The drop is read while the slot still has its contract, so this must stay ahead of
        // CollectContract. CanCollectContract has already refused a slot without one, so the
        // pointer can be followed.
        MergeInto(collected, slot->Contract.Value()->GetFullDrop(withBonus));
        const int slotId = slot->Id;
        slot->CollectContract();
        UserMapRequests::Queue(std::make_shared<ContractCollectOperation>(AreaId(), Id, slotId));
    }
    return collected;
}

bool UserMapObjectProduction::RemoveContract(UserMapObjectSlot* slot)
{
    slot = RunningOrFirst(slot);
    if (slot == nullptr) {
        return false;
    }
    const int slotId = slot->Id;
    // The old end time is kept because ReplaceAlarm needs both it and the time the slot has after
    // the removal.
    const std::int64_t oldTime = slot->Time;
    slot->RemoveContract();
    if (Game::User != nullptr && Game::User->UserMapAlarms != nullptr) {
        Game::User->UserMapAlarms->ReplaceAlarm(AreaId(), oldTime, slot->Time);
    }
    UserMapRequests::Queue(std::make_shared<RemoveContractOperation>(AreaId(), Id, slotId));
    return true;
}

void UserMapObjectProduction::MoveQueue(const UserMapObjectSlot& skipped, std::int64_t seconds)
{
    ProductionSlotList::PullForward(Slots, skipped, seconds);
}

void UserMapObjectProduction::RemovePaid(const ItemCount& price)
{
    // The price is booked in the player's stock, whatever area the building stands in, while
    // contract inputs go by AreaId().
    auto item = price.GetItem();
    UserItems* items = PlayerItems();
    if (item != nullptr && items != nullptr) {
        items->RemoveItems(*item, price.Count, PRODUCTION_AREA);
    }
}

bool UserMapObjectProduction::SpeedupContract(UserMapObjectSlot* slot, const std::optional<ItemCount>& ticketItem)
{
    slot = RunningOrFirst(slot);
    if (slot == nullptr) {
        return false;
    }
    const auto& speedUpPrice = slot->Contract.Value()->SpeedUpPrice;
    if (!ticketItem && !speedUpPrice) {
        return false;
    }
    // A ticket is paid in the count given and takes precedence over the contract's price.
    // Otherwise the contract names the item and the slot the amount. The value is fixed once, so
    // the check, the payment and the command agree on it.
    const ItemCount price = ticketItem ? *ticketItem : ItemCount(speedUpPrice->ItemId, slot->GetMoney2ForSpeedUp());
    if (!HoldsOnce({price})) {
        return false;
    }
    if (IsQueue()) {
        // The time left must be read before the slot is finished below, because it is the amount
        // by which the others move: with 60 left, a run ending at 1000 now ends at 940.
        MoveQueue(*slot, slot->TimeLeft());
    }
    if (Game::Sound) {
        Game::Sound->PlaySoundPurchase();
    }
    slot->SpeedupContract();
    RemovePaid(price);
    UserMapRequests::Queue(
        std::make_shared<ContractSpeedupOperation>(AreaId(), Id, slot->Id, price.Count, ticketItem.has_value()));
    return true;
}

bool UserMapObjectProduction::PayBoost(std::optional<int>& ticketId)
{
    auto houseEntity = SpeedUpHouseEntity();
    auto ticket = houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
    auto house = SpeedUpHouse();
    UserItems* items = PlayerItems();
    const int held = ticket != nullptr && items != nullptr ? items->GetCount(ticket->Id, false, PRODUCTION_AREA) : 0;
    const int charges = house != nullptr ? house->CurrentCount() : 0;
    auto entity = ProductionEntity();
    int need = entity != nullptr ? entity->TicketCount() : 1;
    // Tickets and charges are added up before anything is taken, so a refusal costs nothing.
    // Without a production entity the need is 1.
    if (held + charges < need) {
        return false;
    }
    // Tickets go first and charges cover the rest: with 2 tickets, 3 charges and a need of 4, both
    // tickets and 2 charges are used. A count above 0 also implies that the ticket and the items
    // exist. ticketId is set only if tickets were used, so a boost paid by charges alone leaves it
    // empty.
    if (held > 0) {
        const int fromItems = std::min(held, need);
        items->RemoveItems(*ticket, fromItems, PRODUCTION_AREA);
        need -= fromItems;
        ticketId = ticket->Id;
    }
    if (need > 0 && house != nullptr) {
        house->RemoveItem(need);
    }
    return true;
}

bool UserMapObjectProduction::SpeedupByBoost(UserMapObjectSlot* slot)
{
    if (slot == nullptr) {
        const auto& active = GetAllActiveSlots();
        slot = active.empty() ? nullptr : active.front().get();
    }
    // In a queue just the slot with id 1 can be boosted; a later one is refused even if it is
    // running.
    if (slot == nullptr || !slot->IsRunning() || (IsQueue() && slot->Id != 1)) {
        return false;
    }
    if (SpeedUpHouse() == nullptr && SpeedUpHouseEntity() == nullptr) {
        return false;
    }
    const bool tutor = InMainTutor();
    std::optional<int> ticketId;
    // In the main tutorial PayBoost is skipped, so nothing is taken, but the ticket's id is still
    // sent along with the tutorial flag.
    if (tutor) {
        auto ticket = SpeedUpHouseEntity() != nullptr ? SpeedUpHouseEntity()->SpeedupItem() : nullptr;
        ticketId = ticket != nullptr ? std::optional<int>(ticket->Id) : std::nullopt;
    } else if (!PayBoost(ticketId)) {
        return false;
    }
    // Kept before Time changes, because the queue moves by the same amount. With Time 1000 and 60
    // left, this slot gets 940, and another running slot of the queue that ended at 1100 gets
    // 1040.
    const std::int64_t left = slot->TimeLeft();
    slot->Time = std::max<std::int64_t>(0, slot->Time - left);
    if (IsQueue()) {
        MoveQueue(*slot, left);
    }
    UserMapRequests::Queue(std::make_shared<ContractSpeedupByBoostOperation>(AreaId(), Id, slot->Id, tutor, ticketId));
    return true;
}

bool UserMapObjectProduction::BuySlot(SlotPtr& boughtSlot, const std::optional<ItemCount>& ticket)
{
    // Cleared at once, so the caller finds null after a refusal and not a slot from an earlier
    // call.
    boughtSlot = nullptr;
    // Must be asked before AppendSlots, since it prices the slot after the last: with two slots it
    // is the price of slot 3. No price means no sale, even with a ticket.
    auto price = GetNextSlotPrice();
    if (!price) {
        return false;
    }
    // A ticket replaces the price altogether, and one is taken whatever count the argument
    // carries.
    const ItemCount paid = ticket ? ItemCount(ticket->ItemId, 1) : *price;
    if (!HoldsOnce({paid})) {
        return false;
    }
    RemovePaid(paid);
    AppendSlots(1);
    boughtSlot = Slots.back();
    const int others = UserMap != nullptr && Entity != nullptr ? UserMap->GetMapObjectCount(*Entity) - 1 : 0;
    UserMapRequests::Queue(std::make_shared<MapObjectBuySlotOperation>(
        AreaId(), Id, others, ticket ? std::optional<int>(ticket->ItemId) : std::nullopt));
    // shared_from_this() requires that a shared_ptr already owns this building.
    EventController::TriggerEvent(MapEvents::UserMapProductionBuySlot(shared_from_this()));
    return true;
}

bool UserMapObjectProduction::IsLuxery() const
{
    const UserEntityStars* stars = Entity != nullptr && Game::User != nullptr && Game::User->EntitiesStars != nullptr
                                       ? Game::User->EntitiesStars->GetByEntity(Entity.get())
                                       : nullptr;
    // An entity without a star record is not luxury, and the star count must equal the constant
    // exactly.
    return stars != nullptr && stars->Stars == LUXURY_STARS;
}

void UserMapObjectProduction::BuySlotsAndSpeedUpByOffer(int positionId, int positionSlots)
{
    // An offer meant for another building is ignored, so the call can be made on any of them.
    if (positionId != Id) {
        return;
    }
    for (const SlotPtr& slot : Slots) {
        if (slot->IsRunning()) {
            // An end time of 0 lies in the past for any clock reading, so the runs are finished
            // without payment and without a queued command. Free and ready slots keep their time.
            slot->Time = 0;
        }
    }
    AppendSlots(static_cast<std::size_t>(std::max(positionSlots, 0)));
}

// Passes the slot on by reference, so listeners work with the live slot and not with a copy.
void UserMapObjectProduction::OnSlotRanContract(UserMapObjectSlot& slot) { RanContractEvent.Invoke(slot); }
