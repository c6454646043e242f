#include "Map/Components/MapObjectProductionAbstractComponent.h"

#include "Map/MapObject.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include <algorithm>

UserMapObjectProduction* MapObjectProductionAbstractComponent::UserComponent() const
{
    return dynamic_cast<UserMapObjectProduction*>(UserMapObject());
}

bool MapObjectProductionAbstractComponent::NeedHideDiamond() const
{
    UserMapObjectProduction* model = UserComponent();
    return model != nullptr && model->NeedHideDiamond();
}

bool MapObjectProductionAbstractComponent::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = UserComponent();
    const bool ran = model != nullptr && model->RunContract(std::move(contract), slot);
    MapObject->UpdateState();
    return ran;
}

bool MapObjectProductionAbstractComponent::SpeedUpContract(UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = UserComponent();
    return model != nullptr && model->SpeedupContract(slot, std::nullopt);
}

bool MapObjectProductionAbstractComponent::CollectContract(UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = UserComponent();
    if (model == nullptr) {
        return false;
    }
    const bool hasContract = slot != nullptr ? slot->HasContract() : model->GetFirstCompletedContract() != nullptr;
    return hasContract && model->CollectContract(slot);
}

std::shared_ptr<const ::Contract> MapObjectProductionAbstractComponent::GetFirstCompletedContract() const
{
    UserMapObjectProduction* model = UserComponent();
    return model != nullptr ? model->GetFirstCompletedContract() : nullptr;
}

std::vector<MapObjectProductionAbstractComponent::SlotPtr> MapObjectProductionAbstractComponent::GetFreeSlots() const
{
    UserMapObjectProduction* model = UserComponent();
    return model != nullptr ? model->GetFreeSlots() : std::vector<SlotPtr>{};
}

UserMapObjectSlot* MapObjectProductionAbstractComponent::GetActiveOrCompletedSlot() const
{
    UserMapObjectProduction* model = UserComponent();
    return model != nullptr ? model->GetCurrentActiveOrCompletedSlot() : nullptr;
}

bool MapObjectProductionAbstractComponent::HasContract(const ::Contract* contract) const
{
    UserMapObjectProduction* model = UserComponent();
    const auto entity = model != nullptr ? model->ProductionEntity() : nullptr;
    if (contract == nullptr || entity == nullptr) {
        return false;
    }
    return std::any_of(entity->Contracts.begin(), entity->Contracts.end(),
        [contract](const std::shared_ptr<::Contract>& own) { return own.get() == contract; });
}
