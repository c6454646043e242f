#pragma once
// A story container that opens at a tap: its clicks are spent at once, its
// removal is sent and it leaves the island with its removal animation.

#include "Map/Components/MapObjectStoryComponentAbstract.h"

class StoryObjectContainerComponent : public MapObjectStoryComponentAbstract {
public:
    bool OnClick() override;
    // A simulated tap never opens a container.
    bool OnSimulateClick() override { return false; }

    void OnCrashContainer();
    engine::Promise<void> OnEndCrash(int energy);
};
