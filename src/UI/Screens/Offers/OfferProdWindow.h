#pragma once
// The production offer's window: the item to make, the progress since the
// player last looked (filled after the window's scale-in), the rewards and,
// while the reward is not earned, a pack for sale sliding out beside it. An
// earned reward is claimed by the button and by any other close.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class BasicButton;
class ButtonText;
class ButtonTextIcon;
class UserOfferProd;
class WindowsController;

class OfferProdWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* REWARD_PREFAB = "Windows/OfferBankPosItem";
    static constexpr float PROGRESS_DURATION = 1;
    static constexpr float PANEL_SLIDE_DURATION = 0.5f;
    static constexpr float PANEL_GAP = 10;

    engine::Handle<engine::RectTransform> _mainPanel;
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Text> _rewardText;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Image> _leftImage;
    engine::Handle<engine::Image> _itemImage;
    engine::Handle<engine::RectTransform> _rewardRect;
    engine::Handle<engine::Slider> _progressBar;
    engine::Handle<engine::RectTransform> _progressBarEnd;
    engine::Handle<engine::RectTransform> _progressBarGlow;
    engine::Handle<engine::Text> _progressText;
    engine::Handle<ButtonText> _endButton;
    engine::Handle<engine::RectTransform> _rewardViewport;
    std::optional<engine::Template> _rewardTemplate;
    engine::Handle<BasicButton> _helpButton;
    engine::Handle<engine::RectTransform> _rewardHelpButton;
    engine::Handle<engine::RectTransform> _timerRect;
    engine::Handle<engine::RectTransform> _rightPanel;
    engine::Handle<engine::RectTransform> _rightEntity;
    engine::Handle<engine::RectTransform> _rightCountPanel;
    engine::Handle<engine::Text> _rightCount;
    engine::Handle<engine::Text> _rightDesc;
    engine::Handle<ButtonTextIcon> _rightBuyButton;
    engine::Handle<engine::RectTransform> _rightHelpButton;
    std::shared_ptr<UserOfferProd> _offer;

    static OfferProdWindow* Of(
        std::shared_ptr<UserOfferProd> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferProdWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferProd> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);
    // The bar's value and maximum as shown, each rounded half to even.
    static std::string ProgressText(float value, float maximum);

    void Init(std::shared_ptr<UserOfferProd> offer);
    UserOffer* Offer() const override;
    void OnTimer();
    void OnBuy();
    void OnCompleteClick();
    void Close() override;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnScaleComplete() override;
    void OnDestroy() override;

private:
    void DrawRewards();
    void DrawRightPanel();
    void AnimateRightPanel();
    void AnimateProgress();
    void SetProgressText();

    engine::Disposable _timer;
    engine::Tween _progressTween;
    engine::Sequence _panelSlide;
    engine::CompositeDisposable _clicks;
};
