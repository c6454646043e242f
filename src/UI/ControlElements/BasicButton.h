#pragma once
// The button of the whole UI. Its click event fires only for real taps: not
// for drags, not while its canvas group is non-interactive, not while its
// squash animation plays. It tints its drawables on press, hover and release,
// squashes on click, can blink or grow for attention, can be locked with a
// grey look, and can ask for a second tap to confirm. The engine button on the
// same object, when there is one, delivers the click event itself.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Graphic;
class RectTransform;
} // namespace engine

class FloatingText;
class UserSettings;

class BasicButton : public engine::Component,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    // Built and destroyed in its own source: its members' events, tweens and
    // observers would otherwise be compiled again by every holder of a button.
    BasicButton();
    ~BasicButton() override;

    // Set on the template; the defaults apply otherwise.
    engine::Handle<engine::Button> button;
    bool NeedAlphaOnDisabled = false;
    bool NeedAnimateOnClick = true;
    bool NeedColorTint = true;
    std::vector<engine::Handle<engine::Graphic>> _excludeGraphics;
    std::vector<engine::Handle<engine::Graphic>> _includeGraphics;
    bool DynamicGraphic = false;
    bool ColorMultiply = false;
    bool GetGraphicOnFirstInteraction = false;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color HighlightedColor{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    engine::Color PressedColor{190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1};
    engine::Color SelectedColor{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    float FadeDuration = 0.1f;

    engine::Event<> OnDoubleClickButton;
    engine::Event<> OnDownCallback;
    engine::Event<> OnUpCallback;
    engine::Event<> OnDoubleDownCallback;
    engine::Event<> OnDoubleUpCallback;

    // Seconds of unscaled time the second tap of a confirmation may take.
    static constexpr float DOUBLE_CLICK_DELAY = 2.0f;

    // The engine button's click event when there is one, else the widget's own.
    engine::Subject<engine::Unit>& onClick();
    // The engine button on the same object; null when there is none.
    engine::Button* Button() const;
    // Drops every listener of the click (tutorials take a button over this way).
    void RemoveAllClickListeners();
    const std::vector<engine::Handle<engine::Graphic>>& TargetGraphics() const { return _targetGraphics; }
    // Whether tints run: the button's own switch and the player's setting.
    bool NeedFadeButton() const;
    const engine::ReactiveProperty<bool>& IsDown() const { return _isDown; }
    engine::Vector3 BaseScale() const { return _baseScale; }
    // The rest scale the squash returns to, for buttons whose scale their holder sets.
    void SetBaseScale(engine::Vector3 scale) { _baseScale = scale; }

    void SetOnDownCallback(std::function<void()> callback);
    void SetOnUpCallback(std::function<void()> callback);

    bool Locked = false;
    bool Touchable() const { return _touchable; }
    void SetTouchable(bool value);
    // Not locked; setting it locks or unlocks with the look.
    bool ButtonEnabled() const { return !Locked; }
    void SetButtonEnabled(bool value) { SetLock(!value, false, true); }
    // A locked button stays touchable only when asked.
    void SetLock(bool val, bool touchable = false, bool needChangeGraphic = true);

    // The first tap floats the text over the button and opens the confirmation
    // window; a second tap inside it runs the callback, then OnDoubleClickButton.
    void SetOnDoubleClick(std::function<void()> callback, std::optional<std::string> text = std::nullopt,
        float fadeDuration = 0);
    void SetOnClickAndDoubleClick(std::function<void(FloatingText*)> onFirstClick,
        std::function<void()> onDoubleClick, std::optional<std::string> text = std::nullopt);
    // The callback runs on the second press (or release) of a confirmation.
    void SetOnDoubleDownCallback(std::function<void()> callback);
    void SetOnDoubleUpCallback(std::function<void()> callback);
    // Closes the confirmation window.
    void ResetDoubleClick();
    bool IsDoubleClickOpen() const { return doubleClickTween.IsActive(); }
    // Makes the present click listeners wait for a confirming second tap.
    void SetDoubleConfirm(bool val);

    void FindNewGraphic();
    void RefreshGraphicSettings() { FindNewGraphic(); }
    void ClearExcludeGraphic() { _excludeGraphics.clear(); }
    void AddToExcludeGraphic(engine::Graphic* graphic);
    void AddToExcludeGraphic(const std::vector<engine::Graphic*>& graphics);

    virtual void OnAwake() {}
    // The squash; resolved a frame after it ends, rejected when stopped early.
    virtual engine::Promise<void> OnSelectAnimation();
    virtual void StartBlinkAnimation();
    virtual void StartGrowAnimation();
    void StopAmin();

    void StartColorAnim(engine::Color needColor);
    // At once, whatever the fade setting.
    void FadeToNormal();
    void PlaySoundClick();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) final;
    void OnPointerExit(engine::PointerEventData& eventData) final;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The player's fade setting, read from the settings it came from until the
    // player's settings change (a login), and not cached before there are any.
    static inline std::optional<bool> _needFadeButton;
    static inline std::weak_ptr<const UserSettings> _needFadeButtonSource;

    bool IsDrag(const engine::PointerEventData& eventData) const;
    // The colour a target is tinted to: the tint, or the tint times the target's
    // recorded colour when the button multiplies or the target has no art.
    engine::Color TintGoal(std::size_t target, engine::Color tint) const;
    void CollectOnFirstInteraction();
    void InvokeOwnClick() const { _onClick->OnNext(engine::Unit{}); }
    // The first tap of a confirmation: sound, floating prompt, window open.
    FloatingText* OpenDoubleClickWindow(std::optional<std::string> text, float fadeDuration);
    void SubscribeToClicks(std::function<void()> onClick);
    engine::Sequence Loop(const std::vector<std::pair<engine::Vector3, float>>& steps);

    std::vector<engine::Handle<engine::Graphic>> _targetGraphics;
    std::vector<engine::Color> _startedGraphicColors;
    bool _wasFirstInteraction = false;
    engine::Handle<engine::RectTransform> rectTransform;
    engine::ReactiveProperty<bool> _isDown{false};
    std::shared_ptr<engine::Subject<engine::Unit>> _onClick = std::make_shared<engine::Subject<engine::Unit>>();
    engine::Disposable DoubleClickSubscription;
    bool _touchable = true;
    engine::Sequence doubleClickTween;
    engine::Vector3 _baseScale{1, 1, 1};
    engine::Sequence selectTween;
    bool _clickBlock = false;
};
