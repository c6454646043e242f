/*
 * Leads the player through repairing one building and finishes on an update event for it.
 * ProcessTutor shows the thought and the hand, and AddRepairHandlers then listens to panels and to
 * map object updates. An opened repair panel replaces the hand with a finger, and a closed one
 * brings the hand back while the scene is unfinished. The update alone sets finished, so neither
 * using the tool nor closing the panel completes the scene by itself.
 */
#include "Tutors/TutorBegin/TutorSceneRepairBase.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Network/Logs/ServerLogs.h"
#include "Tutors/TutorHand.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/RepairPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace {

using RepairUpdate = EventController::EventDelegate<MapEvents::UserMapObjectUpdate>;

} // namespace

TutorSceneRepairBase::TutorSceneRepairBase(
    MapObject* mapObject, std::string bubbleThoughtsText, TutorBegin& tutorBegin, std::string logClick, std::string logRepair)
    : TutorSceneBase(tutorBegin)
    , bubbleThoughtsText(std::move(bubbleThoughtsText))
    , mapObject(mapObject)
    , logClick(std::move(logClick))
    , logRepair(std::move(logRepair))
{
}

void TutorSceneRepairBase::ProcessTutor()
{
    ReleaseInput();
    CreatePlayerBubbleThoughts(Utils::Localize(bubbleThoughtsText));
    PlayPlayerAnim("alarm_1");
    CreateTutorHand(mapObject.Get()).Done(_alive.Wrap([this] {
        // The building may have gone by the time the hand is ready, so the handle is read again
        // here. Touch is enabled before the handlers are added.
        if (MapObject* building = mapObject.Get()) {
            building->SetIsTouchAvailable(true);
        }
        AddRepairHandlers();
    }));
}

void TutorSceneRepairBase::AddRepairHandlers()
{
    // Clearing first makes a second call harmless: the old registrations are replaced instead of
    // each event being handled twice.
    RemoveRepairHandlers();
    if (FloatingPanelsManager* panels = Game::FloatingPanels()) {
        _panelOpened = panels->PanelOpenEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnOpenPanel(panel); }));
        _panelClosed = panels->PanelClosedEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnClosePanel(panel); }));
    }
    // The listener is registered under this object's address. Removal builds a delegate with the
    // same address and no callback, so both places must pass the same pointer.
    EventController::AddListener(RepairUpdate(static_cast<const void*>(this), _alive.Wrap([this](const MapEvents::UserMapObjectUpdate& event) {
        if (event.UserMapObject != nullptr) {
            OnMapObjectUpdate(*event.UserMapObject);
        }
    })));
    _listensUpdates = true;
}

void TutorSceneRepairBase::RemoveRepairHandlers()
{
    _panelOpened.Dispose();
    _panelClosed.Dispose();
    // The flag mirrors the registration, so the listener is removed once even when
    // OnMapObjectUpdate has already taken it off before Free runs.
    if (_listensUpdates) {
        EventController::RemoveListener(RepairUpdate(static_cast<const void*>(this), nullptr));
        _listensUpdates = false;
    }
}

void TutorSceneRepairBase::OnOpenPanel(UiPanelBase* panel)
{
    auto* repairPanel = dynamic_cast<RepairPanel*>(panel);
    if (repairPanel == nullptr) {
        return;
    }
    RemovePlayerBubbleThoghts();
    PlayPlayerAnim("stay_1");
    RemoveTutorHand();
    DragItemButton* tool = repairPanel->Repair();
    DragItem* drag = tool != nullptr ? tool->drag.Get() : nullptr;
    engine::RectTransform* dragging = drag != nullptr ? drag->draggingItem.Get() : nullptr;
    engine::RectTransform* zone = drag != nullptr ? drag->successFinishZone.Get() : nullptr;
    if (dragging != nullptr) {
        // Without a finish zone the destination is the item's own position, so the finger is still
        // shown on the tool.
        const engine::Vector3 destination = zone != nullptr ? zone->Position() : dragging->Position();
        CreateTutorFinger(dragging->GetGameObject(), destination, dragging->GetGameObject().GetComponent<engine::Image>(), {}).Done();
    }
    // Logged for each opening of the repair panel, also when no tool was found to point at.
    ServerLogs::TutorStep(logClick);
}

void TutorSceneRepairBase::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<RepairPanel*>(panel) == nullptr) {
        return;
    }
    RemoveTutorFinger();
    if (!finished) {
        CreateTutorHand(mapObject.Get()).Done();
    }
}

void TutorSceneRepairBase::OnMapObjectUpdate(const UserMapObject& updated)
{
    const MapObject* building = mapObject.Get();
    // Updates arrive for other map objects too; only one with the same Entity as this building's
    // model counts. A building that is gone or has no model cannot match.
    if (finished || building == nullptr || building->UserMapObject == nullptr
        || updated.Entity != building->UserMapObject->Entity) {
        return;
    }
    // The listener goes before completion, so a further update cannot reach this handler; clearing
    // the flag keeps Free from removing it again.
    if (_listensUpdates) {
        EventController::RemoveListener(RepairUpdate(static_cast<const void*>(this), nullptr));
        _listensUpdates = false;
    }
    finished = true;
    ServerLogs::TutorStep(logRepair);
    CompleteTutorial();
}

engine::Promise<void> TutorSceneRepairBase::Free()
{
    RemoveRepairHandlers();
    return engine::Promise<void>::Resolved();
}
