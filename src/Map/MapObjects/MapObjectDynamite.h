#pragma once
// The dynamite the player places on a story island to blow up an obstacle. It
// stands on ground only, blocks no cell and, on a map, is the view of a model
// object of its own; its blast comes with the dynamite controller's component.

#include "Map/MapObject.h"

class MapObjectDynamite : public MapObject {
public:
    static constexpr const char* EXPLODE_CONTENT = "Entities/story_anims_dynamite1";

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The art sits half a cell lower than the cell's anchor.
    void SetContent(engine::GameObject* content) override;
};
