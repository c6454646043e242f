#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "Static/Contracts/Contract.h"
#include "User/Map/Production/UserMapObjectProduction.h"

UserMapObjectProduction* MapObjectProductionAbstract::ProductionModel() const
{
    return dynamic_cast<UserMapObjectProduction*>(UserMapObject.get());
}

bool MapObjectProductionAbstract::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = ProductionModel();
    const bool ran = model != nullptr && model->RunContract(std::move(contract), slot);
    UpdateState();
    return ran;
}

bool MapObjectProductionAbstract::CollectContract(UserMapObjectSlot* slot)
{
    UserMapObjectProduction* model = ProductionModel();
    if (model == nullptr) {
        return false;
    }
    const bool hasContract = slot != nullptr ? slot->HasContract() : model->GetFirstCompletedContract() != nullptr;
    return hasContract && model->CollectContract(slot);
}
