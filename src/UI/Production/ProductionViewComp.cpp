#include "UI/Production/ProductionViewComp.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectProductionAbstractComponent.h"
#include "Map/MapObject.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/ItemCount.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/Utils.h"

#include <algorithm>

engine::GameObject& ProductionViewComp::Init(::MapObject* obj)
{
    _owner = obj;
    Setup(0);
    return UiPanelBase::Init(obj, false);
}

engine::GameObject& ProductionViewComp::Init(::MapObject* obj, int /*page*/) { return Init(obj); }

MapObjectProductionAbstractComponent* ProductionViewComp::Component() const
{
    ::MapObject* owner = _owner.Get();
    return owner != nullptr ? owner->GetMapComponent<MapObjectProductionAbstractComponent>() : nullptr;
}

UserMapObjectProduction* ProductionViewComp::Model() const
{
    MapObjectProductionAbstractComponent* component = Component();
    return component != nullptr ? component->UserComponent() : nullptr;
}

ProductionView::ContractList ProductionViewComp::GetAllContractsToDisplay() const
{
    UserMapObjectProduction* model = Model();
    std::shared_ptr<EntityProduction> entity = model != nullptr ? model->ProductionEntity() : nullptr;
    if (entity == nullptr) {
        return {};
    }
    const int level = PlayerLevel();
    return PreprocessContracts(entity->GetContractsAvailableByLevel(level), level);
}

bool ProductionViewComp::IsAtMaxCount(const ::Contract& contract) const
{
    const auto* story = dynamic_cast<const StoryContract*>(&contract);
    UserMapObjectProduction* model = Model();
    return story != nullptr && story->MaxCount > 0 && model != nullptr && model->GetCapacity(story->Id) >= story->MaxCount;
}

bool ProductionViewComp::IsGreen(const ::Contract& contract) const
{
    UserMapObjectProduction* model = Model();
    if (model == nullptr || model->GetFreeSlotsCount() == 0 || IsAtMaxCount(contract)) {
        return false;
    }
    return contract.MinPlayerLevel <= PlayerLevel() &&
           std::all_of(contract.InItems.begin(), contract.InItems.end(), [](const ItemCount& need) { return need.EnoughInUser(); });
}

void ProductionViewComp::TryRunContract(std::shared_ptr<::Contract> contract)
{
    MapObjectProductionAbstractComponent* component = Component();
    UserMapObjectProduction* model = Model();
    if (component == nullptr || model == nullptr || contract == nullptr) {
        return;
    }
    if (IsAtMaxCount(*contract)) {
        Utils::ShowFloatingText(GetTransform(), Game::Localize("has_max_count"));
        return;
    }
    if (model->GetFreeSlotsCount() == 0) {
        Utils::ShowFloatingText(GetTransform(), Game::Localize("no_available_slots"));
        return;
    }
    if (!model->CanRunContract(*contract, nullptr)) {
        GameLogger::info("[ProductionViewComp] Missing items for contract " + std::to_string(contract->Id));
        CloseView();
        return;
    }
    if (component->RunContract(contract, nullptr)) {
        PlaySoundRunContract();
        RebuildSlots();
    }
}

void ProductionViewComp::AddSlot()
{
    UserMapObjectProduction* model = Model();
    UserMapObjectProduction::SlotPtr bought;
    if (model != nullptr && model->BuySlot(bought)) {
        PlaySoundPurchase();
        RebuildSlots();
    }
}

void ProductionViewComp::SpeedUpContract()
{
    MapObjectProductionAbstractComponent* component = Component();
    if (component != nullptr && component->SpeedUpContract(nullptr)) {
        PlaySoundPurchase();
        CloseView();
    }
}

void ProductionViewComp::MoveToObject() { UiPanelBase::MoveToObject(); }

UserEntityStars* ProductionViewComp::StarsRecord() const { return StarRecordOf(Model()); }
