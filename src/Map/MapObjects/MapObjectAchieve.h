#pragma once
// The achievements building and the home border pieces: when their art
// changes (a new level), a burst plays over them and the new art follows
// half a second later.

#include "Map/MapObject.h"

class MapObjectAchieve : public MapObject {
public:
    static constexpr const char* EFFECT_PATH = "map_anim/achivment_in";
    static constexpr float EFFECT_SCALE = 0.5f;
    static constexpr int EFFECT_SORTING_ORDER = 103;
    static constexpr float CONTENT_DELAY = 0.5f;

    void UpdateContent() override;

private:
    void UpdateContentLater();
};
