/*
 * Drives one fish pond on the map: its art state, working bubbles, alarm, panels and taps. The
 * container binds the pond through InitContainer, with a model slot or with none, and calls it
 * again when the placeholder turns into a bought pond. From then on interval timers poll the
 * storage and the slot, while taps, panel calls and offer events arrive from outside. RunContract,
 * SpeedUpContract and CollectContract ignore the slot they are given and use Slot. Timers, loads
 * and window callbacks hold a handle and look the pond up again, because it can be destroyed
 * before they run.
 */
#include "Map/MapObjects/MapObjectFishSlot.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/FishBubblesDummy.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Map/MapObjects/MapObjectFishStorage.h"
#include "UI/Floating/FishFinishIcon.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Buffs/UserBuffs.h"
#include "User/GameChecks.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace {

// Applies to loaded bubbles only; a marker found in the art keeps its own place.
constexpr engine::Vector3 BUBBLES_LOCAL_POSITION{0.025f, -0.2f, 0.0f};
constexpr engine::Vector2 ALARM_OFFSET{0.5f, 0.0f};

} // namespace

void MapObjectFishSlot::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObjectProductionAbstract::Init(size, container);
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectFishSlot::OnOfferAnimalUpdate));
        // Remembers that the listener was really added, so OnDestroy removes only what was
        // registered here.
        _offerListening = true;
    }
}

// Runs once for a fresh pond and a second time when the placeholder gets its slot. A placeholder
// stops after the content update: with no slot it has nothing to poll.
void MapObjectFishSlot::InitContainer(MapObjectFishSlotsContainer& container, std::shared_ptr<UserMapObjectSlot> slot)
{
    FishContainer = &container;
    Slot = std::move(slot);
    // FishContainer and Slot must be set before this, because the art state and the alarm check
    // read both.
    UpdateContent();
    if (Slot == nullptr) {
        return;
    }
    engine::Handle<MapObjectFishSlot> self(this);
    if (!IsStorageBuilt()) {
        // An earlier timer is stopped first, so a second call still leaves a single one running.
        firstSlotUpdate.Dispose();
        firstSlotUpdate = engine::FrameStreams::Interval(STORAGE_WAIT_SECONDS, [self] {
            MapObjectFishSlot* pond = self.Get();
            if (pond != nullptr && pond->IsStorageBuilt()) {
                // The first tick that finds a built storage ends the poll and switches the art
                // from "st_0" to "st_1".
                pond->firstSlotUpdate.Dispose();
                pond->UpdateGraphics();
            }
        });
    }
    slotWorkingUpdate.Dispose();
    slotWorkingUpdate = engine::FrameStreams::Interval(BUBBLES_CHECK_SECONDS, [self] {
        if (MapObjectFishSlot* pond = self.Get()) {
            pond->CheckWorkingBubbles();
        }
    });
}

MapObjectFishStorage* MapObjectFishSlot::Storage()
{
    // The kept handle is reused until the storage is destroyed or marked disposed. Otherwise the
    // map's objects are scanned and the first match is kept; a miss is not remembered, so the next
    // call scans again.
    if (MapObjectFishStorage* kept = _storage.Get(); kept != nullptr && !kept->Disposed) {
        return kept;
    }
    _storage = {};
    if (const MapBase* map = Container()) {
        for (MapObject* object : map->MapObjects()) {
            if (auto* storage = dynamic_cast<MapObjectFishStorage*>(object)) {
                _storage = storage;
                return storage;
            }
        }
    }
    return nullptr;
}

bool MapObjectFishSlot::IsStorageBuilt()
{
    const MapObjectFishStorage* storage = Storage();
    return storage != nullptr && storage->IsBuilt();
}

void MapObjectFishSlot::OnClick(int needPage)
{
    // The gates run in order: owner, base click, game checks, then storage. On a map that is not
    // the player's own, not even the base click runs.
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    MapObject::OnClick();
    if (Game::Checks == nullptr || !Game::Checks->IsFishStorageAvailable(true)) {
        return;
    }
    MapObjectFishStorage* storage = Storage();
    if (storage != nullptr && storage->IsBuilt()) {
        if (Slot == nullptr) {
            OpenSlotPurchase();
        } else if (Slot->IsRunning()) {
            MapObjectPanels::Instance().OpenVariablePanel(*this, "FishProcess");
        } else {
            // Zero and negative pages become 0: needPage 3 is passed as 3, -1 as 0.
            MapObjectPanels::Instance().OpenVariablePanel(*this, "Planting", needPage > 0 ? needPage : 0);
        }
        return;
    }
    MapBase* map = Container();
    // A storage that stands but is not built yet receives the tap as if it had been touched
    // itself. With no storage on the map the tap ends here.
    if (storage != nullptr && map != nullptr && map->TouchController) {
        map->TouchController->SimulateTouch(storage);
    }
}

void MapObjectFishSlot::OpenSlotPurchase()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundNewBuilding();
    }
    WindowsController* windows = Game::Windows();
    MapObjectFishSlotsContainer* container = FishContainer.Get();
    if (windows == nullptr || container == nullptr) {
        return;
    }
    WindowsControllerExtension::OpenBuyFishSlotWindow(*windows, *container);
    // The purchase may have changed what the player holds: the alarm is checked again.
    _windowClosed.Dispose();
    engine::Handle<MapObjectFishSlot> self(this);
    // The handler does not look at which window closed: the first close after this point ends the
    // subscription and checks the alarm.
    _windowClosed = windows->WindowClosedEvent.Subscribe([self](AbstractWindow*) {
        if (MapObjectFishSlot* pond = self.Get()) {
            pond->_windowClosed.Dispose();
            pond->UpdateAlarm();
        }
    });
}

void MapObjectFishSlot::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundWater();
    }
}

void MapObjectFishSlot::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    // The steps below need a living pond with a model, so this is checked after the base step and
    // not before it.
    if (Disposed || UserMapObject == nullptr) {
        return;
    }
    UpdateGraphics();
    UpdateAlarm();
    CheckOfferFieldBoost();
}

void MapObjectFishSlot::CheckOfferFieldBoost() { CheckSpeedUpOffer(OfferFishBoost, MapObjectFeatures::IsOwnerCurrent(*this)); }

void MapObjectFishSlot::OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event)
{
    // Passes the same owner condition as CheckOfferFieldBoost, so an offer that arrives by event
    // is held to the same rule as one that is looked up.
    TakeUpdatedSpeedUpOffer(OfferFishBoost, event.Offer, MapObjectFeatures::IsOwnerCurrent(*this));
}

void MapObjectFishSlot::UpdateGraphics()
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr) {
        return;
    }
    // All three are needed: a bought pond shows "st_0" while the storage is unbuilt, and the
    // placeholder shows it at all times.
    const bool stocked = Slot != nullptr && FishContainer.IsAlive() && IsStorageBuilt();
    const std::string state = stocked ? "st_1" : "st_0";
    if (controller->HasAnimation(state)) {
        // The enabled flag is put back after Play, so redrawing the state neither starts nor stops
        // a controller that was set otherwise. Art without the wanted state is left as it is.
        const bool enabled = controller->Enabled();
        controller->Play(state, true);
        controller->SetEnabled(enabled);
    }
}

void MapObjectFishSlot::SetupPanels()
{
    MapObjectProductionAbstract::SetupPanels();
    if (UserMapObject == nullptr || UserMapObject->IsInEditMode()) {
        return;
    }
    // An icon that already exists is bound again instead of spawning another, so repeated calls do
    // not pile up icons. In edit mode neither happens.
    for (const engine::Handle<UiPanelBase>& panel : UiPanels) {
        if (auto* icon = dynamic_cast<FishFinishIcon*>(panel.Get())) {
            icon->Init(this);
            return;
        }
    }
    if (UiPanelBase* spawned = MapObjectPanels::Instance().SpawnFishResultPanel(*this)) {
        UiPanels.emplace_back(spawned);
    }
}

bool MapObjectFishSlot::IsAlarmNeeded() const
{
    const MapObjectFishSlotsContainer* container = FishContainer.Get();
    const UserMapObjectFishSlot* model = container != nullptr ? container->UserFishSlots() : nullptr;
    // A pond with a slot never needs the alarm; only the placeholder gets as far as the price.
    if (Slot != nullptr || model == nullptr || !MapObjectFeatures::IsOwnerCurrent(*this) || Game::Checks == nullptr) {
        return false;
    }
    const std::vector<ItemCount> price = model->GetNextSlotPrice();
    // An empty price list means no alarm, without asking whether it can be paid.
    return !price.empty() && Game::Checks->EnoughItems(price, 1, 0, false);
}

void MapObjectFishSlot::UpdateAlarm()
{
    if (!IsAlarmNeeded()) {
        CloseAlarm();
        return;
    }
    // At most one alarm exists or is on its way. The flag covers the time between the request and
    // the icon's arrival, when the handle is still empty; without it a second call in that gap
    // would spawn a second icon.
    if (alarm.IsAlive() || alarmPanelIsCreating) {
        return;
    }
    alarmPanelIsCreating = true;
    engine::Handle<MapObjectFishSlot> self(this);
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Then([self](const MapObjectPanels::Panel& icon) {
        MapObjectFishSlot* pond = self.Get();
        if (pond == nullptr || pond->Disposed) {
            // The pond went away while the icon was loading, so nobody would own the icon: it is
            // destroyed here.
            if (icon.IsAlive()) {
                engine::Object::Destroy(icon.Get());
            }
            return;
        }
        pond->alarmPanelIsCreating = false;
        MapObjectAlarmIcon::Take(pond->alarm, pond->_alarmTap, icon, ALARM_OFFSET, [self] {
            if (MapObjectFishSlot* tapped = self.Get()) {
                // Tapping the alarm takes the same path as tapping the pond, which for the
                // placeholder leads to the purchase window.
                tapped->OnClick();
            }
        });
        // The state may have changed while the bubble was on its way.
        if (!pond->IsAlarmNeeded()) {
            // For example, the slot was bought during the load: Slot is now set, IsAlarmNeeded
            // returns false and the new icon is removed at once.
            pond->CloseAlarm();
        }
    });
}

// May be called with no alarm up. It does not cancel an icon still being created; the callback in
// UpdateAlarm deals with that one when it arrives.
void MapObjectFishSlot::CloseAlarm()
{
    if (engine::GameObject* icon = alarm.Get()) {
        engine::Object::Destroy(icon);
    }
    alarm = {};
    _alarmTap.Dispose();
}

// Tries the kept object, then a marker in the art, then a load. The load gives nothing to this
// call: its callback fills the handle, and a later check picks it up.
engine::GameObject* MapObjectFishSlot::WorkingBubbles()
{
    if (engine::GameObject* cached = fish_slots_work.Get()) {
        return cached;
    }
    // A load already asked for: the art had no marker, and a failed asset stays failed.
    if (_bubblesLoading) {
        return nullptr;
    }
    if (auto* marker = GetGameObject().GetComponentInChildren<FishBubblesDummy>(true)) {
        fish_slots_work = &marker->GetGameObject();
        return fish_slots_work.Get();
    }
    LoadWorkingBubbles();
    return nullptr;
}

// Loaded once: a missing asset is reported, not asked for again every check.
void MapObjectFishSlot::LoadWorkingBubbles()
{
    MapBase* map = Container();
    if (_bubblesLoading || map == nullptr) {
        return;
    }
    // Set only once a map is there and never cleared, so a pond without a map can still try later,
    // while a started load is the only one in the pond's life.
    _bubblesLoading = true;
    engine::Handle<MapObjectFishSlot> self(this);
    map->AssetManagerLocal.Create(std::string(BUBBLES_PATH), &GetGameObject())
        .Then([self](const engine::Handle<engine::GameObject>& bubbles) {
            MapObjectFishSlot* pond = self.Get();
            engine::GameObject* loaded = bubbles.Get();
            if (pond == nullptr) {
                if (loaded != nullptr) {
                    engine::Object::Destroy(loaded);
                }
                return;
            }
            if (loaded == nullptr) {
                GameLogger::warning("Error in MapObjectFishSlot - no bubbles");
                return;
            }
            loaded->GetTransform().SetLocalPosition(BUBBLES_LOCAL_POSITION);
            // Starts hidden even if the slot is already running; the next CheckWorkingBubbles
            // turns it on.
            loaded->SetActive(false);
            pond->fish_slots_work = loaded;
        });
}

void MapObjectFishSlot::CheckWorkingBubbles()
{
    const bool running = Slot != nullptr && Slot->IsRunning();
    // Both values start as false, so a pond that has never run does not search for or load
    // bubbles.
    if (running == lastUpdateWorking) {
        return;
    }
    if (engine::GameObject* bubbles = WorkingBubbles()) {
        bubbles->SetActive(running);
        // Updated only when there were bubbles to switch. If a slot starts while they are still
        // loading, running stays true against false here, and the check repeats every 0.3 seconds
        // until they can be shown.
        lastUpdateWorking = running;
    }
}

bool MapObjectFishSlot::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* /*slot*/)
{
    MapObjectFishSlotsContainer* container = FishContainer.Get();
    // The contract is moved into the container's call and must not be used after it. Sound and
    // buffs follow only when the container accepted the start.
    if (Slot == nullptr || container == nullptr || !container->RunContract(std::move(contract), Slot.get())) {
        return false;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundWater();
    }
    if (Game::User != nullptr && Game::User->Buffs != nullptr) {
        Game::User->Buffs->OnProductionStart(*this);
    }
    return true;
}

bool MapObjectFishSlot::SpeedUpContract(UserMapObjectSlot* /*slot*/, const std::optional<ItemCount>& ticketItem)
{
    MapObjectFishSlotsContainer* container = FishContainer.Get();
    return Slot != nullptr && container != nullptr && container->SpeedUpContract(Slot.get(), ticketItem);
}

bool MapObjectFishSlot::CollectContract(UserMapObjectSlot* /*slot*/)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
    MapObjectFishSlotsContainer* container = FishContainer.Get();
    // The check for a missing Slot matters: the container takes a null slot as a request for the
    // first ready one, so a placeholder would otherwise harvest another pond.
    return Slot != nullptr && container != nullptr && container->CollectContract(Slot.get());
}

std::shared_ptr<const ::Contract> MapObjectFishSlot::GetFirstCompletedContract() const
{
    return Slot != nullptr && Slot->IsReady() ? Slot->Contract.Value() : nullptr;
}

MapObjectProductionAbstract::SlotList MapObjectFishSlot::GetFreeSlots() const
{
    return Slot != nullptr && Slot->IsFree() ? SlotList{Slot} : SlotList{};
}

UserMapObjectSlot* MapObjectFishSlot::GetActiveOrCompletedSlot() const
{
    // The pointer is borrowed from Slot, which keeps the ownership. A free slot and the
    // placeholder both give null.
    return Slot != nullptr && (Slot->IsRunning() || Slot->IsReady()) ? Slot.get() : nullptr;
}

bool MapObjectFishSlot::HasContract(const ::Contract* contract) const
{
    const MapObjectFishSlotsContainer* container = FishContainer.Get();
    // The container answers this, so the result is not limited to this pond's own slot.
    return container != nullptr && container->HasContract(contract);
}

void MapObjectFishSlot::OnDestroy()
{
    // The delegate is bound to this pond's address, so it has to be removed with the same object
    // and method before the pond is gone.
    if (_offerListening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>>(
            this, &MapObjectFishSlot::OnOfferAnimalUpdate));
    }
    _offerListening = false;
    firstSlotUpdate.Dispose();
    slotWorkingUpdate.Dispose();
    _windowClosed.Dispose();
    CloseAlarm();
    MapObjectProductionAbstract::OnDestroy();
}
