/*
 * Runs one building visit from start to end on the player's own home map. Start finds the
 * building, places and freezes the player, asks for an optional alarm panel, moves the camera and
 * shows a thought, while subclasses supply the row of offsets and keys, the building and the test
 * for the ending screen. The visit then waits for window events, and the ending screen makes it
 * save itself and go back to TutorController, which calls Dispose. Alarm panels load
 * asynchronously, so a request counter decides whether a late one is still wanted.
 */
#include "Tutors/TutorBuildingVisit.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjectPanels.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>

UserSettings* TutorBuildingVisit::Settings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

void TutorBuildingVisit::Start()
{
    MapHome* map = TutorPersHold::OwnHomeMap();
    MapObject* building = map != nullptr && !WasShown() ? FindBuilding(*map) : nullptr;
    if (building == nullptr) {
        // Also when the farm lacks the building: nothing would ever end the visit.
        if (TutorController* tutor = Game::Tutor()) {
            tutor->DisposeTutor(this);
        }
        return;
    }
    // Stored before the hooks below run, because Building(), and through it the default
    // AlarmTarget, reads this handle.
    _mapObject = engine::Handle<MapObject>(building);
    BeforePlayerPlaced();
    const Visit& row = Row();
    if (MapObject* player = map->Player.Get()) {
        player->SetPosition(building->Position() + row.PlayerOffset, true, true);
    }
    TutorPersHold::Freeze(TutorPersHold::GREETING);
    if (MapObject* target = row.AlarmPanel != Alarm::None ? AlarmTarget(*map) : nullptr) {
        SpawnAlarm(*target);
    }
    // Fixed before AfterAlarmRequested, so whatever that hook moves cannot shift the camera's
    // goal. The row's offset is flat and leaves z as it is.
    const engine::Vector3 point = CameraAnchor() + engine::Vector3{row.CameraOffset.x, row.CameraOffset.y, 0.0f};
    AfterAlarmRequested(*map);
    TutorPersHold::CameraTo(point);
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(Alive.Wrap([this](AbstractWindow*) { onOpenWindowAction(); }));
    }
    Thoughts.Think(row.BubbleKey, Alive.Wrap([this] { onCloseBubbleAction(); }));
}

// Saves nothing whatever the argument, so a visit ended from outside is not marked as shown here.
// After onOpenWindowAction this runs as well, through DisposeTutor, so RemoveExtras has to bear
// being called twice.
void TutorBuildingVisit::Dispose(bool /*needSave*/)
{
    if (MapHome* map = TutorPersHold::OwnHomeMap()) {
        onCloseBubbleAction();
        RemoveExtras(*map);
    }
    _onOpenWindow.Dispose();
    DeleteAlarm();
}

void TutorBuildingVisit::onOpenWindowAction()
{
    MapHome* map = TutorPersHold::OwnHomeMap();
    if (map == nullptr) {
        return;
    }
    OnAnyWindow();
    const WindowsController* windows = Game::Windows();
    // The current screen is tested, not the window the event brought; other windows reach
    // OnAnyWindow but leave the visit running.
    const AbstractWindow* screen = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    if (screen == nullptr || !IsEndingScreen(*screen)) {
        return;
    }
    onCloseBubbleAction();
    DeleteAlarm();
    SaveShown();
    RemoveExtras(*map);
    _onOpenWindow.Dispose();
    if (TutorController* tutor = Game::Tutor()) {
        tutor->DisposeTutor(this);
    }
}

void TutorBuildingVisit::onCloseBubbleAction() { Thoughts.Release(); }

void TutorBuildingVisit::DeleteAlarm()
{
    // Outdates a panel that is still loading, even when none is on the map yet.
    ++_alarmRequest;
    engine::GameObject* panel = _alarmPanel.Get();
    _alarmPanel = {};
    _alarmTap.Dispose();
    if (panel == nullptr) {
        return;
    }
    if (MapObject* owner = _alarmOwner.Get()) {
        std::erase_if(owner->UiPanels, [panel](const engine::Handle<UiPanelBase>& listed) {
            return listed.Get() == nullptr || &listed->GetGameObject() == panel;
        });
    }
    engine::Object::Destroy(panel);
}

void TutorBuildingVisit::OnAlarmClick()
{
    const MapHome* map = TutorPersHold::OwnHomeMap();
    MapObject* building = Building();
    if (map == nullptr || building == nullptr || map->IsEditorTouchActive()) {
        return;
    }
    building->OnClick();
}

engine::Vector3 TutorBuildingVisit::CameraAnchor() const { return TutorPersHold::PlayerPoint(); }

void TutorBuildingVisit::SpawnAlarm(MapObject& target)
{
    DeleteAlarm();
    _alarmOwner = engine::Handle<MapObject>(&target);
    // DeleteAlarm has just raised the counter, so the first request gets 1; another DeleteAlarm
    // makes it 2, and the panel that arrives for 1 is destroyed.
    const int request = _alarmRequest;
    MapObjectPanels& panels = MapObjectPanels::Instance();
    auto spawn = Row().AlarmPanel == Alarm::SmallInfo ? panels.SpawnSmallAlarmPanel(target) : panels.SpawnAlarmPanel(target);
    spawn.Done(
        [this, alive = Alive.Token(), request](const MapObjectPanels::Panel& panel) {
            // The token is tested first: once it has expired the tutor may be gone, and
            // _alarmRequest must not be read.
            if (alive.expired() || request != _alarmRequest) {
                // The tutor ended, or asked again, while the panel loaded.
                if (engine::GameObject* stale = panel.Get()) {
                    engine::Object::Destroy(stale);
                }
                return;
            }
            TakeAlarm(panel);
        },
        [](const std::exception_ptr&) {});
}

void TutorBuildingVisit::TakeAlarm(const engine::Handle<engine::GameObject>& panel)
{
    if (Row().AlarmPanel == Alarm::SmallInfo && panel.IsAlive()) {
        panel->AddComponent<BasicButton>();
    }
    const engine::Vector3 offset = Row().AlarmOffset;
    if (MapObjectAlarmIcon::Take(_alarmPanel, _alarmTap, panel, {offset.x, offset.y}, Alive.Wrap([this] { OnAlarmClick(); }))) {
        MapObjectAlarmIcon::SetShown(_alarmPanel, true);
    }
}
