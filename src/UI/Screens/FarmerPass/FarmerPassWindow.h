#pragma once
// The farmer pass track: one row per threshold and the door row, a parallax
// background, the token counters, the time left, take-all and the premium
// block. After tokens were earned the rows run their bars from the old count
// to the new one before the window can close.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class ButtonTextIcon;
class FarmerPassItemView;
class ScrollRectController;
class ScrollViewAdvanced;
class UserOfferFarmerPass;
class UserOfferFarmerPassThreshold;

class FarmerPassWindow : public AbstractWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassWindow";
    static constexpr const char* LOCK_KEY = "FarmerPassWindow";
    static constexpr const char* WAIT_LOCK_KEY = "FarmerPassWindowInner";
    static constexpr float TIMER_SECONDS = 0.3f;
    static constexpr float PARALLAX = 0.6f;
    static constexpr const char* CLOCK_PICTURE = "img/fp/FP_clock";
    static constexpr const char* CLOCK_KIND = "fp_clock";

    // Opens at once, or once the flying pass tokens have landed; callers that
    // ask meanwhile share one promise, resolved when the window closes, or at
    // once when it does not open.
    static engine::Promise<void> Of(bool closeAllOther = false);
    static bool isAtFarmerPass() { return _isAtFarmerPass; }
    // The threshold views of the open pass window that exist, in row order.
    static std::vector<FarmerPassItemView*> ScrollItems();

    void Init();
    void Refresh();
    engine::Promise<void> onOkClick(bool close);
    bool IsAnim() const { return _isAnim; }
    bool IsPremiumMode() const { return _isPremiumMode; }
    bool CanOpen() const { return canOpen; }
    void Close() override;
    void OnTimer();

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> FPTokens;
    engine::Handle<engine::Text> Timer;
    engine::Handle<::ScrollRectController> ScrollRectController;
    engine::Handle<ScrollViewAdvanced> ScrollView;
    engine::Handle<ScrollViewAdvanced> ScrollViewBack;
    engine::Handle<engine::Text> FPDoubleToken;
    engine::Handle<engine::Text> FPCarTokens;
    engine::Handle<engine::Text> FPTrainTokens;
    engine::Handle<engine::GameObject> FPTrainTokensObj;
    engine::Handle<BasicButton> BtnHelp;
    engine::Handle<ButtonText> BtnOk;
    engine::Handle<BasicButton> BtnPlus;
    engine::Handle<ButtonTextIcon> BtnPremium;
    engine::Handle<engine::GameObject> premiumContainer;
    engine::Handle<engine::Text> premiumDesc;
    engine::Handle<engine::Image> skySeasonRect;
    std::vector<engine::Handle<engine::GameObject>> regularBack;
    std::vector<engine::Handle<engine::GameObject>> premiumBack;
    std::vector<engine::Handle<engine::Text>> outlineText;
    std::vector<engine::Handle<engine::Text>> fillText;
    engine::Handle<engine::Image> clockImage;

    std::shared_ptr<UserOfferFarmerPass> offer;
    int curSeasonId = 0;
    bool canOpen = false;
    engine::Disposable TimerListener;
    engine::Tween tween;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    using Threshold = std::shared_ptr<UserOfferFarmerPassThreshold>;
    struct AnimPlan;

    static engine::Promise<void> OpenNow(bool closeAllOther);
    static void OnTokensLanded(bool closeAllOther);

    void ApplyLook();
    void ShowTopBarIcons();
    void UpdatePanel();
    void UpdateTrainCounter();
    void UpdateTokens();
    bool ComputeCanOpen() const;
    void onScrollChange();
    engine::Promise<void> OpenAnim();
    void AnimStep(const std::shared_ptr<AnimPlan>& plan, std::size_t i);
    void AnimRow(const std::shared_ptr<AnimPlan>& plan, std::size_t i);
    void FinishAnim(const std::shared_ptr<AnimPlan>& plan);
    engine::Promise<void> AnimateRow(int index, float from, float to);
    void Unlock();

    static inline bool _isAtFarmerPass = false;
    static inline bool waitForOpen = false;
    static inline engine::Promise<void> currentPromise = engine::Promise<void>::Resolved();
    static inline engine::Disposable _dropListener;

    bool _isPremiumMode = false;
    bool _isAnim = false;
    bool inited = false;
    bool _closed = false;
    std::vector<std::shared_ptr<void>> _rows;
    engine::Disposable _itemsListener;
};
