/*
 * Joins an estate group's model to what the map shows for it. Show and Hide drive the owner's
 * alpha, which doubles as the visibility flag read by OnClick and by markers that finish loading
 * late. UpdateTimeLeft opens, feeds and closes the timer bubble, and while that bubble lives, taps
 * go to OnClickTimer. Bubbles, markers and speed-up answers arrive later, so their callbacks are
 * wrapped in _alive and do not run on a component that is gone.
 */
#include "Map/Components/MapObjectEstateBubbleComponent.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "UI/Floating/Estate/EstateTimerBubble.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "UI/Screens/Estate/EstateSpeedUpScreen.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingGroup.h"

int MapObjectEstateBubbleComponent::Id() const { return MapObject->Id(); }

MapObjectEstate* MapObjectEstateBubbleComponent::EstateMapObject() const { return dynamic_cast<MapObjectEstate*>(MapObject); }

UserMapObjectEstate* MapObjectEstateBubbleComponent::EstateUserMapObject() const
{
    return dynamic_cast<UserMapObjectEstate*>(UserMapObject());
}

EstateEditorController* MapObjectEstateBubbleComponent::MapEditor() const
{
    MapBase* map = Map();
    return map != nullptr ? dynamic_cast<EstateEditorController*>(map->Editor.get()) : nullptr;
}

UserMapEstateBubbleComponent* MapObjectEstateBubbleComponent::UserBubble()
{
    // Only a successful lookup is kept; while the model or its component is absent, each call
    // looks again.
    if (_userEstateBubble == nullptr && UserMapObject() != nullptr) {
        _userEstateBubble = UserMapObject()->GetUserMapComponent<UserMapEstateBubbleComponent>();
    }
    return _userEstateBubble;
}

BubbleGroupControllerComponent* MapObjectEstateBubbleComponent::BubbleGroupController() const
{
    MapBase* map = Map();
    return map != nullptr ? map->GetMapComponent<BubbleGroupControllerComponent>() : nullptr;
}

EstateGroupBubble* MapObjectEstateBubbleComponent::GroupBubble()
{
    if (_groupBubble == nullptr) {
        if (BubbleGroupControllerComponent* controller = BubbleGroupController()) {
            _groupBubble = controller->GetGroupBubble(Id());
        }
    }
    return _groupBubble;
}

bool MapObjectEstateBubbleComponent::OnClick()
{
    // Asked before visibility, so a tap during building leads to the speed-up screen whatever the
    // owner's alpha is.
    if (_timerPanel.IsAlive()) {
        OnClickTimer();
        return false;
    }
    UserMapEstateBubbleComponent* bubble = UserBubble();
    if (!IsVisible() || bubble == nullptr) {
        return true;
    }
    MapObjectPanels& panels = MapObjectPanels::Instance();
    if (bubble->IsLocked()) {
        panels.OpenWindow("PuzzleBookWindow", [this] { PuzzleBookWindow::Of(this); });
    }
    const std::shared_ptr<EntityEstateLevel> level = bubble->GetEstateLevel();
    // The level may be null, in which case only IsAvailable can open the selector.
    if (bubble->IsAvailable() || (level != nullptr && level->IsBuyable())) {
        panels.OpenWindow("EstateSkinSelector", [this] { EstateSkinSelector::Of(this, nullptr); });
        return false;
    }
    return true;
}

void MapObjectEstateBubbleComponent::OnClickTimer()
{
    const ::UserMapObject* model = UserMapObject();
    auto* levels = model != nullptr && model->UserMap != nullptr ? model->UserMap->GetUserMapComponent<UserMapLevelsComponent>() : nullptr;
    if (levels == nullptr) {
        return;
    }
    // Both levels are read now and captured, so the change shown later runs between the levels
    // held at the time of the tap, even if speeding up alters the model.
    const int from = levels->GetObjectLevel(*model);
    const int to = levels->GetObjectRealLevel(*model);
    auto onSpeedUp = _alive.Wrap([this, levels, from, to] {
        // The level is fetched again when the player confirms, as the screen may have been open
        // for a while. The map changes only if SpeedUp accepts.
        const std::shared_ptr<EntityEstateLevel> level = UserBubble() != nullptr ? UserBubble()->GetEstateLevel() : nullptr;
        if (level != nullptr && levels->SpeedUp(*UserMapObject(), *level)) {
            SetLevel(from, to);
        }
    });
    auto onAdvert = _alive.Wrap([this, levels, from, to] {
        // The inner callback has its own wrap because the advert ends later still, and the
        // component may go away while it plays.
        levels->ShowAdForSpeedUp(Id(), _alive.Wrap([this, from, to] { SetLevel(from, to); }));
    });
    MapObjectPanels::Instance().OpenWindow("EstateSpeedUpScreen",
        [this, onSpeedUp, onAdvert] { EstateSpeedUpScreen::Of(this, onSpeedUp, onAdvert); });
}

void MapObjectEstateBubbleComponent::SetLevel(int fromLevel, int toLevel)
{
    // Without the estate editor on the map there is nothing to play the level change on, so the
    // call does nothing.
    if (EstateEditorController* editor = MapEditor()) {
        editor->LevelFromTo(*MapObject, fromLevel, toLevel, true, true);
    }
}

void MapObjectEstateBubbleComponent::UpdateTimeLeft()
{
    const ::UserMapObject* model = UserMapObject();
    UserMapEstateBubbleComponent* bubble = UserBubble();
    if (model == nullptr || model->UserMap == nullptr || !model->UserMap->IsOwnerCurrent() || bubble == nullptr) {
        return;
    }
    const std::int64_t timeLeft = bubble->GetBuildTimeLeft();
    // A value of 1 still counts as building; 0 or less ends it. The timer is then closed, its
    // handle emptied and the owner made invisible, but only if a timer was showing, so later ticks
    // leave the alpha alone.
    if (timeLeft < 1) {
        if (EstateTimerBubble* timer = _timerPanel.Get()) {
            timer->Close();
            _timerPanel = {};
            MapObject->SetAlpha(0.0f);
        }
        return;
    }
    if (EstateTimerBubble* timer = _timerPanel.Get()) {
        timer->SetTimeLeft(timeLeft);
        return;
    }
    // Ticks go on while the bubble is being made; this flag stops them from asking for a second
    // one.
    if (_timerOpening) {
        return;
    }
    _timerOpening = true;
    EstateTimerBubble::Of(*MapObject, _alive.Wrap([this] { OnClickTimer(); }))
        .Then(_alive.Wrap([this, timeLeft](EstateTimerBubble* timer) {
            _timerOpening = false;
            if (timer != nullptr) {
                _timerPanel = timer;
                // Starts with the time of the tick that asked for the bubble; the next tick
                // corrects it.
                timer->SetTimeLeft(timeLeft);
            }
        }))
        .Done();
}

void MapObjectEstateBubbleComponent::Show()
{
    UserMapEstateBubbleComponent* bubble = UserBubble();
    if (bubble == nullptr) {
        return;
    }
    // Available wins over locked, so a group gets an alarm or a lock but not both from one call. A
    // group that is neither keeps its present alpha.
    if (bubble->IsAvailable()) {
        // The alpha must go up before the marker is requested, because CreateMarker throws away a
        // marker that arrives while the owner is invisible.
        MapObject->SetAlpha(1.0f);
        if (bubble->IsNeedAlarm()) {
            CreateAlarm();
        }
    } else if (bubble->IsLocked()) {
        MapObject->SetAlpha(1.0f);
        CreateLock();
    }
}

void MapObjectEstateBubbleComponent::Hide()
{
    // This removes only markers that have arrived; one still loading is destroyed on arrival, when
    // it finds the alpha at 0.
    DropMarkers();
    MapObject->SetAlpha(0.0f);
}

void MapObjectEstateBubbleComponent::Destroy()
{
    DropMarkers();
    MapObjectAbstractComponent::Destroy();
}

void MapObjectEstateBubbleComponent::DropMarkers()
{
    for (engine::Handle<engine::GameObject>* marker : {&_alarmContent, &_lockContent}) {
        if (engine::GameObject* content = marker->Get()) {
            engine::Object::Destroy(content);
        }
        *marker = {};
    }
}

bool MapObjectEstateBubbleComponent::IsVisible() const { return MapObject->Alpha() > 0.0f; }

void MapObjectEstateBubbleComponent::CreateAlarm() { CreateMarker(ALARM_NAME, _alarmContent); }

void MapObjectEstateBubbleComponent::CreateLock() { CreateMarker(LOCK_NAME, _lockContent); }

void MapObjectEstateBubbleComponent::CreateMarker(const std::string& name, engine::Handle<engine::GameObject>& held)
{
    MapBase* map = Map();
    const ::UserMapObject* model = UserMapObject();
    if (map == nullptr || model == nullptr || model->UserMap == nullptr) {
        return;
    }
    // held refers to one of this component's own handles, so the reference is good for as long as
    // the _alive wrap lets the callback run.
    map->AssetManagerLocal.Create(model->UserMap->GetAssetPath(name), &MapObject->GetGameObject())
        .Then(_alive.Wrap([this, &held](const engine::Handle<engine::GameObject>& marker) {
            if (!marker.IsAlive()) {
                return;
            }
            // A marker that comes after the bubble was hidden is not wanted.
            if (!IsVisible()) {
                engine::Object::Destroy(marker.Get());
                return;
            }
            // Two calls to Show can have two markers loading for the same handle. The later
            // arrival replaces the earlier, so one remains.
            if (engine::GameObject* previous = held.Get()) {
                engine::Object::Destroy(previous);
            }
            held = marker;
            // A sorting group that the marker's asset already carries is reused, and one is added
            // only when there is none.
            engine::SortingGroup* group = marker->GetComponent<engine::SortingGroup>();
            (group != nullptr ? *group : marker->AddComponent<engine::SortingGroup>()).SetSortingOrder(MARKER_SORTING_ORDER);
        }))
        .Done();
}
