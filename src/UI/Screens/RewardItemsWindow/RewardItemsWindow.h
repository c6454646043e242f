#pragma once
// The day's marathon reward in a fixed set of item views, taken plainly or
// doubled. The take-only button fades in late; either choice hides the views,
// flies the items to the HUD and closes the window shortly after. The window
// sends no command: claiming stays with whoever opened it.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine
class ButtonText;
class ItemCountView;

class RewardItemsWindow : public AbstractWindow {
public:
    static constexpr float NO_AD_BUTTON_DELAY = 5.0f;

    // Sets the window up for the reward of the player's current marathon day.
    void InitDaily();

    engine::Handle<engine::RectTransform> viewsGroup;
    std::vector<engine::Handle<ItemCountView>> views;
    engine::Handle<ButtonText> btnMain;
    engine::Handle<ButtonText> btnSecondary;
    engine::Handle<engine::CanvasGroup> buttonNoAdGroup;
    engine::Handle<engine::RectTransform> buttonsContainer;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void FillViews();
    void Choose(std::vector<ItemCount> items, bool doubled);
    void ShowRewardStartTimer(const std::vector<ItemCount>& items);
    void ShowRewardFinish();

    std::vector<ItemCount> _items;
    engine::Sequence lateButton;
    engine::Sequence delayReward;
};
