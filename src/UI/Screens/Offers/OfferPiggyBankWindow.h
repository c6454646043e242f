#pragma once
// The piggy bank's window: the jar with its flask, the count in a bubble, the
// texts of the state shown, the sale badge and the buy button. Each opening
// plays what was saved since the player last looked: the flask fills from
// the count last shown and the jar steps through the states reached since;
// the window records what it has shown so the next opening starts there.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class BasicButton;
class ButtonTextIcon;
class OfferPiggyBankAnimation;
class UserOfferPiggyBank;
class WindowsController;

class OfferPiggyBankWindow : public AbstractWindow, public IOfferWindow {
public:
    using JarLoad = engine::Promise<std::shared_ptr<const engine::Template>>;

    static constexpr const char* ANIM_PATH = "Offers/PiggyBank/anim/";
    // By the offer's numeric type: crystal, money, energy.
    static constexpr std::array<const char*, 3> Anims{"Crystalbox", "Moneybox", "Energybox"};
    static constexpr float FLASK_DURATION = 1;
    static constexpr float SALE_FADE = 0.4f;
    static constexpr float TEXT_FADE = 0.2f;
    static constexpr float ENERGY_BUBBLE_WIDTH = 140;
    static constexpr float ENERGY_BUBBLE_HEIGHT = 80;

    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> descTMP;
    engine::Handle<engine::Text> bubbleTMP;
    engine::Handle<BasicButton> helpButton;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<engine::RectTransform> salePanel;
    engine::Handle<OfferPiggyBankAnimation> animation;
    engine::Handle<BasicButton> animationButton;
    engine::Handle<engine::RectTransform> animContainer;
    std::shared_ptr<UserOfferPiggyBank> userOffer;

    // None (and an error logged) for a kind without a jar, or when refused.
    static OfferPiggyBankWindow* Of(
        std::shared_ptr<UserOfferPiggyBank> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferPiggyBankWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferPiggyBank> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);
    // The jar states played from `from` to `to`: each step into a state, then that state's idle.
    static std::vector<std::string> Transitions(int from, int to);

    void Init(std::shared_ptr<UserOfferPiggyBank> offer, JarLoad load);
    UserOffer* Offer() const override;
    void UpdateWindow();
    void OnBuyClick();
    void OnTimer();

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    static JarLoad LoadJar(const std::string& path);
    void OnAnimationLoad(const std::shared_ptr<const engine::Template>& jar);
    void AnimateFlask(int start, int end, float duration);
    void FinishFlask(int end, float endTime);
    void MakeTransitions();
    void AnimateText(const std::string& text);
    void FadeSale(bool shown);
    void OnBought();
    bool SaleShown() const;

    engine::Disposable _timer;
    engine::Promise<void> _jarSettled;
    engine::Tween _flaskTween;
    engine::Sequence _textFade;
    engine::Tween _saleFade;
    engine::CompositeDisposable _clicks;
};
