#pragma once
// One estate group: the bubble object and the skinned objects bound to it.
// It tints its objects for a locked or an open group, shows a level on them,
// makes them blink while the group is being chosen and brings the camera to
// the bubble. Least form: a level change shows the new level at once; its
// animations come with the estate's group logic.

#include "engine/core/Promise.h"

#include <functional>

class MapBase;
class MapEstateSkinComponent;
class MapObject;
class MapObjectEstateBubbleComponent;

class EstateGroupBubble {
public:
    EstateGroupBubble(MapBase& map, int bubbleId) : BubbleId(bubbleId), _map(map) {}

    const int BubbleId;

    // The bubble object's component; null while the object is not shown.
    MapObjectEstateBubbleComponent* Bubble() const;

    // Every skinned object of the group that has an animation controller takes
    // the skin's colour for that state.
    void SetLock(bool isLocked);
    // The camera goes to the bubble object, animated or at once.
    void ZoomAndMove(bool animated) const;
    bool IsBlinking() const { return _isBlinking; }
    void SetIsBlinking(bool blinking);
    // Every skinned object of the group shows that level.
    void SetLevelTo(int level) const;
    // The preview's switch from one level to the other.
    engine::Promise<void> ChangeLevelTo(int fromLevel, int toLevel) const;
    // The build of the new level.
    engine::Promise<void> BuildLevelFromTo(int fromLevel, int toLevel) const;

private:
    MapObject* BubbleObject() const;
    void ForEachSkin(const std::function<void(MapEstateSkinComponent&)>& action, bool animatedOnly) const;

    MapBase& _map;
    bool _isBlinking = false;
};
