/*
 * Passes production requests to the owner's model component, which is looked up afresh for each
 * call, and adds the item effects on screen. Without that component the answers are neutral:
 * false, null or an empty list. The model decides whether a contract runs or is collected, and
 * effects follow only after it agreed.
 */
#include "Map/Components/MapObjectProductionAbstractComponent.h"

#include "Map/MapObject.h"
#include "Static/Contracts/Contract.h"
#include "UI/DropController.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/Transform.h"

#include <algorithm>

UserMapObjectProductionComponent* MapObjectProductionAbstractComponent::UserComponent() const
{
    const ::UserMapObject* model = UserMapObject();
    return model != nullptr ? model->GetUserMapComponent<UserMapObjectProductionComponent>() : nullptr;
}

std::shared_ptr<UserMapObjectSpeedUpHouse> MapObjectProductionAbstractComponent::SpeedUpHouse() const
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr ? model->SpeedUpHouse() : nullptr;
}

bool MapObjectProductionAbstractComponent::NeedHideDiamond() const
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr && model->NeedHideDiamond();
}

bool MapObjectProductionAbstractComponent::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlotComponent* slot)
{
    UserMapObjectProductionComponent* model = UserComponent();
    // Copied before the contract is moved into the model call, as the pointer is empty afterwards
    // and the effect still needs the items.
    const std::vector<ItemCount> spent = contract != nullptr ? contract->InItems : std::vector<ItemCount>{};
    const bool ran = model != nullptr && contract != nullptr && model->RunContract(std::move(contract), slot);
    // The effect needs a drop controller and at least one spent item; lacking either does not
    // change the returned result.
    if (DropController* drops = DropController::Instance(); ran && drops != nullptr && !spent.empty()) {
        drops->ShowDecrease(*MapObject, spent);
    }
    // Runs after a refused contract too.
    MapObject->UpdateState();
    return ran;
}

bool MapObjectProductionAbstractComponent::SpeedUpContract(UserMapObjectSlotComponent* slot)
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr && model->SpeedupContract(slot);
}

bool MapObjectProductionAbstractComponent::CollectContract(UserMapObjectSlotComponent* slot)
{
    UserMapObjectProductionComponent* model = UserComponent();
    if (model == nullptr) {
        return false;
    }
    // Fetched before collecting, because the drop is computed from it afterwards; the shared
    // pointer keeps the contract alive until then. A null slot selects the first completed
    // contract, and the same null slot goes on to the model.
    std::shared_ptr<const ::Contract> contract = slot != nullptr ? slot->Contract.Value() : model->GetFirstCompletedContract();
    // With no contract, or when the model refuses, nothing drops.
    if (contract == nullptr || !model->CollectContract(slot)) {
        return false;
    }
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(contract->GetFullDrop(true), *MapObject, true, true, false);
    }
    return true;
}

std::shared_ptr<const ::Contract> MapObjectProductionAbstractComponent::GetFirstCompletedContract() const
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr ? model->GetFirstCompletedContract() : nullptr;
}

std::vector<MapObjectProductionAbstractComponent::SlotPtr> MapObjectProductionAbstractComponent::GetFreeSlots() const
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr ? model->GetFreeSlots() : std::vector<SlotPtr>{};
}

UserMapObjectSlotComponent* MapObjectProductionAbstractComponent::GetActiveOrCompletedSlot() const
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr ? model->GetCurrentActiveOrCompletedSlot() : nullptr;
}

bool MapObjectProductionAbstractComponent::HasContract(const ::Contract* contract) const
{
    UserMapObjectProductionComponent* model = UserComponent();
    if (contract == nullptr || model == nullptr) {
        return false;
    }
    const UserMapObjectProductionComponent::ContractList own = model->Contracts();
    // Contracts match by address, so an equal copy of a known contract is not recognised.
    return std::any_of(own.begin(), own.end(), [contract](const std::shared_ptr<::Contract>& known) { return known.get() == contract; });
}
