#pragma once
// The offer of the party's premium pass.
// Least form: its title and its close button; it sells nothing yet.

#include "UI/Screens/Party/PartyWindow.h"

#include <memory>
#include <string>

class PartyBuyPremiumPassWindow : public PartyWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyBuyPremiumPassWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party)
    {
        return OpenFor<PartyBuyPremiumPassWindow>(party);
    }

    std::string ClassName() const override { return "PartyBuyPremiumPassWindow"; }

protected:
    std::string TitleKey() const override { return "party_premium_pass_title"; }
};
