#pragma once
// The reward for the player's place in the party's global board.
// Least form: it asks for the reward as it opens and shows its title.

#include "UI/Screens/Party/PartyWindow.h"

#include <memory>
#include <string>

class PartyGlobalRatingRewardWindow : public PartyWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyGlobalRatingRewardWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party);

    std::string ClassName() const override { return "PartyGlobalRatingRewardWindow"; }

protected:
    std::string TitleKey() const override { return "party_global_reward_title"; }
};
