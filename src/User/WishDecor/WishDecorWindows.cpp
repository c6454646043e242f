#include "User/WishDecor/WishDecorWindows.h"

#include "Game.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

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

// The decor windows' own classes are not built yet: their registered stand-ins open.
engine::Promise<void> WishDecorWindows::OpenDecorWindow(const std::string& className)
{
    WindowsController* windows = Game::Windows();
    AbstractWindow* window = windows != nullptr
        ? windows->ScreenChange(className, RegisteredWindow::AttacherFor(className), nullptr, false, true, std::nullopt, false)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

std::shared_ptr<WishDecorWindows> WishDecorWindows::Current()
{
    if (Installed() == nullptr) {
        Installed() = std::make_shared<WishDecorWindows>();
    }
    return Installed();
}

void WishDecorWindows::Use(std::shared_ptr<WishDecorWindows> windows) { Installed() = std::move(windows); }
