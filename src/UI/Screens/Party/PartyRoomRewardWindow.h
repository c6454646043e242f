#pragma once
// The party room's reward for the player's place.
// Least form: it opens from its template with its party and shows nothing of it yet.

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
};
