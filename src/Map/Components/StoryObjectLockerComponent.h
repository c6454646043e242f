#pragma once
// A story object that asks for items: a tap opens the locker screen, and once
// the player confirms there the figure walks over, pays the items and opens it.

#include "Map/Components/MapObjectStoryComponentAbstract.h"

class StoryObjectLockerComponent : public MapObjectStoryComponentAbstract {
public:
    bool OnClick() override;

    // The player confirmed on the locker screen.
    void StartUnlock();
    // The figure has reached the object: pays its items and sends its removal.
    engine::Promise<void> OnEndCrash(int energy);
};
