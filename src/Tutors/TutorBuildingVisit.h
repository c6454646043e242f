#pragma once
// The visit of a trade building that the delivery, market, teletype and train
// tutorials share: the player character stands by the building thinking
// aloud, an alarm panel may wait over it, and the tutorial ends when the
// building's screen opens. A visit whose building is missing ends at once.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractWindow;
class MapHome;
class MapObject;
class UserSettings;

namespace engine {
class GameObject;
} // namespace engine

class TutorBuildingVisit : public ITutor {
public:
    enum class Alarm { None, Info, SmallInfo };

    // One row of the visits' table.
    struct Visit {
        IsoCell PlayerOffset;
        Alarm AlarmPanel = Alarm::None;
        engine::Vector3 AlarmOffset;
        engine::Vector2 CameraOffset;
        const char* BubbleKey = "";
    };

    void Start() override;
    void Dispose(bool needSave) override;

    void onOpenWindowAction();
    void onCloseBubbleAction();
    void DeleteAlarm();

    MapObject* Building() const { return _mapObject.Get(); }
    engine::GameObject* AlarmPanel() const { return _alarmPanel.Get(); }

protected:
    // The player's settings, where the tutors keep their keys; null without a player.
    static UserSettings* Settings();

    virtual const Visit& Row() const = 0;
    virtual MapObject* FindBuilding(const MapHome& map) const = 0;
    virtual bool WasShown() const = 0;
    virtual void SaveShown() const = 0;
    virtual bool IsEndingScreen(const AbstractWindow& screen) const = 0;
    // The object the alarm panel stands over.
    virtual MapObject* AlarmTarget(const MapHome& /*map*/) const { return Building(); }
    virtual void OnAlarmClick();
    virtual void BeforePlayerPlaced() {}
    // Runs after the alarm is asked for, the camera's point already taken.
    virtual void AfterAlarmRequested(MapHome& /*map*/) {}
    virtual engine::Vector3 CameraAnchor() const;
    virtual void OnAnyWindow() {}
    // Takes away what the tutor added to the home farm.
    virtual void RemoveExtras(MapHome& /*map*/) {}

    TutorThought Thoughts;
    AliveGuard Alive;

private:
    void SpawnAlarm(MapObject& target);
    void TakeAlarm(const engine::Handle<engine::GameObject>& panel);
    void End();

    engine::Handle<MapObject> _mapObject;
    engine::Handle<engine::GameObject> _alarmPanel;
    engine::Handle<MapObject> _alarmOwner;
    engine::Disposable _alarmTap;
    engine::Disposable _onOpenWindow;
    int _alarmRequest = 0;
};
