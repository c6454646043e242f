#pragma once
// What the status actions need of one of the player's timed offers.

class IRuleOffer {
public:
    virtual ~IRuleOffer() = default;

    virtual bool Removed() const = 0;
    virtual bool NeedShowIcon() const = 0;
    // Shows the icon and sets the end time to now plus the offer's time for server rules.
    virtual void ActivateByServerRule() = 0;
    // Shows the icon, end time untouched.
    virtual void ActivateByServerRuleNoTime() = 0;
};
