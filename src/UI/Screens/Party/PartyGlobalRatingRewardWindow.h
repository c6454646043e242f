#pragma once
// The reward for the player's place in the party's global board.
// Least form: it opens from its template with its party and shows nothing of it yet.

#include "UI/Screens/Party/PartyWindow.h"

#include <memory>
#include <string>

class PartyGlobalRatingRewardWindow : public PartyWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyGlobalRatingRewardWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party)
    {
        return OpenFor<PartyGlobalRatingRewardWindow>(party);
    }

    std::string ClassName() const override { return "PartyGlobalRatingRewardWindow"; }
};
