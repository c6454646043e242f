/*
 * Gives a production object a pet's behaviour: a walking component, a bubble when a contract is
 * complete, and a panel that holds the pet still while open. Start decides whether the component
 * and the bubble are needed. The bubble's tap leads back to OnClick, so tapping pet or bubble has
 * the same effect. Panels arrive and close asynchronously, and their callbacks check a handle to
 * the pet first.
 */
#include "Map/MapObjects/MapObjectPet.h"

#include "Map/Components/MapObjectPetComponent.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/PetMovableLogic.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/UserMap.h"

void MapObjectPet::Start()
{
    // Not the building's start: a pet has no speed-up offer to listen for.
    MapObjectProductionAbstract::Start();
    // A "pet_house" gets no component, so OpenProductionPanel finds no walk for it and just opens
    // the panel.
    if (UserMapObject != nullptr && UserMapObject->Entity != nullptr && UserMapObject->Entity->Type != "pet_house") {
        AddMapComponent<MapObjectPetComponent>();
    }
    // Covers a contract that was already complete when the object started; on another player's map
    // no bubble appears.
    const UserMapObjectProduction* model = ProductionModel();
    if (IsOwnPet() && model != nullptr && model->HasCompletedContract()) {
        AddAlarm();
    }
}

bool MapObjectPet::IsOwnPet() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

void MapObjectPet::AddAlarm()
{
    // The flag guards the time while the panel loads, when alarm is still empty and a second call
    // would create another bubble.
    if (alarm.IsAlive() || creatingAlarm) {
        return;
    }
    creatingAlarm = true;
    engine::Handle<MapObjectPet> self(this);
    MapObjectPanels::Instance().SpawnAlarmPanel(*this).Then([self](const MapObjectPanels::Panel& bubble) {
        MapObjectPet* pet = self.Get();
        // The pet was destroyed during loading, so the bubble has no owner and is destroyed at
        // once.
        if (pet == nullptr) {
            if (engine::GameObject* orphan = bubble.Get()) {
                engine::Object::Destroy(orphan);
            }
            return;
        }
        pet->creatingAlarm = false;
        MapObjectAlarmIcon::Take(pet->alarm, pet->_alarmTap, bubble, {0, ALARM_RAISE}, [self] {
            if (MapObjectPet* tapped = self.Get()) {
                tapped->OnClick();
            }
        });
    });
}

void MapObjectPet::RemoveAlarm()
{
    // Can be called with no bubble present, as OnClick and OnDestroy do; the handle is emptied so
    // that AddAlarm can make a new one.
    if (engine::GameObject* bubble = alarm.Get()) {
        engine::Object::Destroy(bubble);
    }
    alarm = {};
    _alarmTap.Dispose();
}

void MapObjectPet::OnClick()
{
    RemoveAlarm();
    MapObjectProduction::OnClick(0);
}

bool MapObjectPet::RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot)
{
    // The contract is moved away here and must not be used afterwards. Listeners of onContractRun
    // hear about accepted contracts, not refused ones.
    if (!MapObjectProduction::RunContract(std::move(contract), slot)) {
        return false;
    }
    onContractRun.Invoke();
    return true;
}

void MapObjectPet::OpenProductionPanel()
{
    engine::Promise<void> closed = MapObjectPanels::Instance().OpenVariablePanelUntilClosed(*this, "PetPanel");
    const auto* component = GetMapComponent<MapObjectPetComponent>();
    PetMovableLogic* walk = component != nullptr ? component->GetPetMovableLogic() : nullptr;
    if (walk == nullptr) {
        return;
    }
    // The pet stands still while its panel is open and resumes when closed resolves.
    walk->SetIsRandomMoving(false);
    engine::Handle<MapObjectPet> self(this);
    closed.Then([self] {
        const MapObjectPet* pet = self.Get();
        // Looked up afresh, since the pet or its component may have gone while the panel was open.
        const auto* petComponent = pet != nullptr ? pet->GetMapComponent<MapObjectPetComponent>() : nullptr;
        if (PetMovableLogic* petWalk = petComponent != nullptr ? petComponent->GetPetMovableLogic() : nullptr) {
            petWalk->SetIsRandomMoving(true);
        }
    });
}

void MapObjectPet::OnDestroy()
{
    // The bubble is a separate object, so it is destroyed explicitly before the base class cleans
    // up.
    RemoveAlarm();
    MapObjectProduction::OnDestroy();
}
