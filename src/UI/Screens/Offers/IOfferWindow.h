#pragma once
// A window that shows one offer of the player. The window system reads the
// offer to match the windows the server queued for an offer ("offer:7") and
// to wait for their closing.

class UserOffer;

class IOfferWindow {
public:
    virtual ~IOfferWindow() = default;

    // The offer shown; null while the window shows none.
    virtual UserOffer* Offer() const = 0;
};
