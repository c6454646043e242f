#pragma once
// The object that stands for an estate group (its bubble): invisible until
// the estate editor shows it, then marked with an alarm when the group wants
// attention or a lock when it is locked. A tap opens the puzzle book of a
// locked group and the skin selector of one whose level can be chosen or
// bought; while the group's new level is being built a timer bubble shows
// over it and a tap on either opens the speed-up screen.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/scene/Handle.h"

#include <string>

class BubbleGroupControllerComponent;
class EstateEditorController;
class EstateGroupBubble;
class EstateTimerBubble;
class MapObjectEstate;
class UserMapEstateBubbleComponent;
class UserMapObjectEstate;

namespace engine {
class GameObject;
}

class MapObjectEstateBubbleComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* ALARM_NAME = "estate_bubble_alarm";
    static constexpr const char* LOCK_NAME = "estate_bubble_lock";
    static constexpr int MARKER_SORTING_ORDER = 100;

    int Id() const;
    // None for an owner or a model of another kind.
    MapObjectEstate* EstateMapObject() const;
    UserMapObjectEstate* EstateUserMapObject() const;
    // The map's editor while it is the estate editor.
    EstateEditorController* MapEditor() const;
    // Looked up once.
    UserMapEstateBubbleComponent* UserBubble();
    BubbleGroupControllerComponent* BubbleGroupController() const;
    // Looked up once; none without a bubble group controller.
    EstateGroupBubble* GroupBubble();
    // The group as registered, without asking the controller.
    EstateGroupBubble* CachedGroupBubble() const { return _groupBubble; }
    void SetGroupBubble(EstateGroupBubble* group) { _groupBubble = group; }

    engine::GameObject* AlarmContent() const { return _alarmContent.Get(); }
    engine::GameObject* LockContent() const { return _lockContent.Get(); }
    EstateTimerBubble* TimerPanel() const { return _timerPanel.Get(); }

    bool OnClick() override;
    void Destroy() override;

    void Show();
    // Takes both markers away and makes the owner invisible.
    void Hide();
    // On every tick of the estate's bubble timers.
    void UpdateTimeLeft();
    void OnClickTimer();

private:
    bool IsVisible() const;
    void CreateAlarm();
    void CreateLock();
    void CreateMarker(const std::string& name, engine::Handle<engine::GameObject>& held);
    void DropMarkers();
    void SetLevel(int fromLevel, int toLevel);

    engine::Handle<engine::GameObject> _alarmContent;
    engine::Handle<engine::GameObject> _lockContent;
    engine::Handle<EstateTimerBubble> _timerPanel;
    bool _timerOpening = false;
    UserMapEstateBubbleComponent* _userEstateBubble = nullptr;
    EstateGroupBubble* _groupBubble = nullptr;
    AliveGuard _alive;
};
