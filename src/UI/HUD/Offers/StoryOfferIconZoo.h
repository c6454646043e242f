#pragma once
// The zoo story's plain icon: it keeps its offer with the current task and
// whether that task was active, and shows nothing more; its time text never
// changes.

#include "UI/HUD/Offers/OfferIcon.h"

#include <memory>

class UserStoryOfferAbstractTask;
class UserStoryOfferMeta2;

class StoryOfferIconZoo : public OfferIcon {
public:
    UserStoryOfferMeta2* userStoryOffer() const { return _userStoryOffer.get(); }
    const UserStoryOfferAbstractTask* curTask = nullptr;
    bool wasActive = false;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void OnTimer() override {}

protected:
    void Awake() override;

private:
    std::shared_ptr<UserStoryOfferMeta2> _userStoryOffer;
};
