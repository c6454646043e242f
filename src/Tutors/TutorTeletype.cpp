/*
 * Fills in the hooks of the building-visit base for the teletype: the settings row, the building
 * looked up on the map, the saved flag and the window that ends the visit. After the alarm is
 * requested it also places a worker near the building and ties a click on it to opening the
 * window. The hooks that need the building ask for it afresh and cope with null.
 */
#include "Tutors/TutorTeletype.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Map/MapObjects/Worker1.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/UserSettings.h"

#include "engine/scene/Transform.h"

const TutorBuildingVisit::Visit& TutorTeletype::Row() const
{
    static const Visit row{{-2, 1}, Alarm::SmallInfo, {0.1f, 0.2f, 0.0f}, {0.0f, 0.7f}, "tutor_teletype_text"};
    return row;
}

MapObject* TutorTeletype::FindBuilding(const MapHome& map) const { return map.GetByType<MapObjectTeletype>(); }

bool TutorTeletype::WasShown() const
{
    // Without settings the answer is false, so the tutorial counts as not shown yet.
    const UserSettings* settings = Settings();
    return settings != nullptr && settings->WasTeletypeTutor();
}

void TutorTeletype::SaveShown() const
{
    if (UserSettings* settings = Settings()) {
        settings->SetWasTeletypeTutor(true);
    }
}

bool TutorTeletype::IsEndingScreen(const AbstractWindow& screen) const { return screen.ClassName() == "TeletypeWindow"; }

void TutorTeletype::BeforePlayerPlaced()
{
    const MapObject* teletype = Building();
    if (teletype != nullptr && teletype->UserMapObject != nullptr && EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(teletype->UserMapObject));
    }
}

void TutorTeletype::AfterAlarmRequested(MapHome& map)
{
    const MapObject* teletype = Building();
    if (teletype == nullptr) {
        return;
    }
    Worker1& worker = map.CreateWorkerHummer();
    worker.SetPosition(teletype->Position() + WORKER_CELL, true, true);
    engine::Transform& transform = worker.GetTransform();
    // The offset is added to the position read back after the cell is set, so this must follow
    // that call.
    transform.SetPosition(transform.Position() + engine::Vector3{_workerOffset.x, _workerOffset.y, 0.0f});
    // Drops the listener of an earlier call, so one click does not act twice.
    _workerClick.Dispose();
    _workerClick = worker.AfterClick.Subscribe(Alive.Wrap([this] { onOpenWindowAction(); }));
}

engine::Vector3 TutorTeletype::CameraAnchor() const
{
    const MapObject* teletype = Building();
    return teletype != nullptr ? teletype->GetTransform().LocalPosition() : engine::Vector3{};
}

void TutorTeletype::RemoveExtras(MapHome& map)
{
    _workerClick.Dispose();
    if (Worker1* worker = map.WorkerHummer.Get()) {
        map.RemoveChild(*worker);
        // Emptying the handle lets a repeated call find no worker and remove nothing.
        map.WorkerHummer = {};
    }
}
