#pragma once
// The forest lobby's pass track: the shared track bound to the forest event's
// premium window and claims, and limited to threshold 1's free reward while the
// first-reward tutorial has locked it.

#include "UI/Screens/MiniGame/MiniGameMainWindowRewardsScrollController.h"

class ForestMainWindowRewardsScrollController : public MiniGameMainWindowRewardsScrollController {
public:
    bool CanClickItem(ThresholdItem& item, bool isPremium) override;

protected:
    ThresholdItem& CreateThresholdItem(ThresholdItem& item, const std::shared_ptr<MiniGameThreshold>& threshold) override;
    void ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose) override;
    engine::Promise<Answer> OnGetThreshold(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium) override;
};
