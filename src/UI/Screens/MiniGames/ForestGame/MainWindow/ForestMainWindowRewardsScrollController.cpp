/*
 * Connects the shared track to ForestEventController, which opens the premium window and answers
 * claims, and decides which rewards accept a click while the track is locked.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"

#include "Core/Controllers/ForestEventController.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "User/MiniGames/MiniGameThreshold.h"

#include <utility>

bool ForestMainWindowRewardsScrollController::CanClickItem(ThresholdItem& item, bool isPremium)
{
    if (!IsLocked()) {
        return true;
    }
    // While locked, Id 1 with isPremium false passes; Id 1 with isPremium true, or Id 2 either
    // way, is refused, and so is an item without data.
    return !isPremium && item.Data() != nullptr && item.Data()->Id == 1;
}

MiniGameMainPassThresholdItem& ForestMainWindowRewardsScrollController::CreateThresholdItem(
    ThresholdItem& item, const std::shared_ptr<MiniGameThreshold>& threshold)
{
    return InitThresholdItem(item, threshold);
}

void ForestMainWindowRewardsScrollController::ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose)
{
    ForestEventController::ShowPremiumWindow(std::move(onBuy), std::move(onClose));
}

engine::Promise<ForestMainWindowRewardsScrollController::Answer> ForestMainWindowRewardsScrollController::OnGetThreshold(
    const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    return ForestEventController::OnGetThreshold(threshold, isPremium);
}
