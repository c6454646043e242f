/*
 * Drives a pet that switches between roaming and waiting, according to whether its owner could
 * start a contract now. Start places the pet and begins a one-second timer; each tick recomputes
 * the state through CheckState, and UpdateByState turns a change into movement and bubble
 * visibility. An open contract window suspends the ticks, and its closing forces a fresh
 * evaluation. Asynchronous callbacks hold an engine::Handle instead of a bare pointer, because the
 * pet may be destroyed before they run.
 */
#include "Map/MapObjects/MapObjectProductionPet.h"

#include "Core/TileBaseType.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/PetProductionMovableLogic.h"
#include "Map/MapTouchController.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/General/ItemCountView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/UserMap.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float PetTimerSeconds = 1.0f;
constexpr float CameraMoveSeconds = 0.3f;
constexpr const char* BubbleTapTag = "MapObjectProductionPet.OnClick";

} // namespace

UserMapObjectProductionPet* MapObjectProductionPet::ProductionPetModel() const
{
    return dynamic_cast<UserMapObjectProductionPet*>(UserMapObject.get());
}

PetProductionMovableLogic* MapObjectProductionPet::PetMovableLogic() const
{
    return dynamic_cast<PetProductionMovableLogic*>(MovableLogic());
}

bool MapObjectProductionPet::IsOwnPet() const
{
    return UserMapObject != nullptr && UserMapObject->UserMap != nullptr && UserMapObject->UserMap->IsOwnerCurrent();
}

void MapObjectProductionPet::Start()
{
    MapObjectProductionAbstract::Start();
    // The movable logic must exist before UpdateByState runs below, which otherwise returns
    // without giving any movement order.
    SetMovableLogic(std::make_unique<PetProductionMovableLogic>(UserMapObject != nullptr ? UserMapObject->Entity : nullptr, true));
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road};
    SetIsRepresentInMatrix(false);
    CreateAlarmPanel();
    // Placed before its state is applied: a waiting pet would otherwise set
    // off for its stay cell from wherever the object was made.
    _currentState = GetCurrentState();
    SetPosition(GetStartPos(), true, true);
    UpdateByState(true);
    engine::Handle<MapObjectProductionPet> self(this);
    auto tick = [self] {
        if (MapObjectProductionPet* pet = self.Get()) {
            pet->OnPetTimer();
        }
    };
    _petTimer = engine::FrameStreams::Interval(PetTimerSeconds, tick);
    // The first check runs at once instead of waiting a full interval.
    tick();
}

void MapObjectProductionPet::OnDestroy()
{
    // The timer, window watch and tap subscription end before the bubble is destroyed and the base
    // class is torn down. A bubble still loading at this point is destroyed by the callback in
    // CreateAlarmPanel.
    _petTimer.Dispose();
    _windowWatch.Dispose();
    _alarmTap.Dispose();
    if (engine::GameObject* bubble = _alarmPanel.Get()) {
        engine::Object::Destroy(bubble);
    }
    _alarmPanel = {};
    MapObjectProductionAbstract::OnDestroy();
}

int MapObjectProductionPet::GetCurrentState() const
{
    const UserMapObjectProductionPet* model = ProductionPetModel();
    // All conditions must hold together. With energy available but 0 free slots the pet walks, and
    // on someone else's farm it walks whatever the model says.
    const bool canStart = IsOwnPet() && model != nullptr && model->CanUseObjectByTime() && model->GetFreeSlotsCount() > 0
        && model->HasEnergyToStartSlot();
    return canStart ? STATE_WAITING : STATE_WALKING;
}

IsoCell MapObjectProductionPet::GetStartPos() const
{
    // This reads the stored state, so _currentState has to be set before the call; Start does so.
    return _currentState == STATE_WAITING ? Utils::RandomElement(STAY_POSES) : Utils::RandomElement(START_POSES);
}

bool MapObjectProductionPet::IsAtStayPose() const
{
    // The cell must match exactly: a pet at (21, 69) counts as arrived, while one at (20, 68) does
    // not and is sent to a stay cell.
    return std::find(STAY_POSES.begin(), STAY_POSES.end(), Position()) != STAY_POSES.end();
}

void MapObjectProductionPet::CheckState(bool force)
{
    const int state = GetCurrentState();
    if (force || state != _currentState) {
        // The new state is stored first because UpdateByState and the bubble check both read
        // _currentState. With an unchanged state and no force nothing is reissued, so the timer
        // does not keep restarting a walk.
        _currentState = state;
        UpdateByState(force);
    }
}

void MapObjectProductionPet::UpdateByState(bool force)
{
    UpdateAlarmVisible();
    PetProductionMovableLogic* walk = PetMovableLogic();
    if (walk == nullptr) {
        return;
    }
    if (_currentState == STATE_WALKING) {
        // Forcing switches random movement off first, so that it is switched on afresh even when
        // it was already running.
        if (force) {
            walk->SetIsRandomMoving(false);
        }
        walk->SetIsRandomMoving(true);
        return;
    }
    // Random movement is switched off before the pet is sent to a stay cell, so that the two do
    // not compete. A forced update also stops the current walk; an unforced one leaves that to the
    // new path. A failed path is ignored.
    walk->SetIsRandomMoving(false);
    if (force) {
        walk->Stop();
    }
    if (!IsAtStayPose()) {
        walk->FindPathAndMove(Utils::RandomElement(STAY_POSES)).Catch([](const std::exception_ptr&) {});
    }
}

void MapObjectProductionPet::OnPetTimer()
{
    // State changes are held back while the window is open, so a contract started there does not
    // make the pet walk off until OnWindowGone.
    if (!IsWindowOpen()) {
        CheckState(false);
    }
}

void MapObjectProductionPet::CreateAlarmPanel()
{
    engine::Handle<MapObjectProductionPet> self(this);
    MapObjectPanels::Instance().SpawnItemBubble(*this).Then([self](const MapObjectPanels::Panel& panel) {
        if (MapObjectProductionPet* pet = self.Get()) {
            pet->OnAlarmPanelArrived(panel);
        } else if (engine::GameObject* orphan = panel.Get()) {
            engine::Object::Destroy(orphan);
        }
    });
}

void MapObjectProductionPet::OnAlarmPanelArrived(const MapObjectPanels::Panel& panel)
{
    engine::Handle<MapObjectProductionPet> self(this);
    if (!MapObjectAlarmIcon::Take(_alarmPanel, _alarmTap, panel, {0, ALARM_RAISE}, [self] {
            if (MapObjectProductionPet* pet = self.Get()) {
                pet->OnBubbleTap();
            }
        })) {
        return;
    }
    // The bubble stays hidden until its item is set and the state has been consulted.
    MapObjectAlarmIcon::SetShown(_alarmPanel, false);
    ItemCountView* view = _alarmPanel->GetComponentInChildren<ItemCountView>(true);
    if (view != nullptr && Game::Static != nullptr && Game::Static->Items != nullptr) {
        view->SetItem(Game::Static->Items->PandaCookie1());
    }
    // The flag is set before the call below, since UpdateAlarmVisible does nothing while it is
    // false.
    _alarmPanelCreated = true;
    UpdateAlarmVisible();
}

void MapObjectProductionPet::OnBubbleTap()
{
    // While the editor holds the touch, a press on the bubble belongs to it.
    if (const MapBase* map = Container(); map != nullptr && map->IsEditorTouchActive()) {
        return;
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        OnClickInner();
        return;
    }
    engine::Handle<MapObjectProductionPet> self(this);
    // Other screens are closed first, and the pet's own click runs only once that has finished.
    windows->CloseAllScreensPromise(BubbleTapTag, false).Then([self] {
        if (MapObjectProductionPet* pet = self.Get()) {
            pet->OnClickInner();
        }
    });
}

void MapObjectProductionPet::OnClickInner()
{
    const UserMapObjectProductionPet* model = ProductionPetModel();
    // Ownership and time are checked again at the tap, since the bubble may reflect a state up to
    // a tick old. Free slots and energy are not required, so a walking pet can also open the
    // window.
    if (!IsOwnPet() || model == nullptr || !model->CanUseObjectByTime()) {
        return;
    }
    MapObjectProductionAbstract::OnClick();
    if (MapBase* map = Container(); map != nullptr && map->ViewPort) {
        map->ViewPort->MoveTo(this, CameraMoveSeconds, MapTouchController::ZOOM(), {}).Catch([](const std::exception_ptr&) {});
    }
    if (PetProductionMovableLogic* walk = PetMovableLogic()) {
        walk->SetIsRandomMoving(false);
    }
    _currentWindow = MapObjectPanels::Instance().OpenEnergyContractWindow(*this);
    engine::Handle<MapObjectProductionPet> self(this);
    // Any earlier watch is ended first, so repeated taps leave a single one running.
    _windowWatch.Dispose();
    _windowWatch = engine::FrameStreams::EveryFrame([self] {
        MapObjectProductionPet* pet = self.Get();
        if (pet != nullptr && !pet->IsWindowOpen()) {
            pet->_windowWatch.Dispose();
            Utils::NextFrame().Then([self] {
                if (MapObjectProductionPet* alive = self.Get()) {
                    alive->OnWindowGone();
                }
            });
        }
    });
    // With the window handle now stored, this hides the bubble without waiting for a state change.
    UpdateAlarmVisible();
}

void MapObjectProductionPet::OnWindowGone()
{
    // The state is recomputed and applied with force even if it is unchanged, because opening the
    // window switched random movement off and a walking pet has to be set going again.
    _currentState = GetCurrentState();
    UpdateByState(true);
}

void MapObjectProductionPet::UpdateAlarmVisible()
{
    if (_alarmPanelCreated && !Disposed) {
        MapObjectAlarmIcon::SetShown(_alarmPanel, !IsWindowOpen() && _currentState == STATE_WAITING);
    }
}

void MapObjectProductionPet::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    // Content can be ready before Start has created the movable logic; Start applies the state
    // itself in that case.
    if (!Disposed && PetMovableLogic() != nullptr) {
        UpdateByState(true);
    }
}

void MapObjectProductionPet::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool /*changeContainerPosition*/, bool needRender)
{
    // False replaces the caller's flag, so a model update cannot pull the pet back from where it
    // has walked.
    MapObjectProductionAbstract::UpdateByUserMapObject(std::move(userMapObject), false, needRender);
}
