#pragma once
// The party's end timer: counts the extra time down, then opens the party's end.
// Least form: it opens from its template with its party and shows nothing of it yet.

#include "UI/Screens/Party/PartyWindow.h"

#include <memory>
#include <string>

class PartyEndTimerWindow : public PartyWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyEndTimerWindow* Of(const std::shared_ptr<UserStoryOfferParty>& party)
    {
        return OpenFor<PartyEndTimerWindow>(party);
    }

    std::string ClassName() const override { return "PartyEndTimerWindow"; }
};
