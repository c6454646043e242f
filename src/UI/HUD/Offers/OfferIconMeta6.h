#pragma once
// The sixth meta event's icon: lamps for the tasks under way or done and a
// badge while a task waits for the player. It has no bubble.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class UserStoryOfferMeta6;

class OfferIconMeta6 : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressObject;

    UserStoryOfferMeta6* UserOffer() const { return _userOffer.get(); }

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void OnOffersUpdated();

private:
    std::shared_ptr<UserStoryOfferMeta6> _userOffer;
};
