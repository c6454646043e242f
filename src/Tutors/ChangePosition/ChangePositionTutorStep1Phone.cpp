/*
 * Runs the step in which the player is shown a building and answers by moving one or tapping
 * elsewhere. Run picks the building and waits for windows to close, ShowAndWait sets up arrows,
 * character, bubble and camera, and WaitForStartChangePosition subscribes to the map and returns a
 * promise that EndWait settles. The listeners share _needArrows, which says whether arrows are
 * wanted, and _wasOppenedPanel, which marks a tap on the building whose panel has to close first.
 * Much of this is asynchronous, so callbacks test the _alive token or are wrapped by it before
 * touching the step.
 */
#include "Tutors/ChangePosition/ChangePositionTutorStep1Phone.h"

#include "Game.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapPlaceholders.h"
#include "Network/Logs/ServerLogs.h"
#include "Tutors/ChangePosition/ChangePositionTutor.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/TrackEntry.h"
#include "engine/scene/Transform.h"

#include <stdexcept>

namespace {

engine::Promise<void> ChangePositionStepFailed(const char* reason)
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(reason)));
}

bool AnyMapObjectPanelOpen()
{
    FloatingPanelsManager* panels = Game::FloatingPanels();
    VariablePanelLoader* host = panels != nullptr ? panels->VariablePanelInstance() : nullptr;
    return host != nullptr && host->HasOppenedPanels();
}

} // namespace

ChangePositionTutorStep1Phone::ChangePositionTutorStep1Phone(ChangePositionTutor& tutor) : ComplexTutorStep(tutor) {}

// The cast is unchecked but holds, because the constructor takes only a ChangePositionTutor.
ChangePositionTutor& ChangePositionTutorStep1Phone::Owner() const { return static_cast<ChangePositionTutor&>(Tutor); }

MapObject* ChangePositionTutorStep1Phone::ClosestMapObject()
{
    // Kept after the first hit, as each successful search sends a log. OnArrowsCreated and
    // SetPlayer read the handle directly, so if the building goes away they stop instead of
    // picking another.
    if (!_closestMapObject) {
        _closestMapObject = engine::Handle<MapObject>(Owner().FindClosestMapObject());
    }
    return _closestMapObject.Get();
}

engine::Promise<void> ChangePositionTutorStep1Phone::Run()
{
    if (ChangePositionTutor::Home() == nullptr) {
        return ChangePositionStepFailed("not on the own farm");
    }
    if (ClosestMapObject() == nullptr) {
        return ChangePositionStepFailed("no movable production building");
    }
    WindowsController* windows = Game::Windows();
    const engine::Promise<void> closed = windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    const std::weak_ptr<const bool> token = _alive.Token();
    return closed.Then([this, token] {
        // The token is tested first: once it has expired, this step is gone and IsDisposed must
        // not be called.
        return token.expired() || IsDisposed() ? ChangePositionStepFailed("the step has ended") : ShowAndWait();
    });
}

engine::Promise<void> ChangePositionTutorStep1Phone::ShowAndWait()
{
    CreateArrows();
    // The character is placed before the camera reads its position, so the view goes to the new
    // cell.
    SetPlayer();
    ShowBubble();
    const MapObjectPersComponent* player = Owner().Player();
    engine::Promise<void> moved = player != nullptr ? CameraTutorAction(player->MapObject->Position()).Run()
                                                    : engine::Promise<void>::Resolved();
    const std::weak_ptr<const bool> token = _alive.Token();
    return moved
        .Then([this, token] {
            return token.expired() || IsDisposed() ? ChangePositionStepFailed("the step has ended") : WaitForStartChangePosition();
        })
        .Then([this, token] {
            // Clears the scene after an answer; Dispose does the same when the step ends another
            // way.
            if (!token.expired()) {
                RemoveBubble();
                RemoveArrows();
            }
        });
}

// --- The arrows

void ChangePositionTutorStep1Phone::CreateArrows()
{
    MapHome* home = ChangePositionTutor::Home();
    if (home == nullptr || ClosestMapObject() == nullptr) {
        return;
    }
    // Raised before the request, since the arrows may arrive later; RemoveArrows lowers it, and
    // OnArrowsCreated then discards the late object.
    _needArrows = true;
    const std::weak_ptr<const bool> token = _alive.Token();
    home->AssetManagerLocal.Create(ARROWS_PATH, &home->GetGameObject())
        .Done(
            [this, token](const engine::Handle<engine::GameObject>& created) {
                if (!token.expired()) {
                    OnArrowsCreated(created ? created : ArrowsStandIn());
                } else if (engine::GameObject* late = created.Get()) {
                    // The step is gone, so nothing else here would remove this object from the
                    // map.
                    engine::Object::Destroy(late);
                }
            },
            [](const std::exception_ptr&) {});
}

void ChangePositionTutorStep1Phone::OnArrowsCreated(const engine::Handle<engine::GameObject>& created)
{
    // Stored before the checks, so that RemoveArrows can destroy an object that is no longer
    // wanted.
    _downAnim = created;
    engine::GameObject* arrows = created.Get();
    const MapObject* building = _closestMapObject.Get();
    if (arrows == nullptr) {
        return;
    }
    if (!_needArrows || building == nullptr || ChangePositionTutor::WasTutor()) {
        RemoveArrows();
        return;
    }
    arrows->GetTransform().SetPosition(building->WorldPosition());
    engine::SortingGroup* group = arrows->GetComponent<engine::SortingGroup>();
    (group != nullptr ? *group : arrows->AddComponent<engine::SortingGroup>()).SetSortingOrder(ARROWS_SORTING_ORDER);
    auto* skeleton = arrows->GetComponentInChildren<engine::SkeletonAnimation>(true);
    engine::AnimationState* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
    if (const auto grow = state != nullptr ? state->SetAnimation(0, ARROWS_ANIMATION, false) : nullptr) {
        // A zero time scale holds the animation at its start, so the arrows stand still.
        grow->SetTimeScale(0);
    }
}

// Without their art the arrows are still shown, as shapes around the building's footprint.
engine::Handle<engine::GameObject> ChangePositionTutorStep1Phone::ArrowsStandIn() const
{
    MapHome* home = ChangePositionTutor::Home();
    const MapObject* building = _closestMapObject.Get();
    if (home == nullptr || building == nullptr || home->TileMatrix == nullptr) {
        return {};
    }
    return &MapPlaceholders::CreateMoveArrows(home->GetGameObject(), home->TileMatrix->Grid(), building->Size);
}

void ChangePositionTutorStep1Phone::ShowArrows(bool shown)
{
    if (engine::GameObject* arrows = _downAnim.Get()) {
        arrows->SetActive(shown);
    }
}

void ChangePositionTutorStep1Phone::RemoveArrows()
{
    _needArrows = false;
    if (engine::GameObject* arrows = _downAnim.Get()) {
        engine::Object::Destroy(arrows);
    }
    _downAnim = {};
}

// --- The character

void ChangePositionTutorStep1Phone::SetPlayer()
{
    MapHome* home = ChangePositionTutor::Home();
    MapObjectPersComponent* player = Owner().Player();
    const MapObject* building = _closestMapObject.Get();
    if (home == nullptr || player == nullptr || building == nullptr) {
        return;
    }
    MapObject& pers = *player->MapObject;
    const std::vector<IsoCell> cells = home->GetAvailablePositions(pers, building->Position(), true, false);
    // A first cell of (0, 0) is treated like no free cell: the character stays where it is, and is
    // still frozen below.
    if (!cells.empty() && cells.front() != IsoCell{0, 0}) {
        pers.SetPosition(cells.front(), true, true);
    }
    TutorPersHold::Freeze(TutorPersHold::GREETING);
}

void ChangePositionTutorStep1Phone::ShowBubble()
{
    if (MapObjectPersComponent* player = Owner().Player()) {
        _thought.Think(*player->MapObject, BUBBLE_KEY, _alive.Wrap([this] { RemoveBubble(); }));
    }
}

void ChangePositionTutorStep1Phone::RemoveBubble()
{
    _thought.Release();
}

// --- The player's answer

engine::Promise<void> ChangePositionTutorStep1Phone::WaitForStartChangePosition()
{
    // A fresh promise for each wait, since EndWait answers only while it is pending.
    _answered = engine::Promise<void>();
    _wasOppenedPanel = false;
    MapHome* home = ChangePositionTutor::Home();
    if (home == nullptr) {
        return ChangePositionStepFailed("not on the own farm");
    }
    if (home->Editor != nullptr) {
        // A move of any building counts as success, as the object is not compared with the one
        // shown.
        _waitListeners.push_back(home->Editor->OnStartMoveObjectEvent.Subscribe(_alive.Wrap([this](MapObject*) { EndWait(true); })));
    }
    // The map's own controller: taps that the editor takes while it is open are not answers.
    if (IsoBaseTouchController* touch = home->DefTouchController.Get()) {
        _waitListeners.push_back(touch->OnWorldPointClickNoObjectEvent.Subscribe(_alive.Wrap([this](engine::Vector3) { OnTapNoObject(); })));
        // Pressing the building hides its arrows; if the release is then prevented, the last
        // listener brings them back, unless RemoveArrows has run meanwhile.
        _waitListeners.push_back(touch->OnObjectDownEvent.Subscribe(_alive.Wrap([this](IsoObject* object) {
            if (object != nullptr && object == _closestMapObject.Get()) {
                ShowArrows(false);
            }
        })));
        _waitListeners.push_back(touch->OnObjectUpEvent.Subscribe(_alive.Wrap([this](IsoObject* object) { OnObjectUp(object); })));
        _waitListeners.push_back(touch->OnObjectPreventedUpEvent.Subscribe(_alive.Wrap([this](IsoObject*) {
            if (_needArrows) {
                ShowArrows(true);
            }
        })));
    }
    return _answered;
}

void ChangePositionTutorStep1Phone::EndWait(bool result)
{
    // Only the first answer counts; a later event neither logs nor resolves again.
    if (!_answered.IsPending()) {
        return;
    }
    ServerLogs::SendTutorPosEndLog(result);
    RemoveWaitListeners();
    // The chain goes on from here and may end this step: nothing of it is touched after.
    engine::Promise<void> answered = _answered;
    answered.Resolve();
}

void ChangePositionTutorStep1Phone::OnTapNoObject()
{
    // This tap is taken as closing the building's panel, so it brings the arrows back and is not
    // an answer.
    if (_wasOppenedPanel) {
        _wasOppenedPanel = false;
        ShowArrows(_needArrows);
        return;
    }
    // With some other panel open the tap is ignored and the wait goes on.
    if (!AnyMapObjectPanelOpen()) {
        EndWait(false);
    }
}

// Sorts a release by the object under it. Tapping the shown building sets the flag and hides the
// arrows; a next tap on another building clears the flag and shows them again; one more tap there
// ends the wait with false.
void ChangePositionTutorStep1Phone::OnObjectUp(IsoObject* object)
{
    if (object != nullptr && object == _closestMapObject.Get()) {
        // The building's panel opens over it.
        _wasOppenedPanel = true;
        ShowArrows(false);
        return;
    }
    if (_wasOppenedPanel) {
        _wasOppenedPanel = false;
        ShowArrows(_needArrows);
        return;
    }
    EndWait(false);
}

// Each part can run with nothing to remove, so it does not matter how far the step had got.
void ChangePositionTutorStep1Phone::Dispose()
{
    RemoveBubble();
    RemoveArrows();
    RemoveWaitListeners();
}

void ChangePositionTutorStep1Phone::RemoveWaitListeners()
{
    for (engine::Disposable& listener : _waitListeners) {
        listener.Dispose();
    }
    // Emptied so that a second call, from Dispose after EndWait, does not dispose the same
    // listeners again.
    _waitListeners.clear();
}
