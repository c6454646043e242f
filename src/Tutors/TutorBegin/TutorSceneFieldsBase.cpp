/*
 * Guides the player through handling each field on the map, leaving to subclasses what counts as
 * done. Prepare gathers the fields, Play sends the camera there, and ProcessTutor then starts the
 * hints, the field watches and a per-frame update. The watches only raise a counter; the update
 * compares it with the last value seen, resets the hints and calls OnAllDone when the counter
 * equals the number of fields. Panel events pause and restart the idle timer that brings the hand
 * back.
 */
#include "Tutors/TutorBegin/TutorSceneFieldsBase.h"

#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectField.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/PlantingPanel.h"
#include "UI/General/DragItem.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

constexpr float FIELDS_CAMERA_TIME = 2.0f;
constexpr float FIELDS_CAMERA_SIZE = 3.0f;
constexpr IsoCell FIELDS_PLAYER_TARGET{18, 68};

} // namespace

engine::Promise<void> TutorSceneFieldsBase::Prepare()
{
    // The list is filled once and held by handles, so a field destroyed later reads as null and is
    // skipped, while the list's size remains the number to reach.
    for (MapObjectField* field : FindAllOnMap<MapObjectField>()) {
        mapObjectFields.emplace_back(field);
    }
    if (FloatingPanelsManager* panels = Game::FloatingPanels()) {
        _panelOpened = panels->PanelOpenEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnOpenPanel(panel); }));
        _panelClosed = panels->PanelClosedEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnClosePanel(panel); }));
    }
    return engine::Promise<void>::Resolved();
}

void TutorSceneFieldsBase::Play()
{
    MapBase* map = CurrentMap();
    if (MapObjectPersComponent* player = map != nullptr ? map->PlayerComponent() : nullptr) {
        // The walk is not waited for, and both its outcomes are ignored: a player who cannot reach
        // the cell does not hold up the scene.
        player->MoveTo(FIELDS_PLAYER_TARGET).Done([] {}, [](const std::exception_ptr&) {});
    }
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    // Only the camera delays the start. Without a view port an already resolved promise takes its
    // place, so the scene still goes on.
    auto moved = camera != nullptr ? camera->MoveTo(_texts.cameraTarget, FIELDS_CAMERA_TIME, FIELDS_CAMERA_SIZE)
                                   : engine::Promise<void>::Resolved();
    moved.Done(_alive.Wrap([this] { ProcessTutor(); }));
}

void TutorSceneFieldsBase::ProcessTutor()
{
    ReleaseInput();
    CreatePlayerBubbleThoughts(Utils::Localize(_texts.bubble));
    PlayPlayerAnim("alarm_1");
    CreateHandAboveField();
    for (const auto& field : mapObjectFields) {
        if (MapObjectField* shown = field.Get()) {
            shown->SetIsTouchAvailable(true);
        }
    }
    panelOpened = false;
    everyUpdateSubscribe = engine::FrameStreams::EveryFrame(_alive.Wrap([this] { OnUpdateSubscribe(); }));
    for (const auto& field : mapObjectFields) {
        if (MapObjectField* shown = field.Get()) {
            WatchField(*shown);
        }
    }
}

// Counts a field when its contract changes to a state the subclass accepts, and closes that field
// to touch. Moving on is left to OnUpdateSubscribe: two fields finished between updates take the
// counter from 3 to 5 and are handled in one pass.
void TutorSceneFieldsBase::WatchField(MapObjectField& field)
{
    const std::shared_ptr<UserMapObjectSlot> slot = WatchedSlot(field);
    if (slot == nullptr) {
        return;
    }
    engine::Handle<MapObjectField> held(&field);
    // Only later changes count: the watch starts on the field's current state.
    disposables.Add(slot->Contract.SubscribeSkipFirst(_alive.Wrap([this, held](const std::shared_ptr<const Contract>& contract) {
        if (!IsFieldDone(contract)) {
            return;
        }
        ++_done;
        if (MapObjectField* done = held.Get()) {
            done->SetIsTouchAvailable(false);
        }
        RemoveTutorFinger();
        ServerLogs::TutorStep(_texts.fieldLog);
        engine::Log::Write(engine::LogLevel::Debug, _texts.debugLog + std::to_string(_done));
    })));
}

void TutorSceneFieldsBase::CreateHandAboveField()
{
    // Searches from the end and reads each contract's present value. With four fields and the last
    // already done, the hand goes to the third; with none left, no hand is made.
    for (auto field = mapObjectFields.rbegin(); field != mapObjectFields.rend(); ++field) {
        MapObjectField* shown = field->Get();
        const std::shared_ptr<UserMapObjectSlot> slot = shown != nullptr ? WatchedSlot(*shown) : nullptr;
        if (slot != nullptr && !IsFieldDone(slot->Contract.Value())) {
            CreateTutorHand(shown).Done();
            return;
        }
    }
}

void TutorSceneFieldsBase::OnUpdateSubscribe()
{
    if (_done != _prevDone) {
        _prevDone = _done;
        timer = 0.0f;
        panelOpened = false;
        RemoveTutorHand();
        // The update ends itself before OnAllDone and returns after it, so no new hand can appear
        // over a finished scene.
        if (_done == static_cast<int>(mapObjectFields.size())) {
            everyUpdateSubscribe.Dispose();
            OnAllDone();
            return;
        }
    }
    // The test is strict and comes before the timer grows. With frames of 0.25 s the timer reads
    // 1.0 at the fifth update, which is not enough, and 1.25 at the sixth, which brings the hand.
    // A hand already shown is left alone.
    if (timer > HAND_RETRY_TIME && Hand() == nullptr) {
        CreateHandAboveField();
        timer = 0.0f;
    }
    if (!panelOpened) {
        timer += engine::Time::DeltaTime();
    }
}

// Only a planting panel counts. Setting panelOpened stops the timer, so the hand does not come
// back over the field while the finger is guiding inside the panel.
void TutorSceneFieldsBase::OnOpenPanel(UiPanelBase* panel)
{
    auto* planting = dynamic_cast<PlantingPanel*>(panel);
    if (planting == nullptr) {
        return;
    }
    timer = 0.0f;
    panelOpened = true;
    RemovePlayerBubbleThoghts();
    PlayPlayerAnim("stay_1");
    RemoveTutorHand();
    ServerLogs::TutorStep(_texts.panelLog);
    PointInPanel(*planting);
}

void TutorSceneFieldsBase::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<PlantingPanel*>(panel) == nullptr) {
        return;
    }
    RemoveTutorFinger();
    // Once CompleteOnRelease has set finished, a closing panel must not start the idle countdown
    // again.
    if (!finished) {
        timer = 0.0f;
        panelOpened = false;
    }
}

// Waits for the player to let go, so the scene does not complete in the middle of a drag. If the
// item is gone or idle it completes at once; otherwise the current true is skipped and the next
// false completes it, with _completing ensuring that happens once.
void TutorSceneFieldsBase::CompleteOnRelease()
{
    finished = true;
    RemoveTutorFinger();
    RemoveTutorHand();
    DragItem* drag = dragItem.Get();
    if (drag == nullptr) {
        CompleteTutorial();
        return;
    }
    if (!drag->IsDragging().Value()) {
        CompleteTutorial();
        return;
    }
    draggingSubscribe = drag->IsDragging().SubscribeSkipFirst(_alive.Wrap([this](bool dragging) {
        if (!dragging && !_completing) {
            _completing = true;
            CompleteTutorial();
        }
    }));
}

engine::Promise<void> TutorSceneFieldsBase::Free()
{
    // Holds the watches of all the fields, so this one call ends them together.
    disposables.Dispose();
    everyUpdateSubscribe.Dispose();
    draggingSubscribe.Dispose();
    _panelOpened.Dispose();
    _panelClosed.Dispose();
    return engine::Promise<void>::Resolved();
}
