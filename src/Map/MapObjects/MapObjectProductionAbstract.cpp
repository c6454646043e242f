/*
 * Bridges production objects on the map to their user model: most calls look the model up through
 * ProductionModel and forward to it, giving false, null or an empty list when there is none.
 * Collecting is a longer path: the drop is worked out or returned by the model, raised by the skin
 * bonus, then handed to DropController for the flight. The lower part tracks an animal-food offer
 * for the speed-up house item; the offer pointer belongs to the caller and is passed by reference,
 * so no offer state is stored here.
 */
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/SkinItem.h"
#include "Static/Skins/SkinBuff.h"
#include "UI/DropController.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserSkin.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <algorithm>

UserMapObjectProduction* MapObjectProductionAbstract::ProductionModel() const
{
    // The cast gives null both for a missing model and for a model of another kind, so callers
    // need a single null check to cover the two cases.
    return dynamic_cast<UserMapObjectProduction*>(UserMapObject.get());
}

engine::GameObject* MapObjectProductionAbstract::OnReloadContent() { return InstantiateMapObjectLoader(); }

bool MapObjectProductionAbstract::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = ProductionModel();
    // The input items are copied before the contract is moved into the model, because the local
    // pointer may be empty afterwards. A null contract gives an empty list and still reaches the
    // model, which decides the result.
    const std::vector<ItemCount> spent = contract != nullptr ? contract->InItems : std::vector<ItemCount>{};
    const bool ran = model != nullptr && model->RunContract(std::move(contract), slot);
    // The decrease is shown only for a contract that really ran; a refused one must not look as if
    // items had been spent.
    if (DropController* drops = DropController::Instance(); ran && drops != nullptr) {
        drops->ShowDecrease(*this, spent);
    }
    UpdateState();
    return ran;
}

bool MapObjectProductionAbstract::SpeedUpContract(UserMapObjectSlot* slot, const std::optional<ItemCount>& ticketItem)
{
    UserMapObjectProduction* model = ProductionModel();
    return model != nullptr && model->SpeedupContract(slot, ticketItem);
}

bool MapObjectProductionAbstract::RemoveContract(UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = ProductionModel();
    return model != nullptr && model->RemoveContract(slot);
}

std::shared_ptr<const ::Contract> MapObjectProductionAbstract::ContractToCollect(const UserMapObjectSlot* slot) const
{
    // A given slot answers with its own contract, possibly null, and never falls back to another
    // slot. Whether that contract is finished is not tested here; the collecting call leaves that
    // to the model.
    if (slot != nullptr) {
        return slot->Contract.Value();
    }
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr ? model->GetFirstCompletedContract() : nullptr;
}

std::optional<std::vector<ItemCount>> MapObjectProductionAbstract::CollectContractAndGetDrop(UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = ProductionModel();
    const std::shared_ptr<const ::Contract> contract = ContractToCollect(slot);
    if (model == nullptr || contract == nullptr) {
        return std::nullopt;
    }
    // The drop is computed before the model collects. The shared pointer above keeps the contract
    // alive even if collecting empties the slot. If the model then refuses, the computed drop is
    // discarded and the caller gets nullopt rather than an empty list.
    std::vector<ItemCount> drop = contract->GetFullDrop(true);
    AddSkinBonusToDrop(drop);
    if (!model->CollectContract(slot)) {
        return std::nullopt;
    }
    return drop;
}

bool MapObjectProductionAbstract::CollectContract(UserMapObjectSlot* slot)
{
    // An empty but present drop still counts as success here, since only nullopt means that
    // nothing was collected. The overload for several slots differs: it treats an empty drop as
    // failure.
    const std::optional<std::vector<ItemCount>> drop = CollectContractAndGetDrop(slot);
    if (!drop.has_value()) {
        return false;
    }
    FlyToHud(*drop);
    return true;
}

bool MapObjectProductionAbstract::CollectContract(const SlotList& slots)
{
    UserMapObjectProduction* model = ProductionModel();
    // Here the model collects first and returns the combined drop, so the bonus is applied to what
    // it actually gave. A null model leaves the list empty and ends in the same false.
    std::vector<ItemCount> drop = model != nullptr ? model->CollectContract(slots) : std::vector<ItemCount>{};
    if (drop.empty()) {
        return false;
    }
    AddSkinBonusToDrop(drop);
    FlyToHud(drop);
    return true;
}

void MapObjectProductionAbstract::FlyToHud(const std::vector<ItemCount>& drop) const
{
    // Without a DropController only the animation is lost; by this point the model has already
    // collected.
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(drop, *this, true, true, false);
    }
}

void MapObjectProductionAbstract::AddSkinBonusToDrop(std::vector<ItemCount>& drop) const
{
    auto* skins = UserMapObject != nullptr ? UserMapObject->GetUserMapComponent<UserSkinObjectComponent>() : nullptr;
    const std::shared_ptr<UserSkin> skin = skins != nullptr ? skins->LastSkin() : nullptr;
    const std::shared_ptr<SkinItem> item = skin != nullptr ? skin->Item() : nullptr;
    // The score buff only decides whether a bonus applies at all; the new amounts come from
    // GetAllValue on the skin component. Reaching the loop also proves that skins is not null,
    // because the item was obtained through it.
    if (item == nullptr || item->GetBuffsByType(SkinBuff::TYPE_SCORE).empty()) {
        return;
    }
    for (ItemCount& count : drop) {
        // Each entry is converted on its own: counts of 10 and 3 go through GetAllValue as 10 and
        // then 3, not as 13. Calling this twice on one drop would apply the bonus twice.
        count.Count = skins->GetAllValue(count.Count);
    }
}

bool MapObjectProductionAbstract::BuySlot()
{
    UserMapObjectProduction* model = ProductionModel();
    // The model reports the bought slot through this argument; callers of this method learn only
    // whether the purchase succeeded.
    std::shared_ptr<UserMapObjectSlot> bought;
    return model != nullptr && model->BuySlot(bought);
}

std::shared_ptr<const ::Contract> MapObjectProductionAbstract::GetFirstCompletedContract() const
{
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr ? model->GetFirstCompletedContract() : nullptr;
}

MapObjectProductionAbstract::SlotList MapObjectProductionAbstract::GetFreeSlots() const
{
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr ? model->GetFreeSlots() : SlotList{};
}

UserMapObjectSlot* MapObjectProductionAbstract::GetActiveOrCompletedSlot() const
{
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr ? model->GetCurrentActiveOrCompletedSlot() : nullptr;
}

bool MapObjectProductionAbstract::HasContract(const ::Contract* contract) const
{
    const UserMapObjectProduction* model = ProductionModel();
    const std::shared_ptr<EntityProduction> entity = model != nullptr ? model->ProductionEntity() : nullptr;
    if (contract == nullptr || entity == nullptr) {
        return false;
    }
    // Contracts are matched by address, so a separate copy with equal contents is not found. Pass
    // the instance that the entity's list holds.
    return std::any_of(entity->Contracts.begin(), entity->Contracts.end(),
        [contract](const std::shared_ptr<Contract>& listed) { return listed.get() == contract; });
}

std::shared_ptr<UserOfferBuyAnimalFood> MapObjectProductionAbstract::OfferSelling(const Item& item)
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // The order of the player's offers decides between several that sell the item: the first match
    // wins, and its availability is not checked here.
    for (const auto& offer : Game::User->Offers->GetAllByType<UserOfferBuyAnimalFood>()) {
        if (offer->HasItem(item)) {
            return offer;
        }
    }
    return nullptr;
}

bool MapObjectProductionAbstract::IsStillAvailable(const std::shared_ptr<UserOfferBuyAnimalFood>& offer)
{
    return offer != nullptr && offer->IsAvailable();
}

std::shared_ptr<UserOfferBuyAnimalFood> MapObjectProductionAbstract::HeldOffer(const UserOfferBuyAnimalFood* offer)
{
    if (offer == nullptr || Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    // By address, without a cast per offer: every farm object asks on every update.
    for (const std::shared_ptr<UserOffer>& held : Game::User->Offers->All) {
        if (held.get() == offer) {
            // The static cast needs no runtime check, because the matching address came in as a
            // UserOfferBuyAnimalFood pointer. Returning the held pointer gives the caller shared
            // ownership, which the raw argument could not.
            return std::static_pointer_cast<UserOfferBuyAnimalFood>(held);
        }
    }
    return nullptr;
}

std::shared_ptr<Item> MapObjectProductionAbstract::SpeedUpHouseItem() const
{
    UserMapObjectProduction* model = ProductionModel();
    const std::shared_ptr<EntitySpeedupHouse> house = model != nullptr ? model->SpeedUpHouseEntity() : nullptr;
    return house != nullptr ? house->SpeedupItem() : nullptr;
}

void MapObjectProductionAbstract::CheckSpeedUpOffer(std::shared_ptr<UserOfferBuyAnimalFood>& offer, bool ownMap) const
{
    // The cheap tests come first, so the house item and the offers are looked up only when a
    // replacement is needed. If no offer sells the item, the caller's pointer becomes null; if
    // there is no item, it stays as it was.
    if (IsStillAvailable(offer) || Game::User == nullptr || !ownMap) {
        return;
    }
    if (const std::shared_ptr<Item> item = SpeedUpHouseItem()) {
        offer = OfferSelling(*item);
    }
}

void MapObjectProductionAbstract::TakeUpdatedSpeedUpOffer(
    std::shared_ptr<UserOfferBuyAnimalFood>& offer, const UserOfferBuyAnimalFood* updated, bool ownMap) const
{
    const std::shared_ptr<UserOfferBuyAnimalFood> held = HeldOffer(updated);
    // The update is dropped if the player does not hold that offer, the map is not the player's
    // own, or the current offer still runs. A running offer therefore wins even when the updated
    // one sells the same item.
    if (held == nullptr || !ownMap || IsStillAvailable(offer)) {
        return;
    }
    if (const std::shared_ptr<Item> item = SpeedUpHouseItem(); item != nullptr && held->HasItem(*item)) {
        offer = held;
    }
}
