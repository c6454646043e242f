/*
 * Create subscribes to cloud, item and quest changes, and each handler calls Focus at most once,
 * guarded by its own flag. Focus waits until the windows are closed, pauses briefly and moves the
 * camera. Meanwhile _isFocused is set and turns further requests away. The object's cloud and task
 * components are looked up at each use.
 */
#include "Map/Components/MapCameraAutoFocusComponent.h"

#include "Game.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryAutoTriggers.h"
#include "Map/MapObject.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

void MapCameraAutoFocusComponent::Create()
{
    MapObjectAbstractComponent::Create();
    // Wrapped with the guard because the component may be gone before the delay ends.
    Utils::Wait(StartDelay)
        .Then(_alive.Wrap([this] { _isStartDelay = false; }))
        .Catch([](const std::exception_ptr& error) { StoryAutoTriggers::LogFailure("The camera focus start delay", error); });
    if (MapObjectUnderCloudComponent* underCloud = UnderCloud()) {
        _availableSub = underCloud->IsAvailable.Subscribe([this](bool) { OnCloud(); });
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsSub = Game::User->Items->Updated.Subscribe([this] { OnItemsUpdated(); });
    }
    // Items already held raise no update, so they are tested here. This path does not look at
    // _isStartDelay, which only OnCloud tests.
    OnItemsUpdated();
    if (UserQuestsLocation* quests = StoryAutoTriggers::QuestsOf(RemoveTask())) {
        _questsSub = quests->EventsUpdated.Subscribe([this] { OnQuestsEvent(); });
    }
}

void MapCameraAutoFocusComponent::Destroy()
{
    _availableSub.Dispose();
    _itemsSub.Dispose();
    _questsSub.Dispose();
    MapObjectAbstractComponent::Destroy();
}

bool MapCameraAutoFocusComponent::IsAllow() const
{
    const MapObjectUnderCloudComponent* underCloud = UnderCloud();
    // An object without a cloud component is never allowed here, unlike in MapAutoClickComponent,
    // where it counts as uncovered.
    return underCloud != nullptr && underCloud->IsAvailable.Value() && StoryAutoTriggers::HasItemsOf(*MapObject);
}

void MapCameraAutoFocusComponent::OnItemsUpdated()
{
    if (IsAllow() && !statusAllow) {
        statusAllow = true;
        Focus();
    }
}

void MapCameraAutoFocusComponent::OnQuestsEvent()
{
    if (!statusEvent && StoryAutoTriggers::IsTaskOpen(RemoveTask()) && IsAllow()) {
        statusEvent = true;
        Focus();
    }
}

void MapCameraAutoFocusComponent::OnCloud()
{
    // Returns without setting statusCloud, so a change ignored during the start delay leaves the
    // trigger free for a later one.
    if (_isStartDelay || !IsAllow() || statusCloud) {
        return;
    }
    statusCloud = true;
    Focus();
}

void MapCameraAutoFocusComponent::Focus()
{
    if (_isFocused) {
        return;
    }
    _isFocused = true;
    // The calling handler has already set its flag, so a focus dropped here also uses up its
    // trigger.
    if (StoryAutoTriggers::IsCutScene(Map())) {
        _isFocused = false;
        return;
    }
    const auto alive = _alive.Token();
    StoryAutoTriggers::WhenWindowsClosed()
        .Then([] { return Utils::Wait(WINDOWS_CLOSED_SECONDS); })
        .Then([this, alive] {
            if (alive.expired()) {
                // Rejecting skips the camera move; Finally then leaves the members alone and Catch
                // handles the rejection.
                return engine::Promise<void>::Rejected();
            }
            if (StoryAutoTriggers::IsCutScene(Map())) {
                // Asked again during the cut scene, which drops it.
                _isFocused = false;
                Focus();
                return engine::Promise<void>::Resolved();
            }
            return StoryAutoTriggers::MoveCameraTo(*MapObject);
        })
        .Finally([this, alive] {
            // Runs after success and failure alike, so a failed move does not block the triggers
            // that are left.
            if (!alive.expired()) {
                _isFocused = false;
            }
        })
        .Catch([](const std::exception_ptr& error) { StoryAutoTriggers::LogFailure("A camera focus", error); });
}

MapObjectUnderCloudComponent* MapCameraAutoFocusComponent::UnderCloud() const
{
    return MapObject->GetMapComponent<MapObjectUnderCloudComponent>();
}

MapObjectRemoveTaskComponent* MapCameraAutoFocusComponent::RemoveTask() const
{
    return MapObject->GetMapComponent<MapObjectRemoveTaskComponent>();
}
