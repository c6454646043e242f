#pragma once
// The flower event's icon: lamps for the weeks complete, a badge while a day's
// reward waits, and a bubble when a flower drop lands: a reward to take once
// a new day is done, else the progress.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class UserOfferFlowers;
struct ItemCount;

class OfferIconFlowers : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressObject;

    UserOfferFlowers* UserOffer() const { return _userOffer.get(); }

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void OnOffersUpdated();
    // Only the end of the last flying drop of a flower item speaks.
    void OnDropCollected(const ItemCount& itemCount);

private:
    std::shared_ptr<UserOfferFlowers> _userOffer;
    int _lastCompletedCount = 0;
};
