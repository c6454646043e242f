/*
 * Cloud availability, item updates and quest events all lead to AutoClick, which waits until the
 * loading curtain is gone and the map is free, waits out the delay, then moves the camera and
 * clicks the map object. Each trigger has its own one-shot flag, while _isClicked is shared and
 * keeps a second tap from starting while one is pending. The waits can outlast the component, so
 * the continuations check an _alive token before they touch it.
 */
#include "Map/Components/MapAutoClickComponent.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/Components/MapObjectRemoveTaskComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryAutoTriggers.h"
#include "Map/MapObject.h"
#include "UI/MapLoaderView.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

void MapAutoClickComponent::AddAutoClickOnCloudsClear(float seconds)
{
    // Recorded before the lookup, so ArmedTriggers lists this trigger even when the object has no
    // cloud component and nothing is subscribed.
    _armed.push_back({Trigger::CloudsClear, seconds});
    MapObjectUnderCloudComponent* underCloud = UnderCloud();
    if (underCloud == nullptr) {
        return;
    }
    _availableSub.Dispose();
    _availableSub = underCloud->IsAvailable.Subscribe([this, seconds](bool available) {
        // The flag is set only when the whole condition holds; clouds that clear while items are
        // still missing leave the trigger unspent.
        if (available && IsAllow() && !statusAvialable) {
            statusAvialable = true;
            AutoClick(seconds);
        }
    });
}

void MapAutoClickComponent::AddAutoClickOnEnoughItemsTime(float seconds)
{
    _armed.push_back({Trigger::EnoughItems, seconds});
    _enoughtTime = seconds;
    _itemsSub.Dispose();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsSub = Game::User->Items->Updated.Subscribe([this] { CheckEnoughItems(); });
    }
    // Items the player already holds raise no update, so the condition is also tested once on
    // arming.
    CheckEnoughItems();
}

void MapAutoClickComponent::AddAutoClickOnQuestAvailableTime(float seconds)
{
    _armed.push_back({Trigger::QuestAvailable, seconds});
    removeTaskTime = seconds;
    _questsSub.Dispose();
    if (UserQuestsLocation* quests = RemoveTaskQuests()) {
        _questsSub = quests->EventsUpdated.Subscribe([this] { OnQuestsEvent(); });
    }
}

bool MapAutoClickComponent::IsAllow() const
{
    const MapObjectUnderCloudComponent* underCloud = UnderCloud();
    // An object without a cloud component counts as uncovered.
    return StoryAutoTriggers::HasItemsOf(*MapObject) && (underCloud == nullptr || underCloud->IsAvailable.Value())
        && StoryAutoTriggers::IsTaskOpen(RemoveTask());
}

bool MapAutoClickComponent::IsCutScene() const { return StoryAutoTriggers::IsCutScene(Map()); }

void MapAutoClickComponent::Destroy()
{
    _availableSub.Dispose();
    _itemsSub.Dispose();
    _questsSub.Dispose();
    _curtainSub.Dispose();
    MapObjectAbstractComponent::Destroy();
}

void MapAutoClickComponent::CheckEnoughItems()
{
    if (IsAllow() && !statusEnought) {
        statusEnought = true;
        AutoClick(_enoughtTime);
    }
}

void MapAutoClickComponent::OnQuestsEvent()
{
    if (!statusEvent && IsAllow()) {
        statusEvent = true;
        AutoClick(removeTaskTime);
    }
}

void MapAutoClickComponent::AutoClick(float delay)
{
    if (_isClicked) {
        return;
    }
    if (MapLoaderView::IsVisible().Value()) {
        AutoClickOnceUncovered(delay);
        return;
    }
    _isClicked = true;
    const auto alive = _alive.Token();
    // A trigger that fires during this wait returns at the _isClicked check above: its own flag is
    // spent and the pending tap serves for both.
    StoryAutoTriggers::WhenMapFree(Map())
        .Then([delay] { return Utils::Wait(delay); })
        .Then([this, alive, delay] {
            if (!alive.expired()) {
                TapAfterWait(delay);
            }
        })
        .Catch([](const std::exception_ptr& error) { StoryAutoTriggers::LogFailure("An automatic tap", error); });
}

// The island arms its triggers while the loading curtain still covers it: a
// trigger that fires then taps once the player can see the island, rather
// than being spent unseen.
void MapAutoClickComponent::AutoClickOnceUncovered(float delay)
{
    // Claimed while still covered, so that other triggers do not replace this subscription. It has
    // to be cleared again before the AutoClick call below, which would otherwise return at its
    // first check.
    _isClicked = true;
    _curtainSub = MapLoaderView::IsVisible().SubscribeSkipFirst([this, delay](const bool visible) {
        if (visible) {
            return;
        }
        _curtainSub.Dispose();
        _isClicked = false;
        AutoClick(delay);
    });
}

void MapAutoClickComponent::TapAfterWait(float delay)
{
    // A cut scene may have begun during the delay. The tap then starts over with the full delay:
    // with 2 seconds, it waits for a free map and another 2 seconds.
    if (IsCutScene()) {
        _isClicked = false;
        AutoClick(delay);
        return;
    }
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    // The click below does not wait for this move. The lock lasts until the move ends, and Finally
    // releases it on failure too.
    StoryAutoTriggers::MoveCameraTo(*MapObject).Finally([] {
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(LOCK_KEY);
        }
    }).Catch([](const std::exception_ptr& error) { StoryAutoTriggers::LogFailure("The automatic tap's camera move", error); });
    // With a window open the tap is dropped and IsClicked stays set: no further automatic tap.
    if (StoryAutoTriggers::IsWindowOpen()) {
        return;
    }
    // The click may destroy this component, so the token is taken beforehand and the member is
    // written only if the component survived.
    const auto alive = _alive.Token();
    MapObject->OnClick();
    if (!alive.expired()) {
        _isClicked = false;
    }
}

MapObjectUnderCloudComponent* MapAutoClickComponent::UnderCloud() const
{
    return MapObject->GetMapComponent<MapObjectUnderCloudComponent>();
}

MapObjectRemoveTaskComponent* MapAutoClickComponent::RemoveTask() const
{
    return MapObject->GetMapComponent<MapObjectRemoveTaskComponent>();
}

UserQuestsLocation* MapAutoClickComponent::RemoveTaskQuests() const { return StoryAutoTriggers::QuestsOf(RemoveTask()); }
