#pragma once
// The super-energy offer ("se"): timed purchase positions of story energy,
// some free or paid by an advert. The offer factory does not make it yet, so
// no player holds one until the offer's own issue adds its positions; until
// then it shows neither a free nor an advert position.

#include "User/Offers/UserOfferBuyTimePositions.h"

#include <functional>

class UserOfferSuperEnergy : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "se";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferSuperEnergy"; }
    // A free position is shown.
    virtual bool HasFree() const { return false; }
    // An advert position with an advert ready is shown.
    virtual bool NeedAd() const { return false; }
    using UserOfferBuyTimePositions::TryOpenWindow;
    // Opens the offer's window, then runs the callback.
    void TryOpenWindow(bool /*byUser*/, const std::function<void()>& callback)
    {
        TryOpenWindow(std::nullopt);
        if (callback) {
            callback();
        }
    }
};
