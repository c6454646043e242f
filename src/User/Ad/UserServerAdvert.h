#pragma once
// An advert the server asks the client to show now ("show_adv"): the advert
// point, and the player's offer to propose before an interstitial.

#include "engine/core/Promise.h"
#include "engine/json/Mapper.h"

class UserAdPoint;

class UserServerAdvert {
public:
    // Resolved once the advert is done with: at once for a banner or an
    // interstitial that runs without a window, when the no-ads window closes
    // for one that waits for it (at once while the server's window queue is
    // still to run), and when the player closes an offer wall or a rewarded advert.
    engine::Promise<void> Show() const;

    // The advert point id.
    int Id = 0;
    int OfferId = 0;

private:
    engine::Promise<void> ShowInterstitial(const UserAdPoint& point) const;
};

ENGINE_JSON_RECORD(UserServerAdvert);
