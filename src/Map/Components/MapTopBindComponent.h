#pragma once
// Puts a top clip (an extra object drawn over it, which takes no cell) on every
// story object whose catalogue entity names one, when the island is set up,
// and takes the clip away when its story object is reported removed.

#include "Map/Components/MapAbstractComponent.h"
#include "Map/MapEvents.h"

#include "engine/scene/Handle.h"

#include <map>
#include <memory>

class MapObject;
class MapObjectStory;
class UserMapObject;

class MapTopBindComponent : public MapAbstractComponent {
public:
    static constexpr int TOP_SORTING_ORDER = 101;
    static constexpr const char* TOP_CLIP_LOCK_KEY = "TopClip";

    void Create() override;
    void Destroy() override;

    void FillObjects();
    void CreateTopObject(MapObjectStory& mapObjectStory);
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& event);

    // The top clip shown over the story record; null without one.
    MapObject* TopObjectOf(const ::UserMapObject& record) const;

private:
    std::map<const ::UserMapObject*, std::pair<std::shared_ptr<::UserMapObject>, engine::Handle<MapObject>>> _topObjects;
};
