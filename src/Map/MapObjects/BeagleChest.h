#pragma once
// The chest of the farm's beagle offer; its reward window reads the offer
// through MapOffer.

#include "Map/MapObjects/BeagleChestBase.h"

#include <memory>

class MapOfferBeagle;
class UserOfferBeagle;

class BeagleChest : public BeagleChestBase {
public:
    std::weak_ptr<::MapOfferBeagle> MapOffer;

protected:
    std::int64_t OpenTimeLeft() const override;
    bool IsOpenedInWindow() const override;
    engine::Promise<void> OpenRewardWindow() override;

private:
    std::shared_ptr<UserOfferBeagle> Offer() const;
};
