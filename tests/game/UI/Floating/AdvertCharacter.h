#pragma once
// An advert character for panel tests: its partner point, and counts of the
// prizes and send-aways the panel asks of it.

#include "Map/MapObject.h"
#include "Map/MapObjects/IMapObjectPersOrderAdvert.h"
#include "User/Ad/UserPartnersPoint.h"

#include <memory>

namespace test {

class AdvertCharacter : public MapObject, public IMapObjectPersOrderAdvert {
public:
    std::shared_ptr<UserPartnersPoint> Partner = std::make_shared<UserPartnersPoint>();
    int Rewards = 0;
    int Removes = 0;

    std::shared_ptr<UserPartnersPoint> PartnerPoint() const override { return Partner; }
    void GetReward() override { ++Rewards; }
    bool Remove() override
    {
        ++Removes;
        return true;
    }
};

} // namespace test
