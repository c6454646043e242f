#pragma once
// The party's end timer: counts the extra time down, then opens the party's end.
// Least form: its title and the time left in its "timer" text.

#include "UI/Screens/Party/PartyWindow.h"

#include "engine/core/Disposable.h"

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

protected:
    std::string TitleKey() const override { return "party_end_timer_title"; }
    void OnAwake() override;
    void OnDestroy() override;

private:
    // Shows the extra time left; at 0 closes and opens the party's end.
    void Tick();

    engine::Disposable _timer;
};
