#pragma once
// The chest of a story island's beagle; its terms are the island's beagle
// record.

#include "Map/MapObjects/BeagleChestBase.h"

class UserMapBeagleComponent;

class BeagleIslandChest : public BeagleChestBase {
public:
    // The beagle record of the island that holds the chest; none off an island with one.
    UserMapBeagleComponent* UserBeagle() const;

protected:
    std::int64_t OpenTimeLeft() const override;
    bool IsOpenedInWindow() const override;
    engine::Promise<void> OpenRewardWindow() override;
};
