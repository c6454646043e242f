#include "UI/Screens/Party/PartyGlobalRatingRewardWindow.h"

#include "User/Offers/UserStoryOfferParty.h"

PartyGlobalRatingRewardWindow* PartyGlobalRatingRewardWindow::Of(const std::shared_ptr<UserStoryOfferParty>& party)
{
    PartyGlobalRatingRewardWindow* window = OpenFor<PartyGlobalRatingRewardWindow>(party);
    if (window != nullptr && party != nullptr && party->LeaderboardGlobalRating != nullptr) {
        party->LeaderboardGlobalRating->GetGlobalReward();
    }
    return window;
}
