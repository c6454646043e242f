/*
 * Opens the reward window and the decor windows through one replaceable object, which Current
 * makes on demand and Use swaps for another or clears.
 */
#include "User/WishDecor/WishDecorWindows.h"

#include "UI/Screens/WishTree/RunningWheelWindow.h"
#include "UI/Screens/WishTree/WishTreeWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"

namespace {

std::shared_ptr<WishDecorWindows>& Installed()
{
    static std::shared_ptr<WishDecorWindows> windows;
    return windows;
}

} // namespace

engine::Promise<void> WishDecorWindows::OpenGift(GiftOffer offer)
{
    return YouGotItemsWindow::Of(std::move(offer.Gift), YouGotItemsWindow::TYPE_REWARD, std::move(offer.Take),
        std::move(offer.WatchAdvert), std::move(offer.HaveAdvert), offer.AdvertPoint, true, true);
}

engine::Promise<void> WishDecorWindows::OpenDecorWindow(const std::string& className, std::shared_ptr<UserWishDecor> decor)
{
    // Any name but the running wheel's opens the wish tree window, an empty or unknown one
    // included.
    return className == RUNNING_WHEEL_WINDOW ? RunningWheelWindow::Of(std::move(decor)) : WishTreeWindow::Of(std::move(decor));
}

std::shared_ptr<WishDecorWindows> WishDecorWindows::Current()
{
    // True on the first call and again after Use(nullptr) has emptied the slot, so callers do not
    // get null here.
    if (Installed() == nullptr) {
        Installed() = std::make_shared<WishDecorWindows>();
    }
    return Installed();
}

void WishDecorWindows::Use(std::shared_ptr<WishDecorWindows> windows) { Installed() = std::move(windows); }
