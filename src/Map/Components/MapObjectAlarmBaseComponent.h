#pragma once
// The attention bubble of a map object that has no alarm built in: spawned
// once, offset, shown or hidden once a second by the caller's check, and a tap
// on it taps the object or, while the object is being built, speeds the build.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string_view>

class MapObjectAlarmBaseComponent : public MapObjectAbstractComponent {
public:
    using Checker = std::function<bool()>;
    using SpawnPanelAction = std::function<engine::Promise<MapObjectPanels::Panel>(::MapObject&)>;

    MapObjectPanels::Panel alarmIcon;
    std::optional<engine::Promise<void>> alarmPromise;
    Checker AlarmChecker;
    // Set on the alarms a building under construction gets for its build.
    bool IsBuildAlarm = false;

    engine::Vector2 alarmOffset() const { return _alarmOffset.value_or(engine::Vector2{}); }

    virtual float _checkDeltaInMiliseconds() const { return 1000; }
    // Keeps the arguments, spawns the bubble and starts the periodic check.
    virtual void Init(std::optional<engine::Vector2> offset, Checker checker, SpawnPanelAction spawnPanelAction = nullptr);
    virtual void SpawnAlarm();
    virtual void CheckAlarm();
    virtual void StopStartAnim(bool start);
    void RespawnAlarm();

    void UpdateAfterContent() override { CheckAlarm(); }
    void Destroy() override;

protected:
    engine::Promise<MapObjectPanels::Panel> SpawnPanel() const;
    // A late answer may find the component gone: asked by address on its owner's
    // list, without a call on the component, which may be freed.
    static bool IsListedOn(const engine::Handle<::MapObject>& owner, const MapObjectAlarmBaseComponent* component);
    // Closes every window, then finishes a build whose time is up or opens the
    // build panel over the owner.
    void SpeedUpOrOpenBuild(std::string_view reason);
    // While the map editor holds the touches a tap on the bubble is the
    // editor's: it would open a window over the object being moved.
    bool IsEditing() const;

    engine::Disposable _tapSub;

private:
    void OnTick();
    void OnAlarmTap();

    engine::Disposable _checkAlarmSub;
    std::optional<engine::Vector2> _alarmOffset;
    SpawnPanelAction _spawnPanelAction;
};
