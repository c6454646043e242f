/*
 * Ties the pass track to the submarine event: it decides which rewards may be clicked and hands
 * purchases and reward claims on to SubmarineEventController, keeping no state of its own.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Tutors/Events/SubmarineFirstRewardTutor.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "User/MiniGames/MiniGameThreshold.h"

#include <utility>

// Without a running first-reward tutor every item is clickable. While one exists, only the free
// reward of the threshold with Id 1 passes: its premium side, an item with no data and threshold 2
// are all refused.
bool SubmarineMainWindowRewardsScrollController::CanClickItem(ThresholdItem& item, bool isPremium)
{
    if (SubmarineFirstRewardTutor::Instance == nullptr) {
        return true;
    }
    return !isPremium && item.Data() != nullptr && item.Data()->Id == 1;
}

MiniGameMainPassThresholdItem& SubmarineMainWindowRewardsScrollController::CreateThresholdItem(
    ThresholdItem& item, const std::shared_ptr<MiniGameThreshold>& threshold)
{
    return InitThresholdItem(item, threshold);
}

void SubmarineMainWindowRewardsScrollController::ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose)
{
    SubmarineEventController::ShowPremiumWindow(std::move(onBuy), std::move(onClose));
}

engine::Promise<SubmarineMainWindowRewardsScrollController::Answer> SubmarineMainWindowRewardsScrollController::OnGetThreshold(
    const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    return SubmarineEventController::OnGetThreshold(threshold, isPremium);
}
