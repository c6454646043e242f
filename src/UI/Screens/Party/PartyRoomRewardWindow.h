#pragma once
// The party room's reward for the player's place.
// Least form: its title; closing it takes the reward.

#include "UI/Screens/Party/PartyWindow.h"

#include <memory>
#include <string>

class PartyRoomRewardWindow : public PartyWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyRoomRewardWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party)
    {
        return OpenFor<PartyRoomRewardWindow>(party);
    }

    std::string ClassName() const override { return "PartyRoomRewardWindow"; }

protected:
    std::string TitleKey() const override { return "party_room_reward_title"; }
    // Flies the player's group reward in and takes it on the server.
    void BeforeClose() override;
};
