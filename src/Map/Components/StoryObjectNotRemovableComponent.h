#pragma once
// A story object that cannot be cleared: it keeps blocking the clouds' waves
// even while its model is marked removed, and a tap on it stops there while
// its energy marks it spent.

#include "Map/Components/MapObjectStoryComponentAbstract.h"

class StoryObjectNotRemovableComponent : public MapObjectStoryComponentAbstract {
public:
    // Skips the story tap rule.
    bool OnClick() override;
};
