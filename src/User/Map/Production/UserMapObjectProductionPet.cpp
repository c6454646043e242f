/*
 * Runs, collects and speeds up contracts whose input is a treat item, and works out how many runs
 * the player could pay for. The constructor takes the treat and its amount from the first input of
 * the entity's first contract and keeps the shop offers for that item; the energy queries build on
 * those two values. Each action checks first, then changes the slot and the player's items
 * locally, and queues the matching server operation last. A refused action returns false with
 * nothing changed or queued.
 */
#include "User/Map/Production/UserMapObjectProductionPet.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Contracts/ContractCollectOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractSpeedupOperation.h"
#include "Network/Queries/Operations/Api/Contracts/ContractStartOperation.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/SkinItem.h"
#include "Static/Shop/ShopItemItem.h"
#include "User/GameChecks.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserMapRequests.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// The pet's stock lives in the player's farm stock.
constexpr int PET_AREA = 1;

// The pointer is borrowed from the player's data and can be null, which the energy queries answer
// with 0.
UserItems* PetOwnerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

} // namespace

UserMapObjectProductionPet::UserMapObjectProductionPet(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap)
    : UserMapObjectProduction(id, std::move(entity), userMap)
{
    auto production = ProductionEntity();
    // Without a contract that has an input, both fields keep their defaults: no offers and a need
    // of 0. The queries below then treat every start as payable.
    if (production == nullptr || production->Contracts.empty() || production->Contracts.front()->InItems.empty()) {
        return;
    }
    const ItemCount& treat = production->Contracts.front()->InItems.front();
    NeedProductionPetEnergy = treat.Count;
    auto item = treat.GetItem();
    if (item != nullptr && Game::User != nullptr && Game::User->Shop != nullptr) {
        Cookies = Game::User->Shop->GetAllByItem(*item);
    }
}

std::int32_t UserMapObjectProductionPet::CurrentHasEnergy() const
{
    UserItems* items = PetOwnerItems();
    if (Cookies.empty() || items == nullptr) {
        return 0;
    }
    return items->GetCount(Cookies.front()->ItemId(), false, PET_AREA);
}

std::int32_t UserMapObjectProductionPet::CurrentCanGetEnergy() const
{
    UserItems* items = PetOwnerItems();
    if (items == nullptr) {
        return 0;
    }
    std::int32_t energy = 0;
    for (const auto& offer : Cookies) {
        const auto price = offer->Price();
        // An offer without a price is passed over and adds nothing to the sum.
        if (price) {
            energy += items->GetCountFromAreaAndMain(price->ItemId, false, AreaId()) * offer->Count;
        }
    }
    return energy;
}

bool UserMapObjectProductionPet::HasEnergyToStartSlot() const
{
    // Treats still to be bought count as well, so true is no promise that RunContract accepts: it
    // makes its own check of the contract's inputs.
    return CurrentCanGetEnergy() + CurrentHasEnergy() >= NeedProductionPetEnergy;
}

std::int32_t UserMapObjectProductionPet::CanProduseEnergyCount() const
{
    // An EndUseTime of 0 or less skips this test, so only an object with a set end can be out of
    // use.
    if (EndUseTime > 0 && GetEndUseTimeLeft() < 1) {
        return 0;
    }
    const int free = GetFreeSlotsCount();
    if (free == 0) {
        return 0;
    }
    // The division drops a part run: a need of 10 with 34 at hand pays for 3 runs, and 2 free
    // slots cut that to 2. A need of 0 must not reach the division, so then each free slot counts.
    const int startable = NeedProductionPetEnergy > 0
        ? std::min(free, (CurrentHasEnergy() + CurrentCanGetEnergy()) / NeedProductionPetEnergy)
        : free;
    auto production = ProductionEntity();
    const auto start = production != nullptr && !production->Contracts.empty()
        ? production->Contracts.front()->StartResult()
        : std::nullopt;
    const int energy = start ? start->Count : 0;
    // The bonus is rounded for one run and multiplied afterwards: 5 energy with a 30 % skin gives
    // 5 + 2, so 3 runs give 21.
    return startable * (energy + SkinBonus(energy));
}

std::int32_t UserMapObjectProductionPet::SkinBonus(std::int32_t startEnergy) const
{
    auto* skin = GetUserMapComponent<UserSkinObjectComponent>();
    auto last = skin != nullptr ? skin->LastSkin() : nullptr;
    auto item = last != nullptr ? last->Item() : nullptr;
    // The skin is used unchecked in the last test only because a null skin leaves item null, which
    // ends the chain first.
    if (item == nullptr || item->GetBuffsByType(SkinBuff::TYPE_SCORE).empty() || !skin->IsAvailable()) {
        return 0;
    }
    // Scaled in double, then kept as a single: 30 % of 5 is 1.5, not the 1.4999999 of float steps.
    const auto bonus = static_cast<float>(static_cast<double>(skin->GetAllPercent()) * 0.01 * startEnergy);
    // In the default rounding mode a tie goes to the even number: 1.5 becomes 2, and 2.5 becomes 2
    // as well.
    return static_cast<std::int32_t>(std::nearbyint(bonus));
}

bool UserMapObjectProductionPet::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    if (slot == nullptr || contract == nullptr || !slot->IsFree() || Game::Checks == nullptr
        || !Game::Checks->EnoughItems(contract->InItems, 1, AreaId(), true, false)) {
        return false;
    }
    // The slot gets its own copy of the pointer, since contract is read again below for its inputs
    // and its id.
    slot->RunContract(contract, true);
    if (UserItems* items = PetOwnerItems()) {
        items->RemoveItems(contract->InItems, AreaId());
    }
    // Here the slot's id comes second and the pet's id last, while the collect and speed-up
    // operations take the pet's id before the slot's. Mind the order when editing, as all of them
    // are plain numbers.
    UserMapRequests::Queue(std::make_shared<ContractStartOperation>(AreaId(), slot->Id, contract->Id, Id));
    return true;
}

bool UserMapObjectProductionPet::CanCollectContract(const UserMapObjectSlot* slot) const
{
    return slot != nullptr && slot->IsReady();
}

bool UserMapObjectProductionPet::CollectContract(UserMapObjectSlot* slot)
{
    if (!CanCollectContract(slot)) {
        return false;
    }
    // Read before the slot is emptied and perhaps moved in a queue, so the operation names the
    // slot that was collected.
    const int slotId = slot->Id;
    slot->CollectContract();
    UserMapRequests::Queue(std::make_shared<ContractCollectOperation>(AreaId(), Id, slotId));
    return true;
}

// The ticket argument is ignored, and GetMoney2ForSpeedUp is not asked: its scaling by time left
// and its free price in the main tutorial do not apply here.
bool UserMapObjectProductionPet::SpeedupContract(UserMapObjectSlot* slot, const std::optional<ItemCount>&)
{
    // IsRunning implies a contract, so the price may be read without a null check only after that
    // test.
    if (slot == nullptr || !slot->IsRunning() || !slot->Contract.Value()->SpeedUpPrice) {
        return false;
    }
    const ItemCount price = *slot->Contract.Value()->SpeedUpPrice;
    auto item = price.GetItem();
    if (item == nullptr || Game::Checks == nullptr || !Game::Checks->EnoughItems(&price, 1, 0, true)) {
        return false;
    }
    // Only the end time moves; the output still has to be fetched through CollectContract.
    slot->SpeedupContract();
    PetOwnerItems()->RemoveItems(*item, price.Count, PET_AREA);
    engine::Log::Write(engine::LogLevel::Info,
        "Pet " + std::to_string(Id) + " slot " + std::to_string(slot->Id) + " sped up for " + std::to_string(price.Count)
            + " " + item->ModelId);
    // Paid in premium currency, never with a ticket.
    UserMapRequests::Queue(std::make_shared<ContractSpeedupOperation>(AreaId(), Id, slot->Id, price.Count, false));
    return true;
}
