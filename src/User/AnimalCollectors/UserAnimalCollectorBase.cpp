/*
 * Keeps the last values the server sent for one animal house and works out from them what is
 * ready, what things cost and which commands may go out. Apply stores a received section, then
 * refreshes the player's farm objects and the shown house. CurrentValue derives the amount from
 * the stored slot values and the game clock, and the ready count and speed-up price build on it.
 * Collect and buy change local counts before the server answers, while a speed-up leaves the
 * stored values to the answer. The virtual methods supply the house, prices, operations and map
 * objects of each kind.
 */
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/GameChecks.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Server values are outside input: a float too large for an int must not reach the cast.
std::int32_t TruncToInt(double value)
{
    // A double holds both int limits exactly. As a float the upper one would round up to
    // 2147483648, and the clamped value could still overflow the cast.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // NaN compares false with both limits, so the clamp would let it through to the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // Rounds toward zero: -2.7 gives -2, and 3e9 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), lowest, highest));
}

int ShownMapId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : 0;
}

// Opens the bank when short.
bool CanPay(const ItemCount& price)
{
    // Without the checks object nothing counts as payable, so the command is refused.
    return Game::Checks != nullptr && Game::Checks->EnoughItems(&price, 1, 0, true, false);
}

QueryManager* Queries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

} // namespace

// --- Applying a section

void UserAnimalCollectorBase::Apply(const ServerAnimalCollector* record, const std::optional<int>& animalsCount)
{
    if (record == nullptr) {
        return;
    }
    // A section may be partial: a part it lacks leaves the stored value as it was.
    if (record->Slots) {
        Slots = *record->Slots;
    }
    if (animalsCount) {
        AnimalsCount = *animalsCount;
    }
    if (record->Slot) {
        ApplySlot(*record->Slot);
    }
    // Has to come before RefreshFarm, which reads the stored trees and not those of the section.
    if (record->Trees) {
        UpdateTrees(*record->Trees);
    }
    // Only the object refresh is skipped here. The numbers are already stored, so the model stays
    // current during a visit.
    if (ShowsOtherPlayersMap() || _userData->Maps == nullptr) {
        return;
    }
    if (UserMap* farm = _userData->Maps->Farm()) {
        RefreshFarm(*farm, *record);
    }
    UpdateMapObject();
}

// CurrentValue combines these three, so one that is absent keeps its earlier value and is used
// together with the new ones.
void UserAnimalCollectorBase::ApplySlot(const ServerAnimalCollector::AnimalCollectorSlot& slot)
{
    if (slot.Speed) {
        ProductSpeed = *slot.Speed;
    }
    if (slot.HiveValue) {
        ProductValue = *slot.HiveValue;
    }
    if (slot.Time) {
        ProductTime = *slot.Time;
    }
}

void UserAnimalCollectorBase::UpdateTrees(const std::vector<Tree>& trees)
{
    for (const Tree& tree : trees) {
        // Merges by area and object id: a known source is overwritten, the last of two duplicates
        // wins, and sources not mentioned keep their earlier state.
        _treesData[tree.AreaId][tree.Id] = tree;
    }
}

// No map, or a map with an empty owner, counts as the player's own.
bool UserAnimalCollectorBase::ShowsOtherPlayersMap() const
{
    const MapBase* map = Game::Map();
    const std::string owner = map != nullptr ? map->OwnerUid() : std::string();
    return !owner.empty() && owner != _userData->Uid();
}

void UserAnimalCollectorBase::RefreshFarm(UserMap& farm, const ServerAnimalCollector& record) const
{
    // Without stored trees for this area the sources are skipped, but the houses below still get
    // their slots.
    const auto area = _treesData.find(farm.Area().Id);
    for (const auto& [id, object] : farm.MapObjects()) {
        auto* source = dynamic_cast<UserMapObjectAnimalCollectorTarget*>(object.get());
        if (source != nullptr && area != _treesData.end() && IsKindSource(*source)) {
            const auto entry = area->second.find(source->Id);
            if (entry != area->second.end()) {
                source->AnimalsUpdate(entry->second);
            }
        }
    }
    for (const auto& [id, object] : farm.MapObjects()) {
        auto* house = dynamic_cast<UserMapObjectAnimalCollectorHouse*>(object.get());
        if (house != nullptr && IsKindHouse(*house)) {
            // Passed on as received: a section without slots reaches the house as an empty
            // optional, not as the stored Slots.
            house->UpdateSlots(record.Slots);
        }
    }
}

void UserAnimalCollectorBase::UpdateMapObject() const
{
    const MapBase* map = Game::Map();
    // A map still loading is skipped, not queued, so the redraw needs another call after loading.
    if (map != nullptr && map->FinishedLoadingPromise.IsResolved()) {
        UpdateHouseAnimals(*map);
    }
}

// --- Amounts

std::shared_ptr<Contract> UserAnimalCollectorBase::ProductionContract()
{
    // Only a contract that was found is cached. A call made before the catalogue is loaded returns
    // null and the next one searches again.
    if (_productionContract != nullptr || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return _productionContract;
    }
    auto house = std::dynamic_pointer_cast<EntityProduction>(Game::Static->Entities->Get(HouseModelId()));
    if (house != nullptr && !house->Contracts.empty()) {
        _productionContract = house->Contracts.front();
    }
    return _productionContract;
}

std::int64_t UserAnimalCollectorBase::TimeLeft() const
{
    return std::max<std::int64_t>(0, ProductTime - GameTime::Now());
}

std::int32_t UserAnimalCollectorBase::MaxValue()
{
    const std::shared_ptr<Contract> contract = ProductionContract();
    // 0 means the contract size is unknown, so callers test for it before dividing.
    return contract != nullptr && !contract->InItems.empty() ? contract->InItems.front().Count : 0;
}

// Counts back from the promised amount. With ProductValue 50, ProductSpeed 30 and 100 seconds
// left, floor(100 / 30) = 3 units are still to come, so the house holds 47.
std::int32_t UserAnimalCollectorBase::CurrentValue() const
{
    const std::int64_t timeLeft = TimeLeft();
    // No rate means nothing is still to come: the house already holds what it was promised.
    if (timeLeft == 0 || !(ProductSpeed > 0)) {
        // The negated comparison also catches a NaN rate, which a test for <= 0 would let through
        // to the division.
        return TruncToInt(ProductValue);
    }
    // Rounding down counts the unit in progress as present: with 29 of 30 seconds left nothing is
    // still to come.
    const float stillToCome = std::floor(static_cast<float>(timeLeft) / ProductSpeed);
    // A tiny rate makes the quotient huge or infinite; TruncToInt bounds it before the
    // subtraction.
    const float value = std::floor(ProductValue - static_cast<float>(TruncToInt(stillToCome)));
    return std::max(0, TruncToInt(value));
}

std::int32_t UserAnimalCollectorBase::GetReadyContractsCount()
{
    const std::int32_t max = MaxValue();
    const std::int32_t contracts = max > 0 ? CurrentValue() / max : 0;
    // With 47 units and 20 per contract two are finished, and one pending collect leaves one. A
    // section that lowers the amount while a collect is still pending could push the difference
    // below zero, hence the floor.
    return std::max(0, contracts - _contractCountCollectedBeforeServerUpdate);
}

std::optional<ItemCount> UserAnimalCollectorBase::ContractsResult(std::int32_t contracts)
{
    const std::shared_ptr<Contract> contract = ProductionContract();
    std::optional<ItemCount> result = contract != nullptr ? contract->Result() : std::nullopt;
    if (result) {
        // Scales the local copy, so the contract's own result keeps its count for one contract.
        result->Count *= contracts;
    }
    return result;
}

bool UserAnimalCollectorBase::CanCollect()
{
    const std::int32_t ready = GetReadyContractsCount();
    if (ready < 1) {
        return false;
    }
    // Stricter than AnimalCollect, which needs room for one contract only: with three ready and
    // room for one, this is false though a collect would still be sent.
    const std::optional<ItemCount> result = ContractsResult(ready);
    const UserItems* items = _userData->Items.get();
    return !result || items == nullptr || items->IsEnoughPlaceInSiloAndShedAndFishStorage(*result);
}

// Opens the full storage's window when one contract's yield has no room.
bool UserAnimalCollectorBase::HasRoomForOneContract()
{
    const std::optional<ItemCount> result = ContractsResult(1);
    return !result || Game::Checks == nullptr || Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(*result);
}

// --- Commands

bool UserAnimalCollectorBase::AnimalCollect(int areaId)
{
    const std::int32_t ready = GetReadyContractsCount();
    LogCollect("contracts before collect", ready);
    QueryManager* queries = Queries();
    // The room check goes last because it can open a window, which should appear only when a
    // collect could otherwise be sent.
    if (ready < 1 || queries == nullptr || !HasRoomForOneContract()) {
        return false;
    }
    // Raised before sending, so with two contracts ready two quick calls go through and a third is
    // refused until an answer comes. ProductValue stays as it is until Apply stores a new one.
    ++_contractCountCollectedBeforeServerUpdate;
    LogCollect("contracts before server update", _contractCountCollectedBeforeServerUpdate);
    // The answer may arrive after the model is gone, so the callback must not keep a raw pointer.
    // This works only while a shared_ptr owns the model; otherwise the count would never be
    // lowered.
    std::weak_ptr<UserAnimalCollectorBase> self = weak_from_this();
    // A dropped command is lowered too, or its contract would stay hidden for the life of the model.
    const auto answered = [self] {
        if (auto collector = self.lock()) {
            --collector->_contractCountCollectedBeforeServerUpdate;
        }
    };
    queries->MultiRequest(MakeCollect(areaId)).Done(answered, [answered](const std::exception_ptr&) { answered(); });
    return true;
}

void UserAnimalCollectorBase::LogCollect(std::string_view what, int count) const
{
    const std::string_view name = CollectLogName();
    if (!name.empty()) {
        engine::Log::Write(
            engine::LogLevel::Debug, std::string(name) + " " + std::string(what) + " " + std::to_string(count));
    }
}

int UserAnimalCollectorBase::HouseStars() const
{
    UserEntitiesStars* stars = _userData->EntitiesStars.get();
    if (stars == nullptr || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return 0;
    }
    // The star record is looked up by the house entity, so the catalogue is needed too; whatever
    // is missing counts as 0 stars.
    const std::shared_ptr<Entity> house = Game::Static->Entities->Get(HouseModelId());
    const UserEntityStars* record = house != nullptr ? stars->GetByEntity(house.get()) : nullptr;
    return record != nullptr ? record->Stars : 0;
}

std::optional<ItemCount> UserAnimalCollectorBase::GetNextAnimalPrice()
{
    // PriceOf takes the ordinal of the animal to buy: with three owned it is asked for the fourth.
    return PriceOf(AnimalsCount + 1, HouseStars());
}

bool UserAnimalCollectorBase::AnimalBuy(const std::function<void()>& onCallback)
{
    UserAnimalCollectorBase* current = Game::User != nullptr ? SameKindOf(*Game::User) : nullptr;
    const std::optional<ItemCount> price = current != nullptr ? current->GetNextAnimalPrice() : std::nullopt;
    QueryManager* queries = Queries();
    // CanPay is tested last since it may open the bank. A refusal returns without running the
    // callback, unlike AnimalSpeedup.
    if (!price || queries == nullptr || !CanPay(*price)) {
        return false;
    }
    // Game::User is not null here, because a price exists only if its collector was found.
    if (Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems({*price}, Areas::FARM);
    }
    // A batch dropped by a reload goes with it; the reload brings the server's counts.
    queries->MultiRequest(MakeBuy(ShownMapId())).Catch([](const std::exception_ptr&) {});
    // Raised without waiting for the answer, so the next price asked of this model is already that
    // of the following animal.
    ++AnimalsCount;
    if (onCallback) {
        onCallback();
    }
    return true;
}

std::int32_t UserAnimalCollectorBase::GetMoney2ForSpeedUp()
{
    const std::shared_ptr<Contract> contract = ProductionContract();
    const std::int32_t price = contract != nullptr && contract->SpeedUpPrice ? contract->SpeedUpPrice->Count : 0;
    const std::int32_t max = MaxValue();
    // Without a contract size there is no share to price: the whole contract is charged.
    if (max <= 0) {
        return price;
    }
    // With 47 units, 20 per contract and a price of 10, the open contract holds 7 and lacks 13, so
    // 0.65 * 10 rounds up to 7. At exactly 40 units the next contract has not begun and costs the
    // full 10.
    const float leftShare = static_cast<float>(max - CurrentValue() % max) / static_cast<float>(max);
    return TruncToInt(std::ceil(leftShare * static_cast<float>(price)));
}

ItemCount UserAnimalCollectorBase::GetMoney2ForSpeedUpItemCount()
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    return ItemCount(items != nullptr ? items->Money2() : nullptr, GetMoney2ForSpeedUp());
}

bool UserAnimalCollectorBase::AnimalSpeedup(const std::function<void()>& onCallback)
{
    // Computed once, because the price falls as the clock runs: the amount checked must be the
    // amount sent.
    const ItemCount need = GetMoney2ForSpeedUpItemCount();
    QueryManager* queries = Queries();
    const bool paid = queries != nullptr && CanPay(need);
    if (paid) {
        queries->RequestPromise(MakeSpeedUp(ShownMapId(), need.Count), true)
            .Done(
                [](const std::shared_ptr<BaseApiResponse>& answer) {
                    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                        Game::ServerDataUpdater->Update(*answer);
                    }
                },
                // Dropped by a reload, which brings the server's state anyway.
                [](const std::exception_ptr&) {});
        PlaySoundPurchase();
    }
    // Does not wait for the answer, so the callback may still see the values from before the
    // speed-up.
    if (onCallback) {
        onCallback();
    }
    return paid;
}

void UserAnimalCollectorBase::PlaySoundPurchase() const
{
    if (Game::Sound) {
        Game::Sound->PlaySoundPurchase();
    }
}
