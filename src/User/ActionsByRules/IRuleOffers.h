#pragma once
// The player's timed offers as the status actions look them up.

class IRuleOffer;

class IRuleOffers {
public:
    virtual ~IRuleOffers() = default;

    // The offer with that id among the non-story offers, or null.
    virtual IRuleOffer* GetById(int id) = 0;
};
