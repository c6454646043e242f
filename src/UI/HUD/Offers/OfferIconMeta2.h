#pragma once
// The zoo story's icon: lamps for the tasks under way or done, a badge while a
// task is active or a done one still waits for its aviary, and the bubble
// that says where the story goes on.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

class UserStoryOfferMeta2;

class OfferIconMeta2 : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressObject;

    UserStoryOfferMeta2* UserOffer() const { return _userOffer.get(); }
    bool needAlarm() const;
    bool currentTaskIslandNeedActive() const;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void OnUpdated();
    void OnOffersUpdated();

protected:
    void Awake() override;

private:
    std::shared_ptr<UserStoryOfferMeta2> _userOffer;
};
