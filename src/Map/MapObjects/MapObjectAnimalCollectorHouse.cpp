/*
 * Ties one house on the map to the collector count of the map's owner. Init starts the sound timer
 * and subscribes to map object events. Model updates, and events for targets or houses of the
 * kind, lead to UpdateAnimals, which each kind implements with the help of ListKindTargets and
 * RandomActiveTarget. Taps and the finished-contract icons both go through the collector model, so
 * the house keeps no count of its own. OnDestroy undoes what Init set up.
 */
#include "Map/MapObjects/MapObjectAnimalCollectorHouse.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "Static/Settings.h"
#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/HiveFinishContractsIconPlacer.h"
#include "UI/Utils/MathUtils.h"
#include "User/AllUsers.h"
#include "User/AnimalCollectors/UserAnimalCollectorBase.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorTarget.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

// The cast gives null both for a missing model and for a model of another class, so callers need a
// single null check.
UserMapObjectAnimalCollectorHouse* MapObjectAnimalCollectorHouse::HouseModel() const
{
    return dynamic_cast<UserMapObjectAnimalCollectorHouse*>(UserMapObject.get());
}

// May run more than once: the sound timer replaces itself and _listening keeps the handler from
// being registered twice, which would refresh the animals twice per event.
void MapObjectAnimalCollectorHouse::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectProduction::Init(size, container);
    RunAnimalSoundTimer();
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, &MapObjectAnimalCollectorHouse::OnUserMapObjectUpdated));
        _listening = true;
    }
}

void MapObjectAnimalCollectorHouse::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    // The pointer is moved into the base here, so the parameter is empty afterwards; later code
    // must read the UserMapObject member.
    MapObjectProduction::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    // The promise can outlive the house, so the callback holds a handle and does nothing when the
    // house is gone.
    engine::Handle<MapObjectAnimalCollectorHouse> self(this);
    map->FinishedLoadingPromise.Then([self] {
        if (MapObjectAnimalCollectorHouse* house = self.Get()) {
            house->UpdateAnimals();
        }
    });
}

void MapObjectAnimalCollectorHouse::RunAnimalSoundTimer()
{
    // Drops the earlier timer first; otherwise a second Init would leave two running and double
    // the chance of a sound.
    _animalSoundTimer.Dispose();
    engine::Handle<MapObjectAnimalCollectorHouse> self(this);
    _animalSoundTimer = engine::FrameStreams::Interval(AnimalSoundInterval, [self] {
        if (const MapObjectAnimalCollectorHouse* house = self.Get()) {
            house->PlaySoundAnimal();
        }
    });
}

void MapObjectAnimalCollectorHouse::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& e)
{
    const ::UserMapObject* model = e.UserMapObject.get();
    const MapBase* map = Game::Map();
    // Maps are compared by address, so a change on a map other than the one now shown is ignored
    // even when the object is of the right kind.
    if (model == nullptr || map == nullptr || model->UserMap != &map->UserMap()) {
        return;
    }
    if (IsKindTarget(*model) || IsKindHouse(*model)) {
        UpdateAnimals();
    }
}

bool MapObjectAnimalCollectorHouse::IsOwnMap() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

bool MapObjectAnimalCollectorHouse::HasSlots() const
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    return model != nullptr && !model->Slots.empty();
}

// On the player's own map the collector comes from Game::User, otherwise from the user found by
// the map owner's uid. Null means that some link is missing, and callers treat that as nothing
// ready.
UserAnimalCollectorBase* MapObjectAnimalCollectorHouse::OwnerCollector() const
{
    if (UserMapObject == nullptr || UserMapObject->UserMap == nullptr) {
        return nullptr;
    }
    if (IsOwnMap()) {
        return Game::User != nullptr ? CollectorOf(*Game::User) : nullptr;
    }
    const auto owner = Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(UserMapObject->UserMap->OwnerUid()) : nullptr;
    return owner != nullptr ? CollectorOf(*owner) : nullptr;
}

// Returns handles rather than pointers because the list may be kept while targets are destroyed;
// RandomActiveTarget skips the dead ones.
std::vector<engine::Handle<MapObjectAnimalCollectorTarget>> MapObjectAnimalCollectorHouse::ListKindTargets() const
{
    std::vector<engine::Handle<MapObjectAnimalCollectorTarget>> found;
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return found;
    }
    for (MapObject* object : map->MapObjects()) {
        auto* target = dynamic_cast<MapObjectAnimalCollectorTarget*>(object);
        if (target != nullptr && target->Id() > 0 && target->UserMapObject != nullptr && IsKindTarget(*target->UserMapObject)) {
            found.emplace_back(target);
        }
    }
    return found;
}

// An absent list, an empty list, a missing model and a full house all give null. Of three listed
// targets, one destroyed, one active but claimed by a living animal and one active and free,
// `unclaimed` leaves just the third to draw from; without it the draw is between the last two.
MapObjectAnimalCollectorTarget* MapObjectAnimalCollectorHouse::RandomActiveTarget(
    const std::optional<std::vector<engine::Handle<MapObjectAnimalCollectorTarget>>>& list, bool unclaimed) const
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    if (!list.has_value() || list->empty() || model == nullptr || model->IsFull()) {
        return nullptr;
    }
    std::vector<MapObjectAnimalCollectorTarget*> candidates;
    for (const auto& handle : *list) {
        MapObjectAnimalCollectorTarget* target = handle.Get();
        const UserMapObjectAnimalCollectorTarget* targetModel = target != nullptr ? target->UserMapObjectTarget() : nullptr;
        // The claim counts only while the claiming animal is alive, so an animal destroyed on its
        // way does not block the target.
        if (targetModel != nullptr && targetModel->IsActive() && !(unclaimed && target->Claimant.IsAlive())) {
            candidates.push_back(target);
        }
    }
    return candidates.empty() ? nullptr : Utils::RandomElement(candidates);
}

std::int32_t MapObjectAnimalCollectorHouse::ReadyContractsCount() const
{
    UserAnimalCollectorBase* collector = OwnerCollector();
    return collector != nullptr ? collector->GetReadyContractsCount() : 0;
}

std::shared_ptr<const Contract> MapObjectAnimalCollectorHouse::ReadyContract() const
{
    UserAnimalCollectorBase* collector = OwnerCollector();
    return collector != nullptr ? collector->ProductionContract() : nullptr;
}

void MapObjectAnimalCollectorHouse::UpdateAfterContent()
{
    MapObjectProduction::UpdateAfterContent();
    if (auto* placer = GetGameObject().GetComponentInChildren<HiveFinishContractsIconPlacer>(true)) {
        placer->Init(this);
    }
}

void MapObjectAnimalCollectorHouse::SetupPanels()
{
    const UserMapObjectAnimalCollectorHouse* model = HouseModel();
    // A house in edit mode gets no result panel.
    if (model == nullptr || model->IsInEditMode()) {
        return;
    }
    for (const engine::Handle<UiPanelBase>& panel : UiPanels) {
        if (auto* placer = dynamic_cast<HiveFinishContractsIconPlacer*>(panel.Get())) {
            // A placer already among the panels is only pointed at this house again, so repeated
            // calls add no second panel.
            placer->Init(this);
            return;
        }
    }
    // One result panel per house, even when its template carries no icon placer.
    if (_resultPanel.IsAlive()) {
        return;
    }
    if (UiPanelBase* panel = MapObjectPanels::Instance().SpawnConcretePanel(*this, ConcretePanelType::HiveResult)) {
        // Kept as a handle: once the panel is destroyed the check above lets a new one be spawned.
        // Listing it in UiPanels lets the next call find its placer.
        _resultPanel = panel;
        UiPanels.emplace_back(panel);
    }
}

// Selection and sound come first and happen on a friend's farm too. With 0 contracts ready the
// owner gets the production panel; with 1 or more the tap collects and opens no panel.
void MapObjectAnimalCollectorHouse::OnClick()
{
    OnSelect();
    PlaySoundOnClick();
    UserMapObjectAnimalCollectorHouse* model = HouseModel();
    // The order matters: the kind's own tap handling is reached only on the player's own map and
    // with a model present.
    if (!IsOwnMap() || model == nullptr || OnOwnerTapBeforeCollect()) {
        return;
    }
    const auto collector = model->UserAnimal();
    if (collector == nullptr || collector->GetReadyContractsCount() < 1) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, ProductionPanelType());
        return;
    }
    model->CollectContract(nullptr);
    PlaySoundCollectProduction();
}

void MapObjectAnimalCollectorHouse::OnTimerProduction()
{
    MapObjectProduction::OnTimerProduction();
    OnAnimalsTimer();
}

void MapObjectAnimalCollectorHouse::PlaySoundOnClick()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound != nullptr && UserMapObject != nullptr && UserMapObject->Entity != nullptr) {
        sound->PlayAnimalRandom(UserMapObject->Entity->ModelId);
    }
}

// Called on each tick of the sound timer. The draw lies between 0 and 1 and passes at 0.02 or
// below, so about one tick in fifty plays a sound.
void MapObjectAnimalCollectorHouse::PlaySoundAnimal() const
{
    if (MathUtils::RandomBetween(0.0f, 1.0f) > AnimalSoundProbability) {
        return;
    }
    const Settings* settings = Game::Settings();
    // Missing settings count as 3D sound on.
    if (settings == nullptr || settings->IS_3D_SOUND) {
        if (const auto sound = SoundManager::GetAnimalRandom(AnimalSoundKey())) {
            Utils::PlaySound(*this, *sound);
        }
        return;
    }
    SoundManager* sound = Game::Sound.Get();
    // This call passes only a sound key and no place, so a house out of view has to be silenced
    // here; the 3D branch passes the house itself.
    if (sound != nullptr && IsVisibleOnMainCamera()) {
        sound->PlayAnimalRandom(AnimalSoundKey());
    }
}

void MapObjectAnimalCollectorHouse::PlaySoundCollectProduction() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectProduction();
    }
}

// The delegate must name the same object and method as in Init to match the registration. The
// controller may already be gone, so it is checked again, and the flag is cleared either way.
void MapObjectAnimalCollectorHouse::OnDestroy()
{
    _animalSoundTimer.Dispose();
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, &MapObjectAnimalCollectorHouse::OnUserMapObjectUpdated));
    }
    _listening = false;
    MapObjectProduction::OnDestroy();
}
