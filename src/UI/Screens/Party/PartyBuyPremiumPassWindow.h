#pragma once
// The offer of the party's premium pass.
// Least form: it opens from its template with its party and shows nothing of it yet.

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
};
