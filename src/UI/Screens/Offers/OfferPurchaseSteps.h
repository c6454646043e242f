#pragma once
// The steps the windows selling timed positions share: a store purchase holds
// the payment section of the server's answer behind the loader until the store
// has answered, and an advert button is usable only while its advert is ready.

class BuyButton;

class OfferPurchaseSteps {
public:
    OfferPurchaseSteps() = delete;

    static void ShowLoader(bool shown);
    // The loader shows and the payment's reward waits.
    static void BeginStorePurchase();
    // A bought position's reward window minimises the window on top instead
    // of closing it, until that reward has been shown.
    static void EndStorePurchase(bool bought);
    // Locks the button while the point's advert is not ready; logs the advert
    // seen when it becomes ready. `wasAdvert` keeps the last answer.
    static void UpdateAdvertButton(BuyButton* button, int point, bool& wasAdvert);
};
