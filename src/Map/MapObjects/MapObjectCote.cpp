/*
 * Runs an animal pen: it loads the art, keeps one walking animal for each production slot, and
 * passes feeding, collecting and speeding up on to the animal of the slot concerned. The user
 * model holds the slots, while the container made in OnContentLoaded holds the animals, so nothing
 * can be done with an animal before the content is in. On the owner's map a bubble shows the most
 * pressing need; it is recomputed on the next frame after a change, and a timer polls while no
 * need is due. Offers for food and boosts feed into the same picture.
 */
#include "Map/MapObjects/MapObjectCote.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/Cotes/CoteAnimalMovableLogic.h"
#include "Map/MapObjects/Cotes/MapCoteContainer.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Map/MapPlaceholders.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "UI/ConcretePanels/DoubleItemAdPanel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/UserMap.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Random.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace {

bool IsMainTutorRunning()
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}

} // namespace

// Gives null when there is no user object or it is of another kind, so callers test the result.
UserMapObjectCote* MapObjectCote::CoteModel() const { return dynamic_cast<UserMapObjectCote*>(UserMapObject.get()); }

// The pen's product and food are read from the first contract of its production entity; null means
// there is no model, entity or contract.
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

// --- Content and animals

engine::GameObject* MapObjectCote::OnReloadContent() { return InstantiateMapObjectLoader(); }

void MapObjectCote::UpdateContent()
{
    MapBase* map = Container();
    // A pen that has its container, or is still loading one, is left alone, so repeated calls
    // start a single load.
    if (_container || _updateContentBlock || map == nullptr || UserMapObject == nullptr || UserMapObject->Entity == nullptr) {
        return;
    }
    _updateContentBlock = true;
    engine::Handle<MapObjectCote> self(this);
    map->AssetManagerLocal.Create(UserMapObject->Entity->ContentAssetName())
        .Done(
            [self](const engine::Handle<engine::GameObject>& content) {
                MapObjectCote* cote = self.Get();
                // The pen may have gone while the art was loading; the content then has no owner
                // and is destroyed here.
                if (cote == nullptr || cote->Disposed) {
                    if (content) {
                        engine::Object::Destroy(content.Get());
                    }
                    return;
                }
                cote->OnContentLoaded(content.Get());
            },
            // A failed load falls back to the placeholder pen rather than blocking it.
            [self](const std::exception_ptr&) {
                if (MapObjectCote* cote = self.Get(); cote != nullptr && !cote->Disposed) {
                    cote->OnContentLoaded(nullptr);
                }
            });
}

// Without art of its own the pen stands as a flat enclosure with ground for its animals.
void MapObjectCote::OnContentLoaded(engine::GameObject* content)
{
    engine::GameObject& loaded = content != nullptr ? *content : MapPlaceholders::CreateInnerWorld(*this, *UserMapObject);
    const bool active = loaded.ActiveSelf();
    // The content is switched off while its container gets its parent and renderer, so that it
    // does not run half set up.
    loaded.SetActive(false);
    auto& container = loaded.AddComponent<MapCoteContainer>();
    container.SetParent(*this);
    container.SetRenderer<IsoQuadRenderer>();
    // Must be set before UpdateAfterContent below, because UpdateAnimals does nothing without a
    // container.
    _container = &container;
    SetContent(&loaded);
    // Loaded art gets back the active state it came with; the placeholder is switched on whatever
    // its state was.
    loaded.SetActive(active || content == nullptr);
    // Applies the current touch setting again, now that the container's collider can be reached.
    SetIsTouchAvailable(IsTouchAvailable());
    UpdateAfterContent();
    CheckOfferAnimalFood();
    CheckOfferAnimalBoost();
    // After a reload the promise may already be settled, so it is resolved only while pending.
    if (LoadContentPromise.IsPending()) {
        LoadContentPromise.Resolve();
    }
    _updateContentBlock = false;
}

void MapObjectCote::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObjectProductionAbstract::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // The new model may bring slots without an animal; before the content is in, this call does
    // nothing and UpdateAfterContent makes up for it.
    UpdateAnimals(false);
}

void MapObjectCote::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    UpdateAnimals(false);
}

// Adds only what is missing, so it can be called at any time: with three slots and two animals,
// one animal is made. It does not remove animals whose slot is gone.
void MapObjectCote::UpdateAnimals(bool animate)
{
    const UserMapObjectCote* model = CoteModel();
    if (model == nullptr || !_container) {
        return;
    }
    for (const auto& slot : model->Slots) {
        if (GetAnimalBySlot(slot.get()) == nullptr) {
            AddAnimal(slot, animate);
        }
    }
    // Animals just added take over the touch setting that was last chosen for the children.
    SetIsChildrenTouchAvailable(_childrenTouchAvailable);
}

void MapObjectCote::AddAnimal(const std::shared_ptr<UserMapObjectSlot>& slot, bool animate)
{
    // The slot and the pen are set before the animal is placed, and the purchase animation runs
    // only if it is asked for and the art has it.
    MapCoteAnimal& animal = _container->CreateIsoObject<MapCoteAnimal>({1, 1});
    animal.Slot = slot;
    animal.SetCote(*this);
    animal.MoveLogic().SetRandomPosition(IsoCell{1, 1}, true, false);
    AbstractAnimationController* controller = animal.AnimationController.Get();
    if (animate && controller != nullptr && controller->HasAnimation(BUY_ANIMATION)) {
        controller->Play(BUY_ANIMATION, false).Done();
    }
    _container->AddChild(animal);
}

// Compares slots by address, not by content. The slot operations rule out null beforehand, since
// null would match an animal that has no slot.
MapCoteAnimal* MapObjectCote::GetAnimalBySlot(const UserMapObjectSlot* slot) const
{
    for (MapCoteAnimal* animal : Animals()) {
        if (animal->Slot.get() == slot) {
            return animal;
        }
    }
    return nullptr;
}

// Builds a fresh list from the container's children on every call, skipping those that are not
// animals. Without a container the list is empty, so callers can loop over it without a test.
std::vector<MapCoteAnimal*> MapObjectCote::Animals() const
{
    std::vector<MapCoteAnimal*> animals;
    if (const MapCoteContainer* container = _container.Get()) {
        for (IsoObject* child : container->Children) {
            if (auto* animal = dynamic_cast<MapCoteAnimal*>(child)) {
                animals.push_back(animal);
            }
        }
    }
    return animals;
}

// --- Touch and editing

void MapObjectCote::SetIsTouchAvailable(bool value)
{
    MapObjectProductionAbstract::SetIsTouchAvailable(value);
    // Only the container's own collider is switched here; the animals have their own setting in
    // SetIsChildrenTouchAvailable.
    if (const MapCoteContainer* container = _container.Get()) {
        if (auto* collider = container->GetComponent<engine::Collider2D>()) {
            collider->SetEnabled(value);
        }
    }
}

void MapObjectCote::SetIsChildrenTouchAvailable(bool value)
{
    // Kept so that UpdateAnimals can give it to animals made later.
    _childrenTouchAvailable = value;
    for (MapCoteAnimal* animal : Animals()) {
        animal->SetIsTouchAvailable(value);
    }
}

void MapObjectCote::OnStartEdit()
{
    MapObjectProductionAbstract::OnStartEdit();
    for (MapCoteAnimal* animal : Animals()) {
        // Random walking goes off before the stop, so that no new walk is begun while the pen is
        // being edited.
        animal->MoveLogic().SetIsRandomMoving(false);
        animal->MoveLogic().Stop();
    }
}

void MapObjectCote::OnFinishEdit()
{
    MapObjectProductionAbstract::OnFinishEdit();
    for (MapCoteAnimal* animal : Animals()) {
        animal->MoveLogic().SetIsRandomMoving(true);
    }
}

// --- Tap and the animals panel

void MapObjectCote::OnClick()
{
    // This test comes before the base call, so a tap on another player's pen does not reach the
    // base class at all.
    if (!IsOwnMap()) {
        return;
    }
    MapObjectProductionAbstract::OnClick();
    // Drops the subscription to an earlier panel first; its late closing would otherwise clear the
    // flag of the panel opened now.
    ReleaseAnimalsPanel();
    FloatingPanelsManager* manager = Game::FloatingPanels();
    UiPanelBase* panel = manager != nullptr ? manager->OpenVariablePanel(PanelType::AnimalPanel, *this, true) : nullptr;
    if (panel == nullptr) {
        return;
    }
    _animalsPanel = panel;
    // The callback holds a bare this, so the subscription must not outlive the pen; OnDestroy ends
    // it through ReleaseAnimalsPanel.
    _animalsPanelClose = panel->onClose.Subscribe([this] { AnimalsPanel_onClose(); });
    _isAnimalsPanelShowed = true;
    // The flag set above silences all three alarms, so this hides the bubble while the panel is
    // open.
    UpdateAlarmVisible();
    _alarmTimer.Dispose();
}

void MapObjectCote::AnimalsPanel_onClose()
{
    // The flag must be cleared before the alarm checks below, as they all answer no while it is
    // set.
    ReleaseAnimalsPanel();
    UpdateAlarmVisible();
    if (IsNeedRunAlarmTimer()) {
        RunAlarmTimer();
    }
}

void MapObjectCote::ReleaseAnimalsPanel()
{
    _animalsPanelClose.Dispose();
    _animalsPanel = {};
    _isAnimalsPanelShowed = false;
}

// --- Slot operations

UserMapObjectSlot* MapObjectCote::GetFreeSlot() const
{
    const UserMapObjectCote* model = CoteModel();
    if (model == nullptr) {
        return nullptr;
    }
    // Takes the first free slot in the model's order, or null if all are busy.
    auto free = std::find_if(model->Slots.begin(), model->Slots.end(), [](const auto& slot) { return slot->IsFree(); });
    return free != model->Slots.end() ? free->get() : nullptr;
}

// With null any ready slot will do and the first is returned. With a slot given, it comes back
// only if it belongs to this pen and is ready.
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

// Returns the given slot unchanged; null stands for the model's current active slot, which may
// itself be null.
UserMapObjectSlot* MapObjectCote::ActiveSlotOr(UserMapObjectSlot* slot) const
{
    const UserMapObjectCote* model = CoteModel();
    return slot != nullptr ? slot : model != nullptr ? model->GetCurrentActiveSlot() : nullptr;
}

// Null picks the first free slot. The work is done by the slot's animal, so a slot without one
// fails, and a refusal leaves the bubble and the timer as they were.
bool MapObjectCote::RunContract(UserMapObjectSlot* slot)
{
    UserMapObjectSlot* target = slot != nullptr ? slot : GetFreeSlot();
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    if (animal == nullptr || !animal->RunContract()) {
        return false;
    }
    UpdateAlarmVisible();
    if (IsNeedRunAlarmTimer()) {
        RunAlarmTimer();
    }
    return true;
}

bool MapObjectCote::RunInstantFakeContract(UserMapObjectSlot* slot)
{
    UserMapObjectSlot* target = slot != nullptr ? slot : GetFreeSlot();
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    if (animal == nullptr) {
        return false;
    }
    const bool ran = animal->RunInstantFakeContract();
    // Unlike RunContract, this refreshes the bubble even when the run failed; only the timer
    // depends on success.
    UpdateAlarmVisible();
    if (!ran) {
        return false;
    }
    if (IsNeedRunAlarmTimer()) {
        RunAlarmTimer();
    }
    return true;
}

// Null picks the first ready slot. The result tells whether the animal collected, not whether the
// storage check passed.
bool MapObjectCote::CollectContract(UserMapObjectSlot* slot)
{
    UserMapObjectSlot* target = slot != nullptr ? slot : GetReadySlot(nullptr);
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    if (animal == nullptr) {
        return false;
    }
    // The check opens the not-enough-space window; the model itself refuses a result that does not fit.
    CheckStorageFor(target);
    return animal->Collect();
}

bool MapObjectCote::CheckStorageFor(const UserMapObjectSlot* slot) const
{
    const UserMapObjectSlot* target = slot != nullptr ? slot : GetReadySlot(nullptr);
    // A slot without a running contract is judged by the pen's first contract. If no result is
    // known, or there are no checks to ask, the answer is true.
    auto contract = target != nullptr && target->Contract.Value() != nullptr ? target->Contract.Value() : FirstContract();
    const std::optional<ItemCount> result = contract != nullptr ? contract->Result() : std::nullopt;
    return !result || Game::Checks == nullptr || Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(*result);
}

bool MapObjectCote::SpeedUpContract(UserMapObjectSlot* slot)
{
    UserMapObjectSlot* target = ActiveSlotOr(slot);
    MapCoteAnimal* animal = target != nullptr ? GetAnimalBySlot(target) : nullptr;
    return animal != nullptr && animal->SpeedUp();
}

bool MapObjectCote::SpeedUpByBoost(UserMapObjectSlot* slot, bool needBuyWindow)
{
    UserMapObjectSlot* target = ActiveSlotOr(slot);
    if (target == nullptr) {
        return false;
    }
    // The sound is played before the boost is tried, so it is heard even if the boost then fails.
    PlaySoundBoost();
    const std::shared_ptr<Item> boostItem = BoostItem();
    MapCoteAnimal* animal = GetAnimalBySlot(target);
    if (animal != nullptr && animal->SpeedUpByBoost()) {
        // The drop shows one boost item leaving the player's stock, and only after the boost has
        // worked.
        if (DropController* drops = DropController::Instance(); drops != nullptr && boostItem != nullptr) {
            drops->ShowDecrease(*this, {ItemCount(boostItem->Id, 1)});
        }
        return true;
    }
    WindowsController* windows = Game::Windows();
    // The window for the missing item opens only if the caller wants it, the slot is really
    // running and the main tutorial is over; in other cases the failure is silent.
    if (!IsMainTutorRunning() && needBuyWindow && target->IsRunning() && boostItem != nullptr && windows != nullptr) {
        WindowsControllerExtension::OpenResourcesAlertWindow(*windows, {ItemCount(boostItem->Id, 1)});
    }
    return false;
}

bool MapObjectCote::BuySlot()
{
    UserMapObjectCote* model = CoteModel();
    UserMapObjectProduction::SlotPtr bought;
    if (model == nullptr || !model->BuySlot(bought)) {
        return false;
    }
    // The bought slot has no animal yet, so UpdateAnimals makes one, with the purchase animation.
    UpdateAnimals(true);
    return true;
}

int MapObjectCote::Money2ToSpeedUp() const
{
    const UserMapObjectSlot* slot = ActiveSlotOr(nullptr);
    return slot != nullptr ? slot->GetMoney2ForSpeedUp() : 0;
}

std::int64_t MapObjectCote::GetTimeLeft() const
{
    const UserMapObjectSlot* slot = ActiveSlotOr(nullptr);
    return slot != nullptr ? slot->TimeLeft() : 0;
}

// The share of the contract time already passed. With 200 in full and 50 left it is 1 - 50/200 =
// 0.75; without an active slot or contract it is 0.
float MapObjectCote::GetProgressFrom0to1() const
{
    const UserMapObjectCote* model = CoteModel();
    const UserMapObjectSlot* slot = ActiveSlotOr(nullptr);
    auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
    if (contract == nullptr) {
        return 0.0f;
    }
    const int fullTime = contract->GetTime(true, model);
    // A contract time of zero would divide by zero, so 1 is used instead: nothing left then gives
    // 1. The clamp keeps the result in range if more time is left than the full time; 250 left of
    // 200 gives 0.
    const float full = fullTime > 0 ? static_cast<float>(fullTime) : 1.0f;
    return 1.0f - std::clamp(static_cast<float>(slot->TimeLeft()) / full, 0.0f, 1.0f);
}

std::string MapObjectCote::GetResultName() const
{
    auto contract = FirstContract();
    return contract != nullptr ? contract->Name() : std::string();
}

// The first input of the first contract counts as the animals' food; further inputs appear only in
// GetInItems.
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
        // The missing entity is logged and an empty id returned, so callers need no null test.
        GameLogger::error("UserMapObject?.Entity == null");
        return {};
    }
    return UserMapObject->Entity->ModelId;
}

std::shared_ptr<Item> MapObjectCote::BoostItem() const
{
    UserMapObjectCote* model = CoteModel();
    auto houseEntity = model != nullptr ? model->SpeedUpHouseEntity() : nullptr;
    return houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
}

std::shared_ptr<Item> MapObjectCote::FoodItem() const
{
    const std::optional<ItemCount> food = GetFoodItemCount();
    return food ? food->GetItem() : nullptr;
}

// --- Sounds

void MapObjectCote::Start()
{
    MapObjectProductionAbstract::Start();
    // The bubble, the offers and their listeners belong to the owner's map, while the animal
    // sounds below are played on other maps too.
    if (IsOwnMap()) {
        CreateAlarmPanel();
        if (IsNeedRunAlarmTimer()) {
            RunAlarmTimer();
        }
        CheckOfferAnimalFood();
        CheckOfferAnimalBoost();
        AddListeners();
    }
    engine::Handle<MapObjectCote> self(this);
    // Ends an earlier timer, so that a second start does not double the sounds.
    _animalSoundTimer.Dispose();
    _animalSoundTimer = engine::FrameStreams::Interval(ANIMAL_SOUND_INTERVAL, [self] {
        if (const MapObjectCote* cote = self.Get()) {
            cote->PlaySoundAnimal();
        }
    });
}

std::optional<std::string> MapObjectCote::PlaySoundAnimal() const
{
    // Random, when set, replaces the engine's draw and makes the outcome predictable. A draw above
    // the probability means silence; one equal to it still plays.
    const float draw = Random ? Random() : engine::Random::Unit();
    if (draw > ANIMAL_SOUND_PROBABILITY) {
        return std::nullopt;
    }
    const Settings* settings = Game::Settings();
    // Missing settings count as positional sound. The returned text differs by branch: here it is
    // the chosen sound, below it is the animal's model id.
    if (settings == nullptr || settings->IS_3D_SOUND) {
        std::optional<std::string> sound = SoundManager::GetAnimalRandom(GetAnimalModelId());
        if (sound) {
            GameLogger::debug("[MapObjectCote] " + *sound + " at " + ToString());
            Utils::PlaySound(*this, *sound);
        }
        return sound;
    }
    SoundManager* manager = Game::Sound.Get();
    // This way of playing takes no position, so a pen out of the camera's view must be kept silent
    // here.
    if (manager == nullptr || !IsVisibleOnMainCamera()) {
        return std::nullopt;
    }
    manager->PlayAnimalRandom(GetAnimalModelId());
    return GetAnimalModelId();
}

void MapObjectCote::PlaySoundBoost() const { Utils::PlaySound(*this, SoundManager::GetSoundCollectPlant()); }

// --- The alarm bubble

bool MapObjectCote::HasFreeSlot() const { return GetFreeSlot() != nullptr; }

// Asks the model whether the first contract could run, without naming a slot.
bool MapObjectCote::CanFeedNow() const
{
    const UserMapObjectCote* model = CoteModel();
    auto contract = FirstContract();
    return model != nullptr && contract != nullptr && model->CanRunContract(*contract, nullptr);
}

bool MapObjectCote::IsFoodOfferAvailable() const { return IsStillAvailable(OfferAnimalFood); }

bool MapObjectCote::IsNeedCollectAlarm() const
{
    UserMapObjectCote* model = CoteModel();
    return !_isAnimalsPanelShowed && model != nullptr && model->hasCompletedSlots();
}

bool MapObjectCote::IsNeedBuyFeedAlarm() const
{
    if (_isAnimalsPanelShowed) {
        return false;
    }
    // Feeding is worth showing if it can be done at once, or if a slot is free and the current
    // offer has free food. The order matters: the offer is read only after it is known to be
    // available.
    return CanFeedNow() || (HasFreeSlot() && IsFoodOfferAvailable() && OfferAnimalFood->HasFree());
}

bool MapObjectCote::IsNeedAdFeedAlarm(int& adPoint) const
{
    // The caller's value is -1 on every path that returns false; the point is written only once
    // the offer has confirmed that an advert is needed.
    adPoint = -1;
    if (_isAnimalsPanelShowed || CanFeedNow() || !HasFreeSlot() || !IsFoodOfferAvailable()) {
        return false;
    }
    int point = -1;
    if (!OfferAnimalFood->NeedAd(point)) {
        return false;
    }
    adPoint = point;
    return true;
}

// The timer is wanted while no alarm is due, as it polls for the next one, and throughout the main
// tutorial. With the animals panel open all three alarms answer no, so the result is then true.
bool MapObjectCote::IsNeedRunAlarmTimer() const
{
    if (IsMainTutorRunning()) {
        return true;
    }
    int adPoint = -1;
    return !IsNeedCollectAlarm() && !IsNeedBuyFeedAlarm() && !IsNeedAdFeedAlarm(adPoint);
}

// Through the floating-panels manager when the main scene has one, else straight from its template.
void MapObjectCote::CreateAlarmPanel()
{
    // The manager delivers the bubble later, perhaps after the pen has gone, in which case it is
    // destroyed. If spawning fails, the error is swallowed and the pen goes on without a bubble.
    if (FloatingPanelsManager* manager = Game::FloatingPanels()) {
        engine::Handle<MapObjectCote> self(this);
        manager->SpawnDoubleItemAdPanel(*this).Done(
            [self](const FloatingPanelsManager::Panel& bubble) {
                MapObjectCote* cote = self.Get();
                if (cote != nullptr && !cote->Disposed && bubble) {
                    cote->OnAlarmPanelArrived(&bubble->GetGameObject());
                } else if (bubble) {
                    engine::Object::Destroy(&bubble->GetGameObject());
                }
            },
            [](const std::exception_ptr&) {});
        return;
    }
    const std::string path = std::string(PanelTemplates::PANELS) + std::string(FloatingPanelsManager::DOUBLE_ITEM_AD);
    if (std::optional<engine::Template> bubble = PanelTemplates::Load(path)) {
        OnAlarmPanelArrived(&bubble->Instantiate(&GetGameObject()));
    }
}

void MapObjectCote::OnAlarmPanelArrived(engine::GameObject* bubble)
{
    auto* panel = bubble != nullptr ? bubble->GetComponent<DoubleItemAdPanel>() : nullptr;
    if (panel == nullptr) {
        return;
    }
    _alarmPanel = panel;
    // Stays hidden until ShowAlarm has decided what it should say.
    bubble->SetActive(false);
    if (auto* button = bubble->GetComponentInChildren<BasicButton>(true)) {
        engine::Handle<MapObjectCote> self(this);
        _alarmTap = button->onClick().Subscribe([self](const engine::Unit&) {
            if (MapObjectCote* cote = self.Get()) {
                cote->OnAlarmTap();
            }
        });
    }
    auto contract = FirstContract();
    const std::optional<ItemCount> result = contract != nullptr ? contract->Result() : std::nullopt;
    // The first item is the product, for collecting, and the second the food, for feeding; either
    // may be null.
    panel->SetFirstItem(result ? result->GetItem() : nullptr);
    panel->SetSecondItem(FoodItem());
    // Must be set before the call below, which returns at once without it.
    _alarmPanelCreated = true;
    UpdateAlarmVisible();
}

void MapObjectCote::OnAlarmTap()
{
    const MapBase* map = Container();
    if (map != nullptr && map->IsEditorTouchActive()) {
        return;
    }
    WindowsController* windows = Game::Windows();
    // Open screens are closed first and the pen's own tap follows. Without a windows controller an
    // already resolved promise leads down the same path.
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise(ALARM_TAP_TAG)
                                                      : engine::Promise<void>::Resolved();
    engine::Handle<MapObjectCote> self(this);
    closed.Done([self] {
        if (MapObjectCote* cote = self.Get()) {
            cote->OnClick();
        }
    });
}

void MapObjectCote::UpdateAlarmVisible()
{
    // Changes made before the bubble arrives need no record, since OnAlarmPanelArrived calls this
    // again.
    if (!_alarmPanelCreated) {
        return;
    }
    engine::Handle<MapObjectCote> self(this);
    // The decision waits for the next frame and is taken from the state found then, so callers may
    // still be in the middle of their changes. Several calls in one frame simply repeat it.
    Utils::NextFrame().Done([self] {
        if (MapObjectCote* cote = self.Get(); cote != nullptr && cote->_alarmPanel) {
            cote->ShowAlarm();
        }
    });
}

// One need is shown at a time, in order of weight: collecting, then feeding, then an advert for
// food. With both a finished slot and food at hand, the product is shown. During the main tutorial
// the bubble stays hidden.
void MapObjectCote::ShowAlarm()
{
    DoubleItemAdPanel& panel = *_alarmPanel;
    int adPoint = -1;
    bool shown = true;
    if (IsMainTutorRunning()) {
        shown = false;
    } else if (IsNeedCollectAlarm()) {
        panel.ShowFirstItem();
    } else if (IsNeedBuyFeedAlarm()) {
        panel.ShowSecondItem();
    } else if (IsNeedAdFeedAlarm(adPoint)) {
        panel.ShowAd(adPoint);
    } else {
        shown = false;
    }
    if (shown) {
        // Placed before it is switched on, so it does not appear in its old spot.
        PlaceAlarmPanel();
    }
    panel.GetGameObject().SetActive(shown);
}

// Art with a "panel" bone places the bubble itself; without it the bubble floats
// over the pen's footprint, upright even when the pen is turned.
void MapObjectCote::PlaceAlarmPanel()
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller != nullptr && controller->HasBone(FloatingPanelsManager::PANEL_BONE)) {
        return;
    }
    engine::Transform& bubble = _alarmPanel->GetTransform();
    FloatingCanvas::SetupTransformOnCollider(bubble, GetGameObject(), FloatingPanelsManager::CONCRETE_HEIGHT, 0.0f);
    engine::Vector3 scale = bubble.LocalScale();
    // The bubble takes the sign of the pen's scale so that the two cancel out: a pen at -1 turns a
    // bubble of 0.8 into -0.8, which shows as 0.8. Without the absolute value a second call would
    // turn it back to 0.8 and mirror it.
    scale.x = std::abs(scale.x) * (GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f);
    bubble.SetLocalScale(scale);
}

void MapObjectCote::RunAlarmTimer()
{
    // A running timer is replaced, so there is at most one.
    _alarmTimer.Dispose();
    engine::Handle<MapObjectCote> self(this);
    _alarmTimer = engine::FrameStreams::Interval(ALARM_TIMER_INTERVAL, [self] {
        if (MapObjectCote* cote = self.Get()) {
            cote->OnAlarmTimer();
        }
    });
    // The first check happens at once instead of an interval later. It has to follow the
    // assignment above, because OnAlarmTimer may dispose of the timer straight away.
    OnAlarmTimer();
}

void MapObjectCote::OnAlarmTimer()
{
    // The bubble is refreshed before the timer may stop, so the tick that finds a need also gets
    // it shown.
    UpdateAlarmVisible();
    if (!IsNeedRunAlarmTimer()) {
        _alarmTimer.Dispose();
    }
}

// --- Offers

void MapObjectCote::AddListeners()
{
    if (EventController::Instance() == nullptr) {
        return;
    }
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
        this, &MapObjectCote::OnOfferAnimalUpdate));
    // Set only after the registration, so RemoveListeners acts only when there is a listener to
    // remove.
    _listening = true;
    const std::shared_ptr<Item> food = FoodItem();
    const auto count = food != nullptr ? food->UserReactive() : nullptr;
    if (count == nullptr) {
        return;
    }
    engine::Handle<MapObjectCote> self(this);
    // A change in the food count can make feeding possible or impossible, so the bubble is checked
    // again.
    _foodCount = count->Subscribe([self](const int&) {
        if (MapObjectCote* cote = self.Get()) {
            cote->UpdateAlarmVisible();
        }
    });
}

void MapObjectCote::RemoveListeners()
{
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectCote::OnOfferAnimalUpdate));
    }
    _listening = false;
}

void MapObjectCote::CheckOfferAnimalFood()
{
    // An offer that still holds is kept; the search runs only for a signed-in user on the owner's
    // map.
    if (IsStillAvailable(OfferAnimalFood) || Game::User == nullptr || !IsOwnMap()) {
        return;
    }
    const std::shared_ptr<Item> food = FoodItem();
    // Replaces the lapsed offer in any case, with null if there is no food item.
    OfferAnimalFood = food != nullptr ? OfferSelling(*food) : nullptr;
}

void MapObjectCote::CheckOfferAnimalBoost()
{
    if (IsStillAvailable(OfferAnimalBoost) || Game::User == nullptr || !IsOwnMap()) {
        return;
    }
    // Differs from the food offer: without a boost item the old offer stays in place.
    if (const std::shared_ptr<Item> boost = BoostItem()) {
        OfferAnimalBoost = OfferSelling(*boost);
    }
}

void MapObjectCote::OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event)
{
    const std::shared_ptr<UserOfferBuyAnimalFood> offer = HeldOffer(event.Offer);
    if (offer == nullptr || !IsOwnMap()) {
        return;
    }
    // Food and boost are tested separately, so one offer that sells both fills both places. An
    // offer still available is not replaced by the new one.
    if (const std::shared_ptr<Item> food = FoodItem(); !IsStillAvailable(OfferAnimalFood) && food != nullptr && offer->HasItem(*food)) {
        OfferAnimalFood = offer;
    }
    if (const std::shared_ptr<Item> boost = BoostItem(); !IsStillAvailable(OfferAnimalBoost) && boost != nullptr && offer->HasItem(*boost)) {
        OfferAnimalBoost = offer;
    }
}

void MapObjectCote::OnDestroy()
{
    // Listeners, timers and subscriptions end before the base class tears the object down, so none
    // of them calls into a pen that is half gone.
    RemoveListeners();
    _foodCount.Dispose();
    _alarmTimer.Dispose();
    _alarmTap.Dispose();
    _animalSoundTimer.Dispose();
    ReleaseAnimalsPanel();
    MapObjectProductionAbstract::OnDestroy();
}
