/*
 * Supplies the farm chest's opening rules from the beagle offer. The base class reads the time
 * left and, while it is above zero, asks for the reward window. That window works on a shared set
 * of terms, and its outcome is copied into the offer on closing, where IsOpenedInWindow finds it.
 */
#include "Map/MapObjects/BeagleChest.h"

#include "Map/Offers/MapOfferBeagle.h"
#include "UI/Screens/Offers/BeagleRewardWindow.h"
#include "User/Offers/UserOfferBeagle.h"

std::shared_ptr<UserOfferBeagle> BeagleChest::Offer() const
{
    const auto mapOffer = MapOffer.lock();
    return mapOffer != nullptr ? mapOffer->UserOfferBeagle() : nullptr;
}

std::int64_t BeagleChest::OpenTimeLeft() const
{
    const auto offer = Offer();
    // Without an offer the time left is 0, so a tap opens the chest directly.
    return offer != nullptr ? offer->OpenTimeLeft() : 0;
}

bool BeagleChest::IsOpenedInWindow() const
{
    const auto offer = Offer();
    return offer != nullptr && (offer->IsOpenedByReward || offer->IsOpenedByItems);
}

engine::Promise<void> BeagleChest::OpenRewardWindow()
{
    const auto offer = Offer();
    if (offer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto terms = std::make_shared<BeagleChestWindow::Chest>();
    terms->Reward = offer->Reward;
    terms->RewardEntity = offer->RewardEntity;
    terms->OpenPrice = offer->OpenPrice;
    terms->OpenAdvertId = offer->OpenAdvertId;
    // The weak pointer keeps the window from prolonging the offer's life; once the offer is gone
    // the window reads 0 seconds.
    terms->OpenTimeLeft = [weak = std::weak_ptr<UserOfferBeagle>(offer)] {
        const auto held = weak.lock();
        return held != nullptr ? held->OpenTimeLeft() : std::int64_t{0};
    };
    BeagleRewardWindow* window = BeagleRewardWindow::Of(terms);
    if (window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The window marks how the chest was opened; the reward claim sends it.
    return window->ClosePromise().Then([terms, weak = std::weak_ptr<UserOfferBeagle>(offer)] {
        const auto held = weak.lock();
        if (held == nullptr) {
            return;
        }
        // The flags are only ever raised here: if an earlier window set one, a later window closed
        // without paying gives true || false and it stays set.
        held->IsOpenedByItems = held->IsOpenedByItems || terms->IsOpenedByItems;
        held->IsOpenedByReward = held->IsOpenedByReward || terms->IsOpenedByReward;
        if (terms->AdOptions) {
            held->AdOptions = std::make_shared<const ::AdOptions>(*terms->AdOptions);
        }
    });
}
