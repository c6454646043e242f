#pragma once
// A character who gives a prize for a watched advert: its advert partner
// point, the advert that pays the prize, and sending the character away.

#include <memory>

class UserPartnersPoint;

class IMapObjectPersOrderAdvert {
public:
    virtual ~IMapObjectPersOrderAdvert() = default;

    virtual std::shared_ptr<UserPartnersPoint> PartnerPoint() const = 0;
    // Shows the point's advert; once watched, the character reports it and leaves.
    virtual void GetReward() = 0;
    // Cancels the advert and sends the character away; false without a partner.
    virtual bool Remove() = 0;
};
