#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/SkinItem.h"
#include "Static/Skins/SkinBuff.h"
#include "UI/DropController.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserSkin.h"

#include <algorithm>

UserMapObjectProduction* MapObjectProductionAbstract::ProductionModel() const
{
    return dynamic_cast<UserMapObjectProduction*>(UserMapObject.get());
}

bool MapObjectProductionAbstract::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = ProductionModel();
    const std::vector<ItemCount> spent = contract != nullptr ? contract->InItems : std::vector<ItemCount>{};
    const bool ran = model != nullptr && model->RunContract(std::move(contract), slot);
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
    std::vector<ItemCount> drop = contract->GetFullDrop(true);
    AddSkinBonusToDrop(drop);
    if (!model->CollectContract(slot)) {
        return std::nullopt;
    }
    return drop;
}

bool MapObjectProductionAbstract::CollectContract(UserMapObjectSlot* slot)
{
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
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(drop, RewardFlightStart(), true);
    }
}

void MapObjectProductionAbstract::AddSkinBonusToDrop(std::vector<ItemCount>& drop) const
{
    auto* skins = UserMapObject != nullptr ? UserMapObject->GetUserMapComponent<UserSkinObjectComponent>() : nullptr;
    const std::shared_ptr<UserSkin> skin = skins != nullptr ? skins->LastSkin() : nullptr;
    const std::shared_ptr<SkinItem> item = skin != nullptr ? skin->Item() : nullptr;
    if (item == nullptr || item->GetBuffsByType(SkinBuff::TYPE_SCORE).empty()) {
        return;
    }
    for (ItemCount& count : drop) {
        count.Count = skins->GetAllValue(count.Count);
    }
}

bool MapObjectProductionAbstract::BuySlot()
{
    UserMapObjectProduction* model = ProductionModel();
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
    return std::any_of(entity->Contracts.begin(), entity->Contracts.end(),
        [contract](const std::shared_ptr<Contract>& listed) { return listed.get() == contract; });
}
