#pragma once
// The party's icon: the time left, and a badge on every tick while something
// of the party waits for the player.

#include "UI/HUD/Offers/OfferIcon.h"

#include <memory>

class UserStoryOfferParty;

class OfferIconParty : public OfferIcon {
public:
    UserStoryOfferParty* userOffer() const { return _userOffer.get(); }

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void OnTimer() override;

private:
    std::shared_ptr<UserStoryOfferParty> _userOffer;
};
