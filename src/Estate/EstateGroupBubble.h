#pragma once
// One estate group: the bubble object and the skinned objects bound to it.
// Least form: it tints its objects for a locked or an open group; which
// objects belong together, levels and blinking come with the estate's group
// logic.

class MapBase;

class EstateGroupBubble {
public:
    EstateGroupBubble(MapBase& map, int bubbleId) : BubbleId(bubbleId), _map(map) {}

    const int BubbleId;

    // Every skinned object of the group that has an animation controller takes
    // the skin's colour for that state.
    void SetLock(bool isLocked);

private:
    MapBase& _map;
};
