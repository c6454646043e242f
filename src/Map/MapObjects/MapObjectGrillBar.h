#pragma once
// The grill bar: a tap opens its window; its content's second child is shown
// once the content has loaded.

#include "Map/MapObject.h"

class UserMapObjectGrillBar;

class MapObjectGrillBar : public MapObject {
public:
    // The model when it is a grill bar, else none.
    ::UserMapObjectGrillBar* UserMapObjectGrillBar() const;

    void UpdateAfterContent() override;
    void OnClick() override;
};
