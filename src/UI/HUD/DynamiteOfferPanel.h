#pragma once
// The panel next to the dynamite button that advertises the timed bomb offer:
// an info card (bombs, sale badge, buy button) that opens whenever the offer
// is announced, and a compact timer it falls back to when the player taps
// elsewhere. It hides when the offer ends.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine

class BasicButton;
class ButtonTextIcon;
class UserOfferTNT;

class DynamiteOfferPanel : public engine::Component {
public:
    enum class State { NONE = 0, HIDE = 1, TIMER = 2, INFO = 3 };

    static constexpr float ANIMATION_TIME = 0.5f;

    engine::Handle<engine::RectTransform> infoBody;
    engine::Handle<engine::CanvasGroup> infoGroup, timerGroup;
    engine::Handle<engine::Text> textCount, textSale, textTimer;
    engine::Handle<engine::Image> sale, dynamite;
    engine::Handle<ButtonTextIcon> btnBuy;
    engine::Handle<BasicButton> timerAllButton;
    engine::Handle<engine::Slider> sliderTimer;

    // Mirrors CurrentState for watchers.
    engine::ReactiveProperty<State> ReactiveState{State::NONE};

    State CurrentState() const { return _currentState; }
    const std::shared_ptr<UserOfferTNT>& Offer() const { return _offer; }

    // Takes an available offer and opens the card on it; anything else changes nothing.
    void SetOfferData(std::shared_ptr<UserOfferTNT> tntOffer);
    // Throws std::out_of_range for a value outside State.
    void SetState(State state);
    void TimerUpdate();
    void OnBuyClick();
    void OnTouchOutside();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetCurrentState(State state);
    void OnOffersUpdated();
    void FillInfo();
    void StartTimer();
    void ShowFaces(float timerAlpha, float infoAlpha, engine::CanvasGroup* deactivateAtEnd);
    void KillAnimations();
    void DisarmBuyButton();

    State _currentState = State::NONE;
    std::shared_ptr<UserOfferTNT> _offer;
    // The face change: its end switches faded faces off; the faces' own fades run beside it.
    engine::Sequence currentAnimation;
    std::array<engine::Sequence, 2> _faceAnimations;
    engine::Disposable closeInfoSub;
    engine::Disposable timerSub;
    engine::Disposable _offersSub;
    engine::Disposable _timerClickSub;
};
