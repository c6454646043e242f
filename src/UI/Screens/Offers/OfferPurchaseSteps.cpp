/*
 * Brackets a store purchase and keeps an advert button in step with its advert.
 * BeginStorePurchase() has to be matched by EndStorePurchase() whether or not the purchase
 * succeeded, since that call releases the payment lock and hides the loader.
 */
#include "UI/Screens/Offers/OfferPurchaseSteps.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/ControlElements/Loader.h"
#include "User/ServerDataUpdater.h"

void OfferPurchaseSteps::ShowLoader(bool shown)
{
    if (::Loader* loader = Game::Loader()) {
        shown ? loader->Show() : loader->Hide();
    }
}

void OfferPurchaseSteps::BeginStorePurchase()
{
    ShowLoader(true);
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->LockPaymentPromise();
    }
}

void OfferPurchaseSteps::EndStorePurchase(bool bought)
{
    if (ServerDataUpdater* updater = Game::ServerDataUpdater.get()) {
        // The flag is set before the unlock, because unlocking may let the reward through at once.
        // The callback that clears it is attached afterwards and looks the updater up again, as it
        // may be gone by then.
        if (bought) {
            updater->MinimizeOnTopPaymentReward = true;
        }
        updater->UnlockPaymentPromise();
        if (bought) {
            updater->PaymentPromise.Done([] {
                if (Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->MinimizeOnTopPaymentReward = false;
                }
            });
        }
    }
    ShowLoader(false);
}

void OfferPurchaseSteps::UpdateAdvertButton(BuyButton* button, int point, bool& wasAdvert)
{
    const AdvertisingController* ads = Game::AdvertisingController();
    const bool available = ads != nullptr && ads->IsRewardAvailable(point, true);
    if (button != nullptr) {
        button->SetLock(!available);
    }
    // Acts on changes alone: an advert ready for three calls in a row is logged once, and again
    // only after it has been unavailable in between.
    if (available != wasAdvert) {
        wasAdvert = available;
        if (available) {
            ServerLogs::OnAdvertSeen(point);
        }
    }
}
