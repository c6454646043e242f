#include "Core/Controllers/SubmarineEventController.h"

#include "Utils/AnimationController/AbstractAnimationController.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"

#include <utility>

// The window sells nothing yet: there is no purchase to report to `onBuy`.
void SubmarineEventController::ShowPremiumWindow(std::function<void()>, std::function<void()> onClose)
{
    RegisteredWindow::OpenUntilClosed(PREMIUM_WINDOW).Done([onClose = std::move(onClose)] {
        if (onClose) {
            onClose();
        }
    });
}

engine::Promise<engine::Handle<AbstractAnimationController>> SubmarineEventController::GetPersAnim(
    engine::RectTransform*, bool)
{
    return engine::Promise<engine::Handle<AbstractAnimationController>>::Resolved(engine::Handle<AbstractAnimationController>{});
}

engine::Promise<void> SubmarineEventController::GetRating(int) { return engine::Promise<void>::Resolved(); }

std::string SubmarineEventController::EVENT_NAME()
{
    const auto game = GlobalMiniGames::GlobalSubmarine();
    return game != nullptr ? game->EventName() : "submarine";
}

std::shared_ptr<Item> SubmarineEventController::CoinItem() { return nullptr; }

std::shared_ptr<SubmarineElementLevel> SubmarineEventController::CanUpgradeAnyElement() { return nullptr; }
