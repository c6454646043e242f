/*
 * Tracks when the contract in each slot ends and turns player actions into a local change followed
 * by a server command. SlotTimes is the shared state: a negative time means free, a time still
 * ahead means running, and a time reached means done and waiting to be collected. Starting,
 * collecting and speeding up each change that time, keep the map alarm in step with it and raise
 * OnUpdate. Server records are merged into the same maps by Update, and the contract definitions
 * come separately through Init.
 */
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Story/StoryEnergyEndContract.h"
#include "Network/Queries/Operations/Api/Story/StoryEnergySpeedupContract.h"
#include "Network/Queries/Operations/Api/Story/StoryEnergyStartContract.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/Story/ServerEnergySlotProgress.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Area.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Notifications/UserMapAlarms.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The farm's area, where crystals are held.
constexpr int ENERGY_CONTRACTS_MONEY_AREA = 1;

// Without a network or request manager the command is dropped silently, while the caller's local
// change stays.
void QueueEnergyContractCommand(std::shared_ptr<IOperation> operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // A dropped batch is the request manager's to report; the slot already changed.
        Game::Network->QueryManager->MultiRequestNotFarmEditor(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

UserMapAlarms* EnergyContractAlarms()
{
    return Game::User != nullptr ? Game::User->UserMapAlarms.get() : nullptr;
}

// The lower bound keeps free slots out, since now is also past -1. At now 500, a slot ending at
// 500 is done, one at 501 is still running and one at -1 is free.
bool IsEnergySlotDone(std::int64_t time, std::int64_t now) { return time >= 0 && now >= time; }

} // namespace

// With no user or expedition the count is 0, so no slot numbered from 1 passes the check in
// IsAnyContractCanStart.
int UserMapEnergyContractsComponent::OpenedSlotsCount() const
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->Expedition != nullptr ? user->Expedition->SlotsCount : 0;
}

int UserMapEnergyContractsComponent::AreaId() const { return UserMap() != nullptr ? UserMap()->Area().Id : 0; }

// The pointer leads into EnergyContracts, so it must not be kept across an Init, which replaces
// that map.
const EnergyContract* UserMapEnergyContractsComponent::ContractOf(std::int32_t slotId) const
{
    const auto found = EnergyContracts.find(slotId);
    return found != EnergyContracts.end() ? &found->second : nullptr;
}

void UserMapEnergyContractsComponent::Init(engine::json::OrderedMap<std::int32_t, EnergyContract> energyContracts)
{
    EnergyContracts = std::move(energyContracts);
}

void UserMapEnergyContractsComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->EnergyServerData) {
        return;
    }
    bool changed = false;
    for (const auto& [slotId, data] : *serverData->EnergyServerData) {
        const auto progress = engine::json::FromJson<ServerEnergySlotProgress>(data);
        // −1 is the absent value, so the server cannot free a slot this way.
        if (progress.EndTime != FREE_SLOT) {
            SlotTimes[slotId] = progress.EndTime;
            changed = true;
        }
        // An absent advert leaves the slot's earlier one in place. End time and advert are merged
        // independently, so a record may carry just one of them.
        if (progress.AdvertId != -1) {
            Adverts[slotId] = progress.AdvertId;
            changed = true;
        }
    }
    // Listeners are told once, after the whole record is merged, and not at all when it held no
    // usable value.
    if (changed) {
        OnUpdate.Invoke();
    }
}

std::int64_t UserMapEnergyContractsComponent::GetSlotTime(std::int32_t slotId) const
{
    const auto found = SlotTimes.find(slotId);
    return found != SlotTimes.end() ? found->second : FREE_SLOT;
}

// Counts finished contracts that nobody has collected yet as well as running ones, because both
// keep a non-negative time.
bool UserMapEnergyContractsComponent::IsAnyContractStarted() const
{
    return std::any_of(SlotTimes.begin(), SlotTimes.end(), [](const auto& slot) { return slot.second >= 0; });
}

bool UserMapEnergyContractsComponent::IsAnyContractDone() const
{
    const std::int64_t now = GameTime::Now();
    return std::any_of(
        SlotTimes.begin(), SlotTimes.end(), [now](const auto& slot) { return IsEnergySlotDone(slot.second, now); });
}

bool UserMapEnergyContractsComponent::IsAnyContractCanStart() const
{
    if (EnergyContracts.empty() || Game::Checks == nullptr) {
        return false;
    }
    const int opened = OpenedSlotsCount();
    const int areaId = AreaId();
    return std::any_of(EnergyContracts.begin(), EnergyContracts.end(), [&](const auto& entry) {
        const auto& [slotId, contract] = entry;
        // Slot ids are compared with the number of opened slots: with 2 opened, slots 1 and 2 pass
        // and slot 3 does not. A slot that was never recorded reads as FREE_SLOT and so counts as
        // free. A contract without items is checked against an empty list.
        return slotId <= opened && GetSlotTime(slotId) < 0
            && Game::Checks->EnoughItems(contract.items.value_or(std::vector<ItemCount>{}), 1, areaId, false);
    });
}

std::int64_t UserMapEnergyContractsComponent::MaxDoneTimeLeft() const
{
    const std::int64_t now = GameTime::Now();
    std::int64_t longest = 0;
    for (const auto& [slotId, time] : SlotTimes) {
        // Starting from 0 discards finished and free slots, whose difference is not positive. At
        // now 1000, the times 1300, 900 and -1 give 300, -100 and -1001, so the result is 300.
        longest = std::max(longest, time - now);
    }
    return longest;
}

std::vector<EnergyContract> UserMapEnergyContractsComponent::AllDoneContracts() const
{
    const std::int64_t now = GameTime::Now();
    std::vector<EnergyContract> done;
    for (const auto& [slotId, time] : SlotTimes) {
        const EnergyContract* contract = ContractOf(slotId);
        // A done slot with no contract definition is left out, so this list can be empty while
        // IsAnyContractDone is true. The contracts are copied and stay valid after the slots are
        // freed.
        if (contract != nullptr && IsEnergySlotDone(time, now)) {
            done.push_back(*contract);
        }
    }
    return done;
}

bool UserMapEnergyContractsComponent::CheckAd(std::int32_t slotId) const
{
    const auto advert = Adverts.find(slotId);
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    return advert != Adverts.end() && adverts != nullptr && adverts->IsRewardAvailable(advert->second, true);
}

void UserMapEnergyContractsComponent::StartContract(std::int32_t slotId, std::int64_t endTime)
{
    SlotTimes[slotId] = endTime;
    // The alarm is registered under the area and end time, the same pair FreeSlot and
    // SpeedUpContract later use to find it.
    if (UserMapAlarms* alarms = EnergyContractAlarms()) {
        alarms->AddAlarm(AreaId(), endTime);
    }
    QueueEnergyContractCommand(std::make_shared<StoryEnergyStartContract>(AreaId(), slotId, false));
    OnUpdate.Invoke();
}

bool UserMapEnergyContractsComponent::FreeSlot(std::int32_t slotId)
{
    const auto found = SlotTimes.find(slotId);
    if (found == SlotTimes.end()) {
        return false;
    }
    // The alarm goes first because it is identified by the end time, which the next step
    // overwrites. The entry is then marked free rather than erased, so the slot keeps its place in
    // the order.
    if (UserMapAlarms* alarms = EnergyContractAlarms()) {
        alarms->RemoveAlarm(AreaId(), found->second);
    }
    found->second = FREE_SLOT;
    return true;
}

void UserMapEnergyContractsComponent::EndContract(std::int32_t slotId)
{
    if (!FreeSlot(slotId)) {
        return;
    }
    // The null argument stands for a collection without an advert. The slot is already free when
    // both events are raised, so listeners read the new state.
    QueueEnergyContractCommand(std::make_shared<StoryEnergyEndContract>(AreaId(), slotId, nullptr));
    OnUpdate.Invoke();
    OnEndContract.Invoke();
}

// Unlike the overload without an advert, this one reports its outcome to the caller, so a missing
// request manager or an unrecorded slot rejects the promise before anything changes.
engine::Promise<void> UserMapEnergyContractsComponent::EndContract(std::int32_t slotId, const AdOptions& adOptions)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[EnergyContracts] There is no request manager to send the command")));
    }
    if (!SlotTimes.contains(slotId)) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[EnergyContracts] The slot runs no contract")));
    }
    // Sent before the slot changes: a command that cannot be sent throws and leaves the slot as it was.
    auto answered = Game::Network->QueryManager->RequestPromise(
        std::make_shared<StoryEnergyEndContract>(AreaId(), slotId, &adOptions), true);
    FreeSlot(slotId);
    OnUpdate.Invoke();
    OnEndContract.Invoke();
    // The slot is freed and the events are raised without waiting for the server; only the
    // returned promise waits, until the answer has been applied.
    return answered.Then([](const std::shared_ptr<BaseApiResponse>& answer) {
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
    });
}

void UserMapEnergyContractsComponent::SpeedUpContract(
    std::int32_t slotId, std::int32_t adPointId, const std::optional<AdOptions>& adOptions)
{
    const auto found = SlotTimes.find(slotId);
    if (found == SlotTimes.end()) {
        return;
    }
    // The old end time must be read before the entry is overwritten, because ReplaceAlarm needs it
    // to name the alarm being moved.
    const std::int64_t oldTime = found->second;
    const std::int64_t now = GameTime::Now();
    // Setting the end to now makes the contract done at once, but it still has to be collected
    // through EndContract.
    found->second = now;
    if (UserMapAlarms* alarms = EnergyContractAlarms()) {
        alarms->ReplaceAlarm(AreaId(), oldTime, now);
    }
    QueueEnergyContractCommand(std::make_shared<StoryEnergySpeedupContract>(
        AreaId(), slotId, adPointId, adOptions ? adOptions->AdvertParams : std::nullopt));
    OnUpdate.Invoke();
}

bool UserMapEnergyContractsComponent::TrySpeedUpContract(std::int32_t slotId)
{
    const EnergyContract* contract = ContractOf(slotId);
    // Everything is checked before the payment, so crystals are not taken for a slot that
    // SpeedUpContract would ignore for want of an entry.
    if (!SlotTimes.contains(slotId) || contract == nullptr || Game::Checks == nullptr || Game::User == nullptr
        || Game::User->Items == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return false;
    }
    const std::shared_ptr<Item> crystals = Game::Static->Items->Money2();
    if (crystals == nullptr || !Game::Checks->EnoughMoney2(contract->Speedup)) {
        return false;
    }
    Game::User->Items->RemoveItems(*crystals, contract->Speedup, ENERGY_CONTRACTS_MONEY_AREA);
    // A paid speed-up carries advert point 0 and no advert options.
    SpeedUpContract(slotId, 0, std::nullopt);
    return true;
}

bool UserMapEnergyContractsComponent::TrySpeedUpContractByAd(std::int32_t slotId)
{
    const EnergyContract* contract = ContractOf(slotId);
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (!SlotTimes.contains(slotId) || contract == nullptr || !contract->SpeedupAdvertId || adverts == nullptr
        || !adverts->IsRewardAvailable(*contract->SpeedupAdvertId, false)) {
        return false;
    }
    const int adPointId = *contract->SpeedupAdvertId;
    // The view finishes later, so the callback takes the ids by value instead of the contract
    // pointer, which an Init could invalidate. It also uses this, hence the wrap by _alive. The
    // true returned below means the advert was requested, not that the contract has been sped up.
    adverts->ShowAdPromise(adPointId)
        .Then(_alive.Wrap([this, slotId, adPointId](const AdOptions& adOptions) {
            SpeedUpContract(slotId, adPointId, adOptions);
        }))
        .Catch([](const std::exception_ptr&) {});
    return true;
}

// Shows the advert the server put on the slot, not the contract's own speed-up advert. Slot times
// stay untouched; the caller receives the options and can pass them on to EndContract.
engine::Promise<AdOptions> UserMapEnergyContractsComponent::ShowAd(std::int32_t slotId)
{
    const auto advert = Adverts.find(slotId);
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (advert == Adverts.end() || adverts == nullptr) {
        return engine::Promise<AdOptions>::Rejected(
            std::make_exception_ptr(std::logic_error("[EnergyContracts] The slot offers no advert")));
    }
    return adverts->ShowAdPromise(advert->second);
}
