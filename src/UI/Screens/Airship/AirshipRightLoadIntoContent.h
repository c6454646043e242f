#pragma once
// The loading tab's right panel while the airship is at home: the load bar
// out of the capacity with a glow at its end, the reward the load earns (with
// the airship skin's bonus beside each count it raises), the upgrade and the
// send buttons. With nothing loaded a hint panel takes the reward's place.

#include "UI/Screens/Airship/AirshipContentBase.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class HorizontalLayoutGroup;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class ButtonText;
class ItemCountView;

class AirshipRightLoadIntoContent : public AirshipContentBase {
public:
    static constexpr float GLOW_MIN_SHARE = 0.03f;
    static constexpr float GLOW_MAX_SHARE = 0.97f;
    static constexpr float PANEL_FADE_TIME = 0.3f;

    ~AirshipRightLoadIntoContent() override;

    void Init(std::function<void()> onSendCLick, std::function<void()> onUpgradeClick);
    void SetReward(const std::vector<ItemCount>& items);
    void SetReward(const std::vector<std::pair<ItemCount, ItemCount>>& items);
    void SetMaxProgress(int value);
    void SetProgress(float value, float time);
    void OnProgressChange(float value);
    void DropReward(engine::RectTransform* starImage);
    // The glow marks the fill's end only away from both ends of the bar.
    static bool GlowShown(float value, float maxValue);

    engine::GameObject* RewardPanel() const { return _rewardPanel.Get(); }
    engine::GameObject* LoadPanel() const { return _loadPanel.Get(); }
    ButtonText* SendButton() const { return _sendButton.Get(); }
    engine::Slider* Bar() const { return _progressBar.Get(); }
    engine::GameObject* Glow() const { return _glow.Get(); }
    const std::vector<engine::Handle<ItemCountView>>& RewardItems() const { return _rewardItems; }
    const std::vector<engine::Handle<engine::Text>>& RewardExtraText() const { return _rewardExtraText; }

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _rewardText;
    engine::Handle<engine::Text> _loadText;
    engine::Handle<engine::Slider> _progressBar;
    engine::Handle<engine::Text> _barText;
    engine::Handle<ButtonText> _upgradeButton;
    engine::Handle<ButtonText> _sendButton;
    std::vector<engine::Handle<ItemCountView>> _rewardItems;
    std::vector<engine::Handle<engine::HorizontalLayoutGroup>> _rewardItemsLayout;
    std::vector<engine::Handle<engine::Text>> _rewardExtraText;
    std::vector<engine::Handle<engine::GameObject>> _rewardLines;
    engine::Handle<engine::GameObject> _rewardPanel;
    engine::Handle<engine::GameObject> _loadPanel;
    engine::Handle<engine::GameObject> _glow;

private:
    void BindLayout();

    engine::CompositeDisposable _subscriptions;
    engine::Tween _barTween;
};
