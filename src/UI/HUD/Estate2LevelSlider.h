#pragma once
// The second estate's pass bar in the HUD: the cups owned against the next
// threshold of the treasury, shown band by band. Its present and cup open the
// treasury; a shine turns while a reached threshold's reward waits. It rises
// above the windows while any reason to (a key) is held: "drop" while cups
// fly to it, "treasury" while the treasury window is open.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class WindowsController;
class EstateBattlePassThreshold;
class UserEstate2Battlepass;

class Estate2LevelSlider : public engine::Component {
public:
    static constexpr std::string_view DROPS_TO_TOP_KEY = "drop";
    static constexpr std::string_view TREASURY_TOP_KEY = "treasury";
    static constexpr float HOLD_AFTER_DROP_SECONDS = 3.0f;

    // The window stack the bar works with; the game's when unset.
    engine::Handle<WindowsController> windowsController;

    // Set from the layout.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Slider> expSlider;
    engine::Handle<engine::Text> expSliderText;
    engine::Handle<engine::Image> coinIcon;
    engine::Handle<engine::RectTransform> shineContainer;
    engine::Handle<engine::RectTransform> shine;
    engine::Handle<BasicButton> presentButton;
    engine::Handle<BasicButton> cupButton;

    // The bar of the current HUD; null without one.
    static Estate2LevelSlider* OfHud();
    // The player's pass; null without second-estate data.
    static UserEstate2Battlepass* Battlepass();

    // Where cup drops land: the cup icon's world position.
    engine::Vector3 ExpIconPosition() const;

    // A key is held once however often it is added; one removal lets it go.
    void AddTopKey(std::string_view key);
    void RemoveTopKey(std::string_view key);
    const std::vector<std::string>& TopKeys() const { return _keys; }

    engine::Promise<void> UpdateSlider(bool isAnim);
    engine::Promise<void> MoveToThreshold(EstateBattlePassThreshold& th, bool isAnim);
    engine::Promise<void> SetSlider(float progress, float duration);
    // Counts the text up from the number it showed last.
    engine::Promise<void> SetSlidersText(int collected, int need, float duration);
    void StartShine();
    void StopShine();
    void UpdateShine();
    bool IsShining() const { return _shineTween.IsActive(); }
    void OnPresentClick();

    void OnRewardTake(EstateBattlePassThreshold& threshold);
    void Items_OnDropStartEvent(const ItemCount& item);
    void Items_OnDropFinishEvent(const ItemCount& item);
    engine::Promise<void> ValueChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    WindowsController* Windows() const;
    bool IsThresholdItem(const ItemCount& item) const;
    void UpdateTopParent();
    // Waits that die with the bar: rejected once it is gone.
    engine::Promise<void> Wait(float seconds);

    engine::GameObject* _homeParent = nullptr;
    std::vector<std::string> _keys;
    engine::Tween _shineTween;
    engine::Tween _fillTween;
    engine::Tween _textTween;
    engine::Tween _coinPulse;
    EstateBattlePassThreshold* _lastThreshold = nullptr;
    int _lastCollectedState = 0;
    std::vector<engine::Disposable> _subscriptions;
};
