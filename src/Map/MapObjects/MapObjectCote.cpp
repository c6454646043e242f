#include "Map/MapObjects/MapObjectCote.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Tutors/TutorController.h"
#include "UI/DropController.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMap.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

bool IsMainTutor()
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}

} // namespace

UserMapObjectCote* MapObjectCote::CoteModel() const { return dynamic_cast<UserMapObjectCote*>(UserMapObject.get()); }

std::shared_ptr<::Contract> MapObjectCote::FirstContract() const
{
    const UserMapObjectCote* model = CoteModel();
    auto entity = model != nullptr ? model->ProductionEntity() : nullptr;
    return entity != nullptr && !entity->Contracts.empty() ? entity->Contracts.front() : nullptr;
}

bool MapObjectCote::IsOwnMap() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

void MapObjectCote::SetIsTouchAvailable(bool value) { MapObjectProductionAbstract::SetIsTouchAvailable(value); }

void MapObjectCote::SetIsChildrenTouchAvailable(bool value)
{
    _childrenTouchAvailable = value;
    for (MapCoteAnimal* animal : Animals()) {
        animal->SetIsTouchAvailable(value);
    }
}

void MapObjectCote::OnClick()
{
    if (!IsOwnMap()) {
        return;
    }
    MapObjectProductionAbstract::OnClick();
    ReleaseAnimalsPanel();
    FloatingPanelsManager* manager = Game::FloatingPanels();
    UiPanelBase* panel = manager != nullptr ? manager->OpenVariablePanel(PanelType::AnimalPanel, *this, true) : nullptr;
    if (panel == nullptr) {
        return;
    }
    _animalsPanel = panel;
    _isAnimalsPanelShowed = true;
    _animalsPanelClose = panel->onClose.Subscribe([this] { ReleaseAnimalsPanel(); });
}

void MapObjectCote::ReleaseAnimalsPanel()
{
    _animalsPanelClose.Dispose();
    _animalsPanel = {};
    _isAnimalsPanelShowed = false;
}

void MapObjectCote::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObjectProductionAbstract::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    UpdateAnimals(false);
}

void MapObjectCote::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    UpdateAnimals(false);
}

void MapObjectCote::UpdateAnimals(bool animate)
{
    const UserMapObjectCote* model = CoteModel();
    if (model == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < model->Slots.size(); ++i) {
        if (GetAnimalBySlot(model->Slots[i].get()) == nullptr) {
            AddAnimal(model->Slots[i], i, animate);
        }
    }
    SetIsChildrenTouchAvailable(_childrenTouchAvailable);
}

// Animals stand on the pen's own cells, one after another row by row.
void MapObjectCote::AddAnimal(const std::shared_ptr<UserMapObjectSlot>& slot, std::size_t index, bool animate)
{
    auto* map = dynamic_cast<MapBase*>(Container());
    if (map == nullptr) {
        return;
    }
    MapCoteAnimal& animal = map->CreateIsoObject<MapCoteAnimal>({1, 1});
    animal.Slot = slot;
    animal.SetCote(*this);
    const int width = std::max(Size.x, 1);
    const int cells = std::max(Size.x * Size.y, 1);
    const int place = static_cast<int>(index) % cells;
    animal.SetPosition({Position().x + place % width, Position().y + place / width}, true, true);
    if (animate) {
        animal.PlayOnceWhenLoaded(BUY_ANIMATION);
    }
    _animals.emplace_back(&animal);
}

MapCoteAnimal* MapObjectCote::GetAnimalBySlot(const UserMapObjectSlot* slot) const
{
    for (MapCoteAnimal* animal : Animals()) {
        if (animal->Slot.get() == slot) {
            return animal;
        }
    }
    return nullptr;
}

std::vector<MapCoteAnimal*> MapObjectCote::Animals() const
{
    std::vector<MapCoteAnimal*> animals;
    for (const auto& handle : _animals) {
        if (MapCoteAnimal* animal = handle.Get()) {
            animals.push_back(animal);
        }
    }
    return animals;
}

UserMapObjectSlot* MapObjectCote::GetFreeSlot() const
{
    const UserMapObjectCote* model = CoteModel();
    if (model == nullptr) {
        return nullptr;
    }
    auto free = std::find_if(model->Slots.begin(), model->Slots.end(), [](const auto& slot) { return slot->IsFree(); });
    return free != model->Slots.end() ? free->get() : nullptr;
}

UserMapObjectSlot* MapObjectCote::GetReadySlot(const UserMapObjectSlot* slot) const
{
    const UserMapObjectCote* model = CoteModel();
    if (model == nullptr) {
        return nullptr;
    }
    for (const auto& candidate : model->Slots) {
        if ((slot == nullptr || candidate.get() == slot) && candidate->IsReady()) {
            return candidate.get();
        }
    }
    return nullptr;
}

bool MapObjectCote::RunContract(UserMapObjectSlot* slot)
{
    UserMapObjectSlot* target = slot != nullptr ? slot : GetFreeSlot();
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    return animal != nullptr && animal->RunContract();
}

bool MapObjectCote::CollectContract(UserMapObjectSlot* slot)
{
    UserMapObjectSlot* target = slot != nullptr ? slot : GetReadySlot(nullptr);
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    if (animal == nullptr || !CheckStorageFor(target)) {
        return false;
    }
    return animal->Collect();
}

bool MapObjectCote::CheckStorageFor(const UserMapObjectSlot* slot) const
{
    const UserMapObjectCote* model = CoteModel();
    if (model == nullptr || model->CanCollectContract(slot)) {
        return model != nullptr;
    }
    auto contract = slot != nullptr && slot->Contract.Value() != nullptr ? slot->Contract.Value() : FirstContract();
    auto result = contract != nullptr ? contract->Result() : std::nullopt;
    auto item = result ? result->GetItem() : nullptr;
    MapObjectPanels& panels = MapObjectPanels::Instance();
    if (item == nullptr) {
        return false;
    }
    if (item->Type == "shed") {
        panels.OpenNotEnoughSpaceInShed();
    } else if (item->Type == "fishstorage") {
        panels.OpenNotEnoughSpaceInFishStorage();
    } else {
        panels.OpenNotEnoughSpaceInSilo();
    }
    return false;
}

bool MapObjectCote::SpeedUpContract(UserMapObjectSlot* slot)
{
    const UserMapObjectCote* model = CoteModel();
    UserMapObjectSlot* target = slot != nullptr ? slot : model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    return animal != nullptr && animal->SpeedUp();
}

bool MapObjectCote::SpeedUpByBoost(UserMapObjectSlot* slot, bool needBuyWindow)
{
    UserMapObjectCote* model = CoteModel();
    UserMapObjectSlot* target = slot != nullptr ? slot : model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    if (animal == nullptr) {
        return false;
    }
    PlaySoundBoost();
    auto houseEntity = model->SpeedUpHouseEntity();
    auto boostItem = houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
    if (animal->SpeedUpByBoost()) {
        if (DropController* drops = DropController::Instance(); drops != nullptr && boostItem != nullptr) {
            drops->ShowDecrease(*this, {ItemCount(boostItem->Id, 1)});
        }
        return true;
    }
    if (!IsMainTutor() && needBuyWindow && target->IsRunning() && boostItem != nullptr && Game::Checks != nullptr) {
        Game::Checks->EnoughItemsWithBuy({ItemCount(boostItem->Id, 1)}).Catch([](const std::exception_ptr&) {});
    }
    return false;
}

void MapObjectCote::PlaySoundBoost() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(SoundManager::GetSoundCollectPlant());
    }
}

bool MapObjectCote::BuySlot()
{
    UserMapObjectCote* model = CoteModel();
    UserMapObjectProduction::SlotPtr bought;
    if (model == nullptr || !model->BuySlot(bought)) {
        return false;
    }
    UpdateAnimals(true);
    return true;
}

int MapObjectCote::Money2ToSpeedUp() const
{
    const UserMapObjectCote* model = CoteModel();
    const UserMapObjectSlot* slot = model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    return slot != nullptr ? slot->GetMoney2ForSpeedUp() : 0;
}

std::int64_t MapObjectCote::GetTimeLeft() const
{
    const UserMapObjectCote* model = CoteModel();
    const UserMapObjectSlot* slot = model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    return slot != nullptr ? slot->TimeLeft() : 0;
}

float MapObjectCote::GetProgressFrom0to1() const
{
    const UserMapObjectCote* model = CoteModel();
    const UserMapObjectSlot* slot = model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
    auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
    if (contract == nullptr) {
        return 0.0f;
    }
    const int fullTime = std::max(contract->GetTime(true, model), 1);
    const float left = std::clamp(static_cast<float>(slot->TimeLeft()) / static_cast<float>(fullTime), 0.0f, 1.0f);
    return 1.0f - left;
}

std::string MapObjectCote::GetResultName() const
{
    auto contract = FirstContract();
    return contract != nullptr ? contract->Name() : std::string();
}

std::optional<ItemCount> MapObjectCote::GetFoodItemCount() const
{
    auto contract = FirstContract();
    return contract != nullptr && !contract->InItems.empty() ? std::optional<ItemCount>(contract->InItems.front())
                                                            : std::nullopt;
}

std::vector<ItemCount> MapObjectCote::GetInItems() const
{
    auto contract = FirstContract();
    return contract != nullptr ? contract->InItems : std::vector<ItemCount>{};
}

std::string MapObjectCote::GetAnimalModelId() const
{
    if (UserMapObject == nullptr || UserMapObject->Entity == nullptr) {
        throw std::logic_error("UserMapObject?.Entity == null");
    }
    return UserMapObject->Entity->ModelId;
}

void MapObjectCote::OnDestroy()
{
    ReleaseAnimalsPanel();
    MapObjectProductionAbstract::OnDestroy();
}
