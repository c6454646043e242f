#pragma once
// One estate bubble and the skinned objects bound to it: whatever happens to
// the bubble's level happens to all of them at once. The estate editor
// previews and commits levels through the group, the build timers finish
// builds through it, locked regions tint it, and while the player chooses a
// level its objects blink. Owned by the bubble-group controller.

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>

class BubbleGroupControllerComponent;
class MapEstateSkinComponent;
class MapObject;
class MapObjectEstateBubbleComponent;
class WaitLevelTask;

class EstateGroupBubble {
public:
    // Registers itself as the bubble's group.
    EstateGroupBubble(MapObjectEstateBubbleComponent& bubble, BubbleGroupControllerComponent& groupController);
    EstateGroupBubble(const EstateGroupBubble&) = delete;
    EstateGroupBubble& operator=(const EstateGroupBubble&) = delete;
    virtual ~EstateGroupBubble();

    // The bubble forgets the group; the group forgets its bubble and members.
    virtual void Dispose();

    // Null after Dispose or once the bubble's object has gone.
    MapObjectEstateBubbleComponent* Bubble() const;
    void SetBubble(MapObjectEstateBubbleComponent* bubble);
    // The bubble's map-object id, kept after the bubble has gone.
    int BubbleId() const { return _bubbleId; }

    // Binds the skin's model to the bubble; a blinking group makes it blink. Null is ignored.
    void AddBoundedObject(MapEstateSkinComponent* skin);
    // Unbinds the member's model (-1) and stops its blinking; an id that is no member changes nothing.
    void RemoveBoundedObject(int objectId);
    // The members whose objects still live, by map-object id.
    std::map<int, MapEstateSkinComponent*> GetBoundedObjects() const;
    // std::out_of_range for an id that is no member.
    MapEstateSkinComponent& GetBoundedObject(int objectId) const;
    bool HasBoudedObject(const MapEstateSkinComponent& skin) const;

    bool IsBlinking() const { return _isBlinking; }
    // True starts the members' blinking, false stops it.
    void SetIsBlinking(bool isBlinking);
    // The members start on the next frame, when the group still blinks then.
    void StartBlinkingGroupObjects();
    void StopBlinkingGroupObjects();
    // No blinking copy shows the old look while the promise runs; blinking comes back after it.
    void ReBlink(engine::Promise<void> promise);

    // The members whose content is in take their lock tint.
    void SetLock(bool isLocked);

    int CurrentVisibleLevel() const { return _currentVisibleLevel; }
    void SetCurrentVisibleLevel(int level) { _currentVisibleLevel = level; }
    void SetLevelTo(int toLevel);
    // Each resolves when every member has finished its animation.
    engine::Promise<void> ChangeLevelTo(int fromLevel, int toLevel);
    engine::Promise<void> BuildLevelFromTo(int fromLevel, int toLevel);
    engine::Promise<void> BuildLevelTo(int toLevel);
    void RemoveCurrentContent();

    // The camera goes to the bubble's point and zoom over that many seconds.
    void ZoomAndMove(float time) const;
    // The first level task, in the controller's order, of an open quest on this bubble that needs the level.
    std::shared_ptr<WaitLevelTask> GetFirstNotCompletedTask(int level) const;

private:
    struct Member {
        engine::Handle<MapObject> Owner;
        MapEstateSkinComponent* Skin = nullptr;
    };

    void ForEachMember(const std::function<void(MapEstateSkinComponent&)>& action) const;
    engine::Promise<void> AnimateMembers(const std::function<engine::Promise<void>(MapEstateSkinComponent&)>& animate);

    int _bubbleId = 0;
    engine::Handle<MapObject> _bubbleObject;
    MapObjectEstateBubbleComponent* _bubble = nullptr;
    BubbleGroupControllerComponent* _parent = nullptr;
    std::map<int, Member> _boundedObjects;
    bool _isBlinking = false;
    int _currentVisibleLevel = 0;
    AliveGuard _alive;
};
