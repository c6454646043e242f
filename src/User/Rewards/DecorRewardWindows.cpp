/*
 * Hands a decoration's offer to the items window and keeps the one shared object through which
 * callers reach it. Replacing that object with Use redirects later calls made through Current.
 */
#include "User/Rewards/DecorRewardWindows.h"

#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"

#include <utility>

namespace {

std::shared_ptr<DecorRewardWindows>& InUse()
{
    static std::shared_ptr<DecorRewardWindows> windows = std::make_shared<DecorRewardWindows>();
    return windows;
}

} // namespace

void DecorRewardWindows::OpenItemsWithAdvert(ItemsOffer offer)
{
    // Adapts the offer's handler to the window's callback, which also passes a partners point that
    // the handler has no use for.
    auto afterAdvert = [after = std::move(offer.AfterAdvert)](
                           const AdOptions& adOptions, const std::shared_ptr<UserPartnersPoint>&) {
        return after(adOptions);
    };
    YouGotItemsNewWindow::OfCustomAdReward(std::move(offer.Items), std::move(offer.OnTake), std::move(afterAdvert),
        std::move(offer.Advert), true, true, true)
        .Catch([](const std::exception_ptr&) {});
}

std::shared_ptr<DecorRewardWindows> DecorRewardWindows::Current() { return InUse(); }

void DecorRewardWindows::Use(std::shared_ptr<DecorRewardWindows> windows)
{
    InUse() = windows != nullptr ? std::move(windows) : std::make_shared<DecorRewardWindows>();
}
