/*
 * Runs the production panel for a building whose production sits in a map component instead of in
 * the building object itself. Init stores the owner, and the overrides then reach the component
 * and its user model through that handle, looking both up again on each call. Contract checks and
 * slot data come from the model, while starting and speeding up a contract go through the
 * component. After a successful start or slot purchase the row is rebuilt; a speed-up closes the
 * panel.
 */
#include "UI/Production/ProductionViewComp.h"

#include "Game.h"
#include "Map/Components/MapObjectProductionAbstractComponent.h"
#include "Map/MapObject.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/Story/StoryNotEnoughWindow.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include <algorithm>

engine::GameObject& ProductionViewComp::Init(::MapObject* obj)
{
    // The owner must be set before Setup, because the model lookups the panel binds to start from
    // this handle.
    _owner = obj;
    Setup(0);
    return UiPanelBase::Init(obj, false);
}

// The requested page is ignored: this panel opens at page 0.
engine::GameObject& ProductionViewComp::Init(::MapObject* obj, int /*page*/) { return Init(obj); }

// Null once the owner is gone or when it carries no such component, so each caller checks the
// result.
MapObjectProductionAbstractComponent* ProductionViewComp::Component() const
{
    ::MapObject* owner = _owner.Get();
    return owner != nullptr ? owner->GetMapComponent<MapObjectProductionAbstractComponent>() : nullptr;
}

UserMapObjectProductionComponent* ProductionViewComp::ComponentModel() const
{
    MapObjectProductionAbstractComponent* component = Component();
    return component != nullptr ? component->UserComponent() : nullptr;
}

ProductionView::ContractList ProductionViewComp::GetAllContractsToDisplay() const
{
    UserMapObjectProductionComponent* model = ComponentModel();
    if (model == nullptr) {
        return {};
    }
    // One level value serves both the model's query and the filter, so the two cannot disagree.
    const int level = PlayerLevel();
    return PreprocessContracts(model->GetContractsAvailableByLevel(level), level);
}

// Only story contracts can be capped, and a MaxCount of 0 means no cap. With MaxCount 3, a
// capacity of 2 still allows a run and 3 blocks it.
bool ProductionViewComp::IsAtMaxCount(const ::Contract& contract) const
{
    const auto* story = dynamic_cast<const StoryContract*>(&contract);
    UserMapObjectProductionComponent* model = ComponentModel();
    return story != nullptr && story->MaxCount > 0 && model != nullptr && model->GetCapacity(story->Id) >= story->MaxCount;
}

bool ProductionViewComp::HasFreeSlot() const
{
    UserMapObjectProductionComponent* model = ComponentModel();
    return model != nullptr && !model->GetFreeSlots().empty();
}

bool ProductionViewComp::IsGreen(const ::Contract& contract) const
{
    if (!HasFreeSlot() || IsAtMaxCount(contract)) {
        return false;
    }
    // A contract with no input items passes the item check, so its level alone decides here.
    return contract.MinPlayerLevel <= PlayerLevel() &&
           std::all_of(contract.InItems.begin(), contract.InItems.end(), [](const ItemCount& need) { return need.EnoughInUser(); });
}

void ProductionViewComp::TryRunContract(std::shared_ptr<::Contract> contract)
{
    MapObjectProductionAbstractComponent* component = Component();
    UserMapObjectProductionComponent* model = ComponentModel();
    if (component == nullptr || model == nullptr || contract == nullptr) {
        return;
    }
    // The cap and the slots are tested before the model's own check, so each refusal gets its own
    // message and leaves the panel open.
    if (IsAtMaxCount(*contract)) {
        Utils::ShowFloatingText(GetTransform(), Game::Localize("has_max_count"));
        return;
    }
    if (!HasFreeSlot()) {
        Utils::ShowFloatingText(GetTransform(), Game::Localize("no_available_slots"));
        return;
    }
    if (!model->CanRunContract(*contract, nullptr)) {
        // The window lists all the inputs, not just the lacking ones. A contract without inputs
        // has nothing to list, so the panel just closes.
        if (!contract->InItems.empty()) {
            const ::UserMapObject* owner = component->UserMapObject();
            StoryNotEnoughWindow::Of(contract->InItems, "", owner != nullptr && owner->Entity != nullptr ? owner->Entity->Name() : "");
        }
        CloseView();
        return;
    }
    // The component may still refuse, in which case there is no sound and the row stays as it was.
    if (component->RunContract(contract, nullptr)) {
        PlaySoundRunContract();
        RebuildSlots();
    }
}

void ProductionViewComp::RebuildSlots()
{
    UserMapObjectProductionComponent* model = ComponentModel();
    if (model == nullptr) {
        return;
    }
    const UserMapObjectProductionComponent::SlotList shown = model->GetSlotsToShow();
    // The range copy turns the component's slot list into the base slot pointers that the shared
    // row code takes.
    ShowSlotRow(SlotCells(shown.begin(), shown.end()), model->GetNextSlotPrice(), model->GetCurrentActiveSlot());
}

void ProductionViewComp::AddSlot()
{
    UserMapObjectProductionComponent* model = ComponentModel();
    if (model != nullptr && model->BuySlot()) {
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

std::shared_ptr<UserMapObjectSpeedUpHouse> ProductionViewComp::SpeedUpHouse()
{
    MapObjectProductionAbstractComponent* component = Component();
    return component != nullptr ? component->SpeedUpHouse() : nullptr;
}

bool ProductionViewComp::NeedHideDiamond()
{
    MapObjectProductionAbstractComponent* component = Component();
    return component != nullptr && component->NeedHideDiamond();
}

bool ProductionViewComp::SpeedupByBoost()
{
    UserMapObjectProductionComponent* model = ComponentModel();
    return model != nullptr && model->SpeedupByBoost(nullptr);
}

bool ProductionViewComp::HasCompletedContract() const
{
    UserMapObjectProductionComponent* model = ComponentModel();
    return model != nullptr && model->GetFirstCompletedContract() != nullptr;
}

const UserMapObject* ProductionViewComp::StarsOwner() const
{
    MapObjectProductionAbstractComponent* component = Component();
    return component != nullptr ? component->UserMapObject() : nullptr;
}

void ProductionViewComp::MoveToObject() { UiPanelBase::MoveToObject(); }

// Uses the same owner as the star window, so the button and the window refer to one building.
UserEntityStars* ProductionViewComp::StarsRecord() const { return StarRecordOf(StarsOwner()); }
