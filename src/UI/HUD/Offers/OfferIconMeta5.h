#pragma once
// The fifth meta event's icon: lamps for the tasks under way or done, a badge
// set a frame after each offer update while the event wants attention, and
// the bubble that says where the event goes on.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class UserStoryOfferMeta5;

class OfferIconMeta5 : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressObject;

    UserStoryOfferMeta5* UserOffer() const { return _userOffer.get(); }
    bool needAlarm() const;
    bool currentTaskIslandNeedActive() const;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void OnUpdate();
    void OnOffersUpdated();

protected:
    void Awake() override;

private:
    std::shared_ptr<UserStoryOfferMeta5> _userOffer;
};
