/*
 * Leads the player through removing one map object, found by its id. Prepare stores a handle to
 * the object, ProcessTutor points the hand at it, and from then on the panel handlers drive the
 * scene. Opening the removal panel swaps the hand for a finger and subscribes to the drag and to
 * the object's end of removal; closing it drops both subscriptions and brings the hand back while
 * the scene is unfinished. Prepare has to run before ProcessTutor, because the hand and the finish
 * subscription use its handle.
 */
#include "Tutors/TutorBegin/TutorSceneRemoveBase.h"

#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/Floating/MapRemoveObjectPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <utility>

TutorSceneRemoveBase::TutorSceneRemoveBase(
    int objectId, std::string bubbleThoughtsText, std::string logRemoved, TutorBegin& tutorBegin)
    : TutorSceneBase(tutorBegin)
    , _objectId(objectId)
    , _bubbleThoughtsText(std::move(bubbleThoughtsText))
    , _logRemoved(std::move(logRemoved))
{
}

engine::Promise<void> TutorSceneRemoveBase::Prepare()
{
    // The first object with the id ends the search. Without a match the promise still resolves and
    // the handle is not set, so Removable() can be null.
    for (MapObjectPresetRemovable* removable : FindAllOnMap<MapObjectPresetRemovable>()) {
        if (removable->UserMapObject != nullptr && removable->UserMapObject->Id == _objectId) {
            mapObjectPresetRemovable = engine::Handle<MapObjectPresetRemovable>(removable);
            break;
        }
    }
    return engine::Promise<void>::Resolved();
}

void TutorSceneRemoveBase::ProcessTutor()
{
    ThinkOf(_bubbleThoughtsText);
    PointAtAndRelease(mapObjectPresetRemovable.Get()).Done(_alive.Wrap([this] {
        AddPanelHandlers([this](UiPanelBase* panel) { OnOpenPanel(panel); }, [this](UiPanelBase* panel) { OnClosePanel(panel); });
    }));
}

void TutorSceneRemoveBase::OnOpenPanel(UiPanelBase* panel)
{
    // The handler hears of each panel that opens; the cast lets only the removal panel through and
    // also drops a null pointer.
    auto* removal = dynamic_cast<MapRemoveObjectPanel*>(panel);
    if (removal == nullptr) {
        return;
    }
    StopThinking();
    RemoveTutorHand();
    // Only the removal item can clear the obstacle.
    if (DragItemButton* energy = removal->dragEnergy.Get(); energy != nullptr && energy->GetGameObject().ActiveInHierarchy()) {
        SetGreyed(energy);
        SetDragButtonEnabled(energy, false);
    }
    ShowFingerOnRemovalItem(*removal);
    // Disposed outside the check below, so a subscription to an earlier panel's item goes even
    // when this panel has no drag item.
    _dragSuccess.Dispose();
    if (DragItem* drag = removal->dragItem.Get()) {
        _dragSuccess = drag->dragSuccessEvent.Subscribe(_alive.Wrap([this](DragItem&, DragItem& dragged) { OnDragSuccess(dragged); }));
    }
    _finishRemove.Dispose();
    if (MapObjectPresetRemovable* removable = mapObjectPresetRemovable.Get()) {
        _finishRemove = removable->OnFinishRemove.Subscribe(_alive.Wrap([this] { OnFinishRemove(); }));
    }
}

void TutorSceneRemoveBase::ShowFingerOnRemovalItem(MapRemoveObjectPanel& panel)
{
    if (!panel.LoadImagePromise()) {
        return;
    }
    // The image may arrive after the panel has gone, so the callback holds a handle and looks up
    // the item and both rectangles again.
    engine::Handle<DragItem> drag(panel.dragItem.Get());
    panel.LoadImagePromise()->Done(_alive.Wrap([this, drag](const std::optional<engine::Sprite>&) {
        DragItem* shown = drag.Get();
        engine::RectTransform* dragging = shown != nullptr ? shown->draggingItem.Get() : nullptr;
        engine::RectTransform* plane = shown != nullptr ? shown->dragPlaneRect.Get() : nullptr;
        if (dragging == nullptr || plane == nullptr) {
            return;
        }
        CreateTutorFinger(dragging->GetGameObject(), plane->Position(), dragging->GetGameObject().GetComponent<engine::Image>(),
            dragging->Position())
            .Done();
    }),
        [](const std::exception_ptr&) {});
}

void TutorSceneRemoveBase::OnDragSuccess(DragItem&)
{
    // A successful drag ends only the finger; the scene stays unfinished until the object reports
    // its removal.
    RemoveTutorFinger();
    _dragSuccess.Dispose();
}

void TutorSceneRemoveBase::OnFinishRemove()
{
    // A repeated event must not log the step or complete the tutorial twice.
    if (finished) {
        return;
    }
    finished = true;
    ServerLogs::TutorStep(_logRemoved);
    CompleteTutorial();
}

void TutorSceneRemoveBase::OnClosePanel(UiPanelBase* panel)
{
    if (dynamic_cast<MapRemoveObjectPanel*>(panel) == nullptr) {
        return;
    }
    RemoveTutorFinger();
    _dragSuccess.Dispose();
    _finishRemove.Dispose();
    if (!finished) {
        CreateTutorHand(mapObjectPresetRemovable.Get()).Done();
    }
}

void TutorSceneRemoveBase::RemoveRemoveHandlers()
{
    RemovePanelHandlers();
    _dragSuccess.Dispose();
    _finishRemove.Dispose();
}

engine::Promise<void> TutorSceneRemoveBase::Free()
{
    RemoveRemoveHandlers();
    return engine::Promise<void>::Resolved();
}
