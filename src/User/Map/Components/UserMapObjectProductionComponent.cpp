/*
 * Runs the contract slots of a map object and turns player commands into model changes and server
 * operations. Server records come in through Update, which grows the slot list and refreshes slots
 * by id. The commands that accept a slot pick one themselves when given null, and they share the
 * area's stock, the alarms and the slot end times, so an end time has to be read before it
 * changes. Operations leave through virtual request methods, which lets a subclass send other ones
 * while keeping the checks and bookkeeping.
 */
#include "User/Map/Components/UserMapObjectProductionComponent.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Contracts/ContractCollectOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupByBoostOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractStartOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectBuySlotOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Contracts/Contract.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/GameChecks.h"
#include "User/Map/Components/StaticComponents/UserMapStoryContractsStatic.h"
#include "User/Map/Production/ProductionSlotList.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapRequests.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// Tickets are counted in the player's farm stock.
constexpr int TICKET_AREA = 1;

UserItems* ComponentPlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

UserMapAlarms* ComponentAlarms() { return Game::User != nullptr ? Game::User->UserMapAlarms.get() : nullptr; }

} // namespace

// Without a map the area is 0, and that value goes unchanged into the stock checks, alarms and
// operations built from it.
int UserMapObjectProductionComponent::AreaId() const { return UserMap() != nullptr ? UserMap()->Area().Id : 0; }

int UserMapObjectProductionComponent::ObjectId() const { return UserMapObject() != nullptr ? UserMapObject()->Id : 0; }

void UserMapObjectProductionComponent::Queue(std::shared_ptr<IOperation> operation)
{
    UserMapRequests::Queue(std::move(operation));
}

// Numbers new slots on from the current list size, so ids run from 1 without gaps: with two slots
// present, a count of 2 adds ids 3 and 4.
void UserMapObjectProductionComponent::AppendSlots(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        Slots.push_back(std::make_shared<UserMapObjectSlotComponent>(static_cast<int>(Slots.size()) + 1, *this));
    }
}

// The slot list never shrinks here: a record that names fewer slots than the object has leaves the
// extra ones in place.
void UserMapObjectProductionComponent::Update(const ServerUserMapObject& data)
{
    const std::size_t listed = data.Slots ? data.Slots->size() : 0;
    // The larger of the announced count and the number of entries wins. A negative count becomes 0
    // before the cast, where it would otherwise turn into a huge size. With a count of 2, three
    // entries and one slot present, wanted is 3 and two slots are added.
    const std::size_t wanted = std::max(static_cast<std::size_t>(std::max(data.SlotsCount.value_or(0), 0)), listed);
    if (Slots.size() < wanted) {
        AppendSlots(wanted - Slots.size());
    }
    // The list has to be grown before this loop, because an entry whose id finds no slot is
    // skipped. Slots without an entry keep their state.
    for (const ServerSlot& record : data.Slots.value_or(std::vector<ServerSlot>{})) {
        if (UserMapObjectSlotComponent* slot = GetSlotById(record.Id)) {
            // A dynamic record passes id 0, for which the lookup returns null, so the slot is
            // updated with no contract but still gets the record's time.
            slot->Update(GetContractByID(record.IsDynamic() ? 0 : record.StaticId()), record.Time);
        }
    }
    if (data.Capacity) {
        // Merges by contract id: listed counts replace the stored ones, and counts the record
        // doesn't mention stay.
        for (const auto& [contractId, count] : *data.Capacity) {
            capacity[contractId] = count;
        }
    }
}

bool UserMapObjectProductionComponent::IsQueueContracts() const
{
    auto entity = UserMapObject() != nullptr ? std::dynamic_pointer_cast<EntityProduction>(UserMapObject()->Entity) : nullptr;
    return entity == nullptr || entity->IsQueueContracts;
}

UserMapObjectProductionComponent::ContractList UserMapObjectProductionComponent::Contracts() const
{
    auto entity = UserMapObject() != nullptr ? std::dynamic_pointer_cast<EntityProduction>(UserMapObject()->Entity) : nullptr;
    return entity != nullptr ? entity->Contracts : ContractList{};
}

// Returns null as well when the map is missing or has no story contract component, so callers must
// check the result.
std::shared_ptr<Contract> UserMapObjectProductionComponent::GetContractByID(int contractId) const
{
    const auto* contracts = contractId >= 1 && UserMap() != nullptr
        ? UserMap()->GetUserMapComponent<UserMapStoryContractsStatic>()
        : nullptr;
    return contracts != nullptr ? contracts->Contracts.Get(contractId) : nullptr;
}

int UserMapObjectProductionComponent::GetCapacity(int contractId) const
{
    // Uses find rather than the index operator, which would insert an entry and can't be called in
    // a const method.
    const auto found = capacity.find(contractId);
    return found != capacity.end() ? found->second : 0;
}

// The level bound is inclusive: a contract with a minimum of 5 is listed at level 5 but not at 4.
// It filters the virtual Contracts(), so a subclass's own list is respected.
UserMapObjectProductionComponent::ContractList UserMapObjectProductionComponent::GetContractsAvailableByLevel(int level) const
{
    ContractList available;
    for (auto& contract : Contracts()) {
        if (contract != nullptr && contract->MinPlayerLevel <= level) {
            available.push_back(contract);
        }
    }
    return available;
}

// Any missing link on the way to the star record, from the owner to the user's star data, counts
// as not luxury.
bool UserMapObjectProductionComponent::IsLuxery() const
{
    const auto* owner = UserMapObject();
    const UserEntityStars* stars = owner != nullptr && owner->Entity != nullptr && Game::User != nullptr
            && Game::User->EntitiesStars != nullptr
        ? Game::User->EntitiesStars->GetByEntity(owner->Entity.get())
        : nullptr;
    return stars != nullptr && stars->Stars == UserMapObjectProduction::LUXURY_STARS;
}

bool UserMapObjectProductionComponent::IsAnyRunning() const
{
    return ProductionSlotList::FirstWhere(Slots, [](const auto& slot) { return slot.IsRunning(); }) != nullptr;
}

UserMapObjectProductionComponent::SlotList UserMapObjectProductionComponent::GetFreeSlots() const
{
    SlotList free;
    ProductionSlotList::CopyWhere(Slots, free, [](const auto& slot) { return !slot.HasContract(); });
    return free;
}

const UserMapObjectProductionComponent::SlotList& UserMapObjectProductionComponent::GetCompletedSlots()
{
    ProductionSlotList::CopyWhere(Slots, completedSlotsHelper, [](const auto& slot) { return slot.IsReady(); });
    return completedSlotsHelper;
}

const UserMapObjectProductionComponent::SlotList& UserMapObjectProductionComponent::GetAllActiveSlots()
{
    ProductionSlotList::CopyWhere(Slots, activeSlotsHelper, [](const auto& slot) { return slot.IsRunning(); });
    return activeSlotsHelper;
}

std::shared_ptr<const Contract> UserMapObjectProductionComponent::GetFirstCompletedContract() const
{
    const auto* ready = ProductionSlotList::FirstWhere(Slots, [](const auto& slot) { return slot.IsReady(); });
    return ready != nullptr ? ready->Contract.Value() : nullptr;
}

UserMapObjectSlotComponent* UserMapObjectProductionComponent::GetCurrentActiveSlot() const
{
    return ProductionSlotList::LeastTimeLeft(Slots);
}

UserMapObjectSlotComponent* UserMapObjectProductionComponent::GetCurrentActiveOrCompletedSlot() const
{
    return ProductionSlotList::FirstWhere(Slots, [](const auto& slot) { return slot.IsRunning() || slot.IsReady(); });
}

UserMapObjectSlotComponent* UserMapObjectProductionComponent::GetSlotById(int slotId) const
{
    return ProductionSlotList::FirstWhere(Slots, [slotId](const auto& slot) { return slot.Id == slotId; });
}

// The price depends on the number of the slot to buy and on how many other objects of the same
// entity stand on the map. With two slots and three such objects, it asks for slot 3 with 2
// others. An empty result means no slot can be bought.
std::optional<ItemCount> UserMapObjectProductionComponent::GetNextSlotPrice() const
{
    const auto* owner = UserMapObject();
    if (owner == nullptr) {
        return std::nullopt;
    }
    const int others = UserMap() != nullptr && owner->Entity != nullptr ? UserMap()->GetMapObjectCount(*owner->Entity) - 1 : 0;
    return UserMapObjectProduction::LevelSlotPrice(owner->Level.get(), static_cast<int>(Slots.size()) + 1, others);
}

// Works on a copy of the list, so the null entry for the slot on offer never gets into Slots. With
// two slots and a price, callers get three entries and must test the last for null.
UserMapObjectProductionComponent::SlotList UserMapObjectProductionComponent::GetSlotsToShow() const
{
    SlotList shown = Slots;
    if (GetNextSlotPrice()) {
        shown.push_back(nullptr);
    }
    return shown;
}

// The house is cached through a weak pointer, so this component doesn't keep it alive. Once it is
// gone, or if none was found before, the next call searches the map again.
std::shared_ptr<UserMapObjectSpeedUpHouse> UserMapObjectProductionComponent::SpeedUpHouse()
{
    if (auto cached = _speedUpHouse.lock()) {
        return cached;
    }
    const auto* owner = UserMapObject();
    if (owner == nullptr || owner->Entity == nullptr || UserMap() == nullptr) {
        return nullptr;
    }
    auto house = std::dynamic_pointer_cast<UserMapObjectSpeedUpHouse>(UserMap()->GetMapObjectByEntityId(owner->Entity->SpeedUpHouse));
    _speedUpHouse = house;
    return house;
}

// A house at level id 1 doesn't count as available yet; the level id has to be 2 or more.
bool UserMapObjectProductionComponent::IsSpeedHouseAvailable()
{
    auto house = SpeedUpHouse();
    return house != nullptr && house->Level != nullptr && house->Level->Id > 1;
}

bool UserMapObjectProductionComponent::NeedHideDiamond()
{
    const Settings* settings = Game::Settings();
    // The mere presence of a house is enough here, whatever its level, unlike in
    // IsSpeedHouseAvailable.
    return settings != nullptr && settings->HIDE_DIAMOND_SPEED_UP && SpeedUpHouse() != nullptr;
}

// Answers false when the checks object doesn't exist, so the commands that depend on it refuse
// instead of running unpaid.
bool UserMapObjectProductionComponent::HoldsInArea(const std::vector<ItemCount>& items) const
{
    return Game::Checks != nullptr && Game::Checks->EnoughItems(items, 1, AreaId(), true, false);
}

void UserMapObjectProductionComponent::RemoveFromArea(const std::vector<ItemCount>& items) const
{
    if (UserItems* held = ComponentPlayerItems()) {
        held->RemoveItems(items, AreaId());
    }
}

void UserMapObjectProductionComponent::ReplaceAlarm(std::int64_t oldTime, std::int64_t newTime) const
{
    if (UserMapAlarms* alarms = ComponentAlarms()) {
        alarms->ReplaceAlarm(AreaId(), oldTime, newTime);
    }
}

bool UserMapObjectProductionComponent::CanRunContract(const Contract& contract, const UserMapObjectSlotComponent* slot) const
{
    // A named slot must be empty. With null this test is passed over, and the search for a free
    // slot below decides.
    if (!contract.IsAvailable() || (slot != nullptr && slot->HasContract())) {
        return false;
    }
    const bool anyFree = ProductionSlotList::FirstWhere(Slots, [](const auto& free) { return !free.HasContract(); }) != nullptr;
    return anyFree && HoldsInArea(contract.InItems);
}

bool UserMapObjectProductionComponent::RunContract(std::shared_ptr<Contract> contract, UserMapObjectSlotComponent* slot)
{
    if (contract == nullptr || !CanRunContract(*contract, slot)) {
        return false;
    }
    // The check above has already found a free slot, so with a null argument this search can't
    // come back empty and may be dereferenced.
    UserMapObjectSlotComponent& runner =
        slot != nullptr ? *slot : *ProductionSlotList::FirstWhere(Slots, [](const auto& free) { return !free.HasContract(); });
    runner.RunContract(contract, true);
    RemoveFromArea(contract->InItems);
    // Runs are counted only for story contracts with a run limit. A missing entry starts at 0, so
    // the first run stores 1.
    if (auto story = std::dynamic_pointer_cast<StoryContract>(contract); story != nullptr && story->MaxCount > 0) {
        capacity[story->Id] += 1;
    }
    if (UserMapAlarms* alarms = ComponentAlarms()) {
        // The slot has to be started first, because the alarm is set for the end time it holds
        // afterwards.
        alarms->AddAlarm(AreaId(), runner.Time);
    }
    RunContractRequest(contract->Id, runner.Id);
    return true;
}

// Only looks at storage room and doesn't test whether a given slot is ready; CollectContract does
// that itself. A contract without a result needs no room and passes.
bool UserMapObjectProductionComponent::CanCollectContract(const UserMapObjectSlotComponent* slot) const
{
    auto contract = slot != nullptr ? slot->Contract.Value() : GetFirstCompletedContract();
    if (contract == nullptr) {
        return false;
    }
    const std::optional<ItemCount> result = contract->Result();
    const UserItems* items = ComponentPlayerItems();
    return !result || items == nullptr || items->IsEnoughPlaceInSiloAndShedAndFishStorage(*result);
}

bool UserMapObjectProductionComponent::CollectContract(UserMapObjectSlotComponent* slot)
{
    if (slot == nullptr) {
        // The list is a shared helper that the next call reuses, so only the slot pointer is kept.
        // The slot itself stays owned by Slots.
        const auto& ready = GetCompletedSlots();
        slot = ready.empty() ? nullptr : ready.front().get();
    }
    // A running slot would pay out before its time.
    if (slot == nullptr || !slot->IsReady()) {
        return false;
    }
    // With full storages the contract stays in its slot and nothing is sent, so the player can
    // collect it later.
    if (!CanCollectContract(slot)) {
        if (Game::Sound) {
            Game::Sound->PlaySoundSmallBuildingsClick();
        }
        return false;
    }
    if (Game::Sound) {
        Game::Sound->PlaySoundCollectProduction();
    }
    CollectContractRequest(slot->Id);
    if (UserMapAlarms* alarms = ComponentAlarms()) {
        // The alarm is looked up by the slot's end time, so it is removed before the slot is
        // emptied.
        alarms->RemoveAlarm(AreaId(), slot->Time);
    }
    slot->CollectContract();
    return true;
}

bool UserMapObjectProductionComponent::SpeedupContract(UserMapObjectSlotComponent* slot)
{
    // Null means the first slot in the list, not the first running one; if that slot is idle, the
    // command fails at the next check.
    if (slot == nullptr && !Slots.empty()) {
        slot = Slots.front().get();
    }
    // The running test comes before the contract is dereferenced. A contract without a speed-up
    // price can't be finished this way.
    if (slot == nullptr || !slot->IsRunning() || !slot->Contract.Value()->SpeedUpPrice) {
        return false;
    }
    // The item comes from the contract but the amount from the slot, and it is fixed here before
    // the speed-up changes the slot. The same amount is checked, removed and sent.
    const ItemCount price(slot->Contract.Value()->SpeedUpPrice->ItemId, slot->GetMoney2ForSpeedUp());
    if (!HoldsInArea({price})) {
        return false;
    }
    if (IsQueueContracts()) {
        // The remaining time has to be read while the slot still runs, so the queue is moved
        // before the slot is finished.
        ProductionSlotList::PullForward(Slots, *slot, slot->TimeLeft());
    }
    const std::int64_t oldTime = slot->Time;
    slot->SpeedupContract();
    RemoveFromArea({price});
    ReplaceAlarm(oldTime, slot->Time);
    SpeedupContractRequest(slot->Id, price.Count);
    return true;
}

// Pays with a ticket first and touches the house's charges only when no ticket is held. The ticket
// id is set only in the first case, so an empty id in the request means a house charge was used.
bool UserMapObjectProductionComponent::PayBoost(UserMapObjectSpeedUpHouse& house, std::optional<int>& ticketId) const
{
    auto houseEntity = std::dynamic_pointer_cast<EntitySpeedupHouse>(house.Entity);
    auto ticket = houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
    UserItems* items = ComponentPlayerItems();
    const int held = ticket != nullptr && items != nullptr ? items->GetCount(ticket->Id, false, TICKET_AREA) : 0;
    if (held > 0) {
        items->RemoveItems(*ticket, 1, TICKET_AREA);
        ticketId = ticket->Id;
        return true;
    }
    if (held == 0 && house.CurrentCount() == 0) {
        return false;
    }
    house.RemoveItem(1);
    return true;
}

bool UserMapObjectProductionComponent::SpeedupByBoost(UserMapObjectSlotComponent* slot)
{
    if (slot == nullptr) {
        const auto& active = GetAllActiveSlots();
        slot = active.empty() ? nullptr : active.front().get();
    }
    auto house = SpeedUpHouse();
    std::optional<int> ticketId;
    // Payment comes last in this condition, so short-circuiting keeps a ticket or charge from
    // being spent when there is no running slot or no house.
    if (slot == nullptr || !slot->IsRunning() || house == nullptr || !PayBoost(*house, ticketId)) {
        return false;
    }
    const std::int64_t now = GameTime::Now();
    const std::int64_t oldTime = slot->Time;
    const std::int64_t saved = slot->TimeLeft();
    // Moves the end back by the time left, but not below 0: an end of 1300 with 300 left becomes
    // 1000. The saved time was read beforehand because the queue needs the same amount.
    slot->Time = std::max<std::int64_t>(0, slot->Time - saved);
    if (IsQueueContracts()) {
        ProductionSlotList::PullForward(Slots, *slot, saved);
    }
    ReplaceAlarm(oldTime, slot->Time);
    SpeedupByBoostRequest(slot->Id, ticketId);
    engine::Log::Write(engine::LogLevel::Debug, "Boost now " + std::to_string(now));
    engine::Log::Write(engine::LogLevel::Debug, "Boost old end " + std::to_string(oldTime));
    engine::Log::Write(engine::LogLevel::Debug, "Boost saved " + std::to_string(saved));
    engine::Log::Write(engine::LogLevel::Debug, "Boost new end " + std::to_string(slot->Time));
    engine::Log::Write(engine::LogLevel::Debug, "Boost difference " + std::to_string(oldTime - slot->Time));
    return true;
}

bool UserMapObjectProductionComponent::BuySlot()
{
    const auto price = GetNextSlotPrice();
    if (!price || !HoldsInArea({*price})) {
        return false;
    }
    // The price was taken before the slot is added, since it depends on the list size. The slot is
    // added before the request, because an override may send the new size as the slot number.
    RemoveFromArea({*price});
    AppendSlots(1);
    BuySlotRequest();
    return true;
}

void UserMapObjectProductionComponent::CollectContractRequest(int slotId)
{
    Queue(std::make_shared<ContractCollectOperation>(AreaId(), ObjectId(), slotId));
}

void UserMapObjectProductionComponent::RunContractRequest(int contractId, int slotId)
{
    // Here the slot and contract come before the object id, unlike in the collect and speed-up
    // operations, so take care when copying a call.
    Queue(std::make_shared<ContractStartOperation>(AreaId(), slotId, contractId, ObjectId()));
}

void UserMapObjectProductionComponent::SpeedupContractRequest(int slotId, int price)
{
    Queue(std::make_shared<ContractSpeedupOperation>(AreaId(), ObjectId(), slotId, price, false));
}

void UserMapObjectProductionComponent::SpeedupByBoostRequest(int slotId, std::optional<int> ticketId)
{
    Queue(std::make_shared<ContractSpeedupByBoostOperation>(AreaId(), ObjectId(), slotId, false, ticketId));
}

void UserMapObjectProductionComponent::BuySlotRequest()
{
    const auto* owner = UserMapObject();
    // The count includes this object, so one is subtracted: three of the same entity on the map
    // give 2 others.
    const int others = owner != nullptr && owner->Entity != nullptr && UserMap() != nullptr
        ? UserMap()->GetMapObjectCount(*owner->Entity) - 1
        : 0;
    Queue(std::make_shared<MapObjectBuySlotOperation>(AreaId(), ObjectId(), others, std::nullopt));
}
