/*
 * Turns pointer events into clicks, two-tap confirmations, colour tints and scale animations.
 * Click listeners sit on the engine button when there is one and otherwise on this component's own
 * subject, for which OnPointerClick raises the click. For a confirmation, the first tap opens a
 * window timed by doubleClickTween and a second tap while it is open confirms. Tints run over a
 * list of target graphics matched by index with their recorded colours, and selectTween holds the
 * current scale animation.
 */
#include "UI/ControlElements/BasicButton.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Utils/FloatingText.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace {

engine::Tween ButtonScaleTween(const engine::Handle<engine::RectTransform>& rect, engine::Vector3 end, float duration)
{
    // Getter and setter both check the handle, so a rect destroyed while the tween runs is neither
    // read nor written.
    return engine::Tween::To([rect] { return rect ? rect->LocalScale() : engine::Vector3{}; },
        [rect](engine::Vector3 scale) {
            if (rect) {
                rect->SetLocalScale(scale);
            }
        },
        end, duration)
        .SetEase(engine::Ease::Linear);
}

// Red, green and blue towards the goal; the alpha stays the graphic's own.
void TintTowards(const engine::Handle<engine::Graphic>& graphic, engine::Color goal, float duration)
{
    // The graphic has to be alive on entry, because its life token is taken below; the lambdas
    // check again since it may go while the tween runs.
    engine::Tween::To([graphic] {
        engine::Color color = graphic ? graphic->GetColor() : engine::Color{};
        return engine::Vector3{color.r, color.g, color.b};
    },
        [graphic](engine::Vector3 rgb) {
            if (graphic) {
                // The alpha is read at each step instead of once at the start, so a fade running
                // alongside keeps its effect.
                graphic->SetColor({rgb.x, rgb.y, rgb.z, graphic->GetColor().a});
            }
        },
        engine::Vector3{goal.r, goal.g, goal.b}, duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(graphic->GetGameObject().LifeToken());
}

// An image without a picture, or with a stand-in tile for one, is drawn in its
// own colour in place of its art, so a tint has to multiply that colour as it
// would the art's.
bool IsArtStandIn(const engine::Graphic& graphic)
{
    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
    return image != nullptr && image->ShowsStandInForArt();
}

} // namespace

BasicButton::BasicButton() = default;

BasicButton::~BasicButton() = default;

engine::Subject<engine::Unit>& BasicButton::onClick()
{
    // Callers should fetch the subject anew instead of keeping the reference, because
    // RemoveAllClickListeners and SetDoubleConfirm put another one in place.
    engine::Button* engineButton = Button();
    return engineButton != nullptr ? engineButton->OnClick() : *_onClick;
}

engine::Button* BasicButton::Button() const
{
    // The component lookup serves calls made before Awake has filled the handle.
    return button ? button.Get() : GetComponent<engine::Button>();
}

bool BasicButton::NeedFadeButton() const
{
    if (!NeedColorTint) {
        return false;
    }
    std::shared_ptr<const UserSettings> settings = Game::User ? Game::User->Settings : nullptr;
    // Without settings the button fades, and this answer is not cached, so real settings take over
    // as soon as they exist.
    if (settings == nullptr) {
        return true;
    }
    // The weak source tells which settings object the cached answer came from. Another object, or
    // an expired source, forces a new read.
    if (!_needFadeButton || _needFadeButtonSource.lock() != settings) {
        _needFadeButton = settings->NeedFadeButton();
        _needFadeButtonSource = settings;
    }
    return *_needFadeButton;
}

void BasicButton::SetOnDownCallback(std::function<void()> callback)
{
    OnDownCallback.Clear();
    OnDownCallback.Add(std::move(callback));
}

void BasicButton::SetOnUpCallback(std::function<void()> callback)
{
    OnUpCallback.Clear();
    OnUpCallback.Add(std::move(callback));
}

void BasicButton::SetTouchable(bool value)
{
    // Both flags are needed: _touchable guards the pointer handlers of this class, while the
    // interactable state belongs to the engine button.
    _touchable = value;
    if (engine::Button* engineButton = Button()) {
        engineButton->SetInteractable(value);
    }
}

void BasicButton::SetLock(bool val, bool touchable, bool needChangeGraphic)
{
    // A call with the current state returns before the other two arguments are looked at, so
    // neither can be changed on its own.
    if (Locked == val) {
        return;
    }
    Locked = val;
    // Unlocking makes the button touchable whatever the argument says. A lock keeps it touchable
    // only on request, as for a greyed button that still answers taps.
    SetTouchable(!val || touchable);
    if (needChangeGraphic) {
        Utils::SetEnabled(&GetGameObject(), !val, NeedAlphaOnDisabled);
    }
}

FloatingText* BasicButton::OpenDoubleClickWindow(std::optional<std::string> text, float fadeDuration)
{
    PlaySoundClick();
    FloatingText* floating = Utils::ShowFloatingText(GetTransform(), std::move(text));
    // A duration of zero or less leaves the floating text's own one in place.
    if (floating != nullptr && fadeDuration > 0) {
        floating->SetDuration(fadeDuration);
    }
    engine::Handle<BasicButton> self(this);
    // The window runs on unscaled time, so a slowed or paused game does not stretch it.
    doubleClickTween = engine::Sequence::Create()
                           .AppendInterval(DOUBLE_CLICK_DELAY)
                           .AppendCallback([self] {
                               if (self) {
                                   self->ResetDoubleClick();
                               }
                           })
                           .SetUnscaled()
                           .SetLink(GetGameObject().LifeToken());
    return floating;
}

// One subscription holds the click mode, so each of the double-click, double-down and double-up
// setters replaces the mode set before it.
void BasicButton::SubscribeToClicks(std::function<void()> onClick)
{
    DoubleClickSubscription.Dispose();
    DoubleClickSubscription = this->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
}

void BasicButton::SetOnDoubleClick(std::function<void()> callback, std::optional<std::string> text, float fadeDuration)
{
    // Drops every listener, because one left on the subject would act on the first tap without
    // confirmation.
    onClick().Clear();
    SubscribeToClicks([this, callback = std::move(callback), text = std::move(text), fadeDuration] {
        if (!IsDoubleClickOpen()) {
            OpenDoubleClickWindow(text, fadeDuration);
            return;
        }
        // The window closes before the callback runs, so code called from it finds a closed window
        // and the next tap counts as a first one.
        ResetDoubleClick();
        if (callback) {
            callback();
        }
        OnDoubleClickButton.Invoke();
    });
}

void BasicButton::SetOnClickAndDoubleClick(std::function<void(FloatingText*)> onFirstClick,
    std::function<void()> onDoubleClick, std::optional<std::string> text)
{
    onClick().Clear();
    SubscribeToClicks(
        [this, onFirstClick = std::move(onFirstClick), onDoubleClick = std::move(onDoubleClick), text = std::move(text)] {
            if (!IsDoubleClickOpen()) {
                // onFirstClick must be set. It receives the floating text, or null when none was
                // shown.
                onFirstClick(OpenDoubleClickWindow(text, 0));
                return;
            }
            ResetDoubleClick();
            if (onDoubleClick) {
                onDoubleClick();
            }
            OnDoubleClickButton.Invoke();
        });
}

void BasicButton::SetOnDoubleDownCallback(std::function<void()> callback)
{
    OnDoubleDownCallback.Clear();
    OnDoubleDownCallback.Add(std::move(callback));
    // The click handler only opens and closes the window; OnPointerDown invokes the callback. The
    // second press therefore finds the window open and fires, and the click that follows closes
    // it.
    SubscribeToClicks([this] {
        if (IsDoubleClickOpen()) {
            ResetDoubleClick();
        } else {
            OpenDoubleClickWindow(std::nullopt, 0);
        }
    });
}

void BasicButton::SetOnDoubleUpCallback(std::function<void()> callback)
{
    OnDoubleUpCallback.Clear();
    OnDoubleUpCallback.Add(std::move(callback));
    // Relies on the release arriving before its click. The first release then finds the window
    // closed, and the second one fires the callback before its click closes the window.
    SubscribeToClicks([this] {
        if (IsDoubleClickOpen()) {
            ResetDoubleClick();
        } else {
            OpenDoubleClickWindow(std::nullopt, 0);
        }
    });
}

void BasicButton::ResetDoubleClick()
{
    doubleClickTween.Kill();
    doubleClickTween = {};
}

void BasicButton::RemoveAllClickListeners()
{
    if (engine::Button* engineButton = Button()) {
        engineButton->SwapOnClick();
    } else {
        _onClick = std::make_shared<engine::Subject<engine::Unit>>();
    }
}

void BasicButton::SetDoubleConfirm(bool val)
{
    // Passing false changes nothing: a confirmation set earlier stays.
    if (!val) {
        return;
    }
    // The present listeners are set aside together with their subject, and the confirming tap
    // replays the click to them. The swap has to come before SetOnDoubleClick, which clears the
    // current subject and would lose them.
    std::shared_ptr<engine::Subject<engine::Unit>> aside;
    if (engine::Button* engineButton = Button()) {
        aside = engineButton->SwapOnClick();
    } else {
        aside = std::exchange(_onClick, std::make_shared<engine::Subject<engine::Unit>>());
    }
    SetOnDoubleClick([aside] { aside->OnNext(engine::Unit{}); });
}

void BasicButton::FindNewGraphic()
{
    std::vector<engine::Handle<engine::Graphic>> found;
    for (engine::Graphic* graphic : GetGameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        found.emplace_back(graphic);
    }
    std::erase_if(found, [this](const engine::Handle<engine::Graphic>& graphic) {
        return std::find(_excludeGraphics.begin(), _excludeGraphics.end(), graphic) != _excludeGraphics.end();
    });
    // Included graphics join after the exclusion step, so one that is on both lists remains a
    // target.
    found.insert(found.end(), _includeGraphics.begin(), _includeGraphics.end());
    _targetGraphics = std::move(found);
    // Rebuilt in the order of the targets, with white for a dead handle, so that TintGoal can use
    // one index for both lists.
    _startedGraphicColors.clear();
    for (const auto& graphic : _targetGraphics) {
        _startedGraphicColors.push_back(graphic ? graphic->GetColor() : engine::Color::White());
    }
}

// Takes effect at the next FindNewGraphic; targets already collected stay.
void BasicButton::AddToExcludeGraphic(engine::Graphic* graphic)
{
    if (graphic != nullptr) {
        _excludeGraphics.emplace_back(graphic);
    }
}

void BasicButton::AddToExcludeGraphic(const std::vector<engine::Graphic*>& graphics)
{
    for (engine::Graphic* graphic : graphics) {
        AddToExcludeGraphic(graphic);
    }
}

engine::Promise<void> BasicButton::OnSelectAnimation()
{
    StopAmin();
    // The steps aim at multiples of the recorded base scale, not the current one, so an
    // interrupted animation cannot make the button creep in size. For a base of 1, x goes through
    // 0.95, 1.05, 0.95 and back to 1, in four steps of 0.05.
    const engine::Vector3 b = _baseScale;
    constexpr float step = 0.05f;
    engine::Handle<BasicButton> self(this);
    selectTween = engine::Sequence::Create()
                      .AppendCallback([self] {
                          if (self) {
                              self->_clickBlock = true;
                          }
                      })
                      .Append(ButtonScaleTween(rectTransform, {b.x * 0.95f, b.y * 1.01f, b.z}, step))
                      .Append(ButtonScaleTween(rectTransform, {b.x * 1.05f, b.y * 0.9f, b.z}, step))
                      .Append(ButtonScaleTween(rectTransform, {b.x * 0.95f, b.y * 1.01f, b.z}, step))
                      .Append(ButtonScaleTween(rectTransform, b, step))
                      .SetLink(GetGameObject().LifeToken())
                      .OnComplete([self] {
                          if (self) {
                              self->_clickBlock = false;
                              self->selectTween = {};
                          }
                      });
    // Blocked from the tap on, not only from the sequence's first step.
    _clickBlock = true;
    return Utils::ToPromise(selectTween, false);
}

// The loop has no end of its own and runs until StopAmin kills it or the game object goes. The
// caller has to store the result in selectTween, or StopAmin cannot reach it. Unlike the squash,
// it leaves clicks unblocked.
engine::Sequence BasicButton::Loop(const std::vector<std::pair<engine::Vector3, float>>& steps)
{
    StopAmin();
    engine::Sequence sequence = engine::Sequence::Create();
    for (const auto& [scale, duration] : steps) {
        sequence.Append(ButtonScaleTween(rectTransform, scale, duration));
    }
    return sequence.SetLoops(-1).SetLink(GetGameObject().LifeToken());
}

void BasicButton::StartBlinkAnimation()
{
    const engine::Vector3 b = _baseScale;
    // A full cycle takes 0.4 here, against 1.0 in StartGrowAnimation.
    selectTween = Loop({{{b.x * 0.95f, b.y * 1.01f, b.z}, 0.1f}, {b, 0.1f}, {{b.x * 1.05f, b.y * 0.9f, b.z}, 0.1f},
        {b, 0.1f}});
}

void BasicButton::StartGrowAnimation()
{
    const engine::Vector3 b = _baseScale;
    selectTween = Loop({{{b.x * 1.05f, b.y * 1.05f, b.z}, 0.5f}, {b, 0.5f}});
}

// Leaves the scale where the animation had brought it. The click block is lifted here as well, so
// that a squash stopped halfway does not leave the button deaf to taps.
void BasicButton::StopAmin()
{
    selectTween.Kill();
    selectTween = {};
    _clickBlock = false;
}

void BasicButton::StartColorAnim(engine::Color needColor)
{
    // Targets are collected again in case the children changed, but not when multiplying: the
    // recorded colours would already be tinted, and a tint of 0.8 applied twice would give 0.64.
    if (DynamicGraphic && !ColorMultiply) {
        FindNewGraphic();
    }
    for (std::size_t i = 0; i < _targetGraphics.size(); ++i) {
        if (_targetGraphics[i]) {
            TintTowards(_targetGraphics[i], TintGoal(i, needColor), FadeDuration);
        }
    }
}

// Sets the normal colour at once, without a tween, and keeps each graphic's alpha.
void BasicButton::FadeToNormal()
{
    for (std::size_t i = 0; i < _targetGraphics.size(); ++i) {
        if (const auto& graphic = _targetGraphics[i]) {
            engine::Color goal = TintGoal(i, NormalColor);
            graphic->SetColor({goal.r, goal.g, goal.b, graphic->GetColor().a});
        }
    }
}

// The target has to be alive, as its graphic may be inspected; both callers check this first. When
// multiplying, a tint of 0.8 over a recorded 0.5 gives 0.4, otherwise the goal is the tint itself.
engine::Color BasicButton::TintGoal(std::size_t target, engine::Color tint) const
{
    // Targets collected again before every tint record their tinted colour, so
    // only a fixed record can stand for the art.
    const bool multiply = ColorMultiply || (!DynamicGraphic && IsArtStandIn(*_targetGraphics[target]));
    return multiply ? tint * _startedGraphicColors[target] : tint;
}

void BasicButton::PlaySoundClick()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundClickIcons();
    }
}

bool BasicButton::IsDrag(const engine::PointerEventData& eventData) const
{
    // Screens that do not tell their density count as the base one.
    const float dpi = engine::Screen::Dpi() > 0 ? engine::Screen::Dpi() : static_cast<float>(Game::BASE_DPI);
    // The limit is a twelfth of an inch: at 240 dpi the pointer may move 20 pixels, and anything
    // beyond that is a drag.
    return engine::Vector2::Distance(eventData.PressPosition, eventData.Position) > dpi / 12.0f;
}

void BasicButton::OnPointerClick(engine::PointerEventData& eventData)
{
    // Taps during a squash are dropped through _clickBlock. This has to be tested before
    // OnSelectAnimation, which would stop the running squash and start another.
    if (IsDrag(eventData) || !engine::CanvasGroup::StateAt(GetGameObject()).Interactable || !_touchable
        || _clickBlock) {
        return;
    }
    // With an engine button the listeners sit on its subject, so this method only animates;
    // without one it also has to raise the click.
    const bool ownEvent = Button() == nullptr;
    if (NeedAnimateOnClick) {
        engine::Promise<void> squash = OnSelectAnimation();
        if (ownEvent) {
            engine::Handle<BasicButton> self(this);
            // The component's own click waits until the squash has finished, and a rejected
            // promise raises none.
            squash.Then([self] {
                if (self) {
                    self->InvokeOwnClick();
                }
            }, [](const std::exception_ptr&) {});
        }
    } else if (ownEvent) {
        InvokeOwnClick();
    }
}

// Has to run before StartColorAnim, so that the recorded colours are those from before the tint.
// It collects once; later calls do nothing.
void BasicButton::CollectOnFirstInteraction()
{
    if (GetGraphicOnFirstInteraction && !_wasFirstInteraction) {
        FindNewGraphic();
        _wasFirstInteraction = true;
    }
}

void BasicButton::OnPointerDown(engine::PointerEventData&)
{
    if (!_touchable) {
        return;
    }
    _isDown.SetValue(true);
    OnDownCallback.Invoke();
    if (IsDoubleClickOpen()) {
        OnDoubleDownCallback.Invoke();
    }
    if (NeedFadeButton()) {
        CollectOnFirstInteraction();
        StartColorAnim(PressedColor);
    }
}

void BasicButton::OnPointerUp(engine::PointerEventData&)
{
    // The tint is undone ahead of the touchable check, so a button made untouchable while pressed
    // does not keep its pressed colour.
    if (NeedFadeButton()) {
        StartColorAnim(NormalColor);
    }
    if (!_touchable) {
        return;
    }
    _isDown.SetValue(false);
    OnUpCallback.Invoke();
    if (IsDoubleClickOpen()) {
        OnDoubleUpCallback.Invoke();
    }
}

void BasicButton::OnPointerEnter(engine::PointerEventData&)
{
    // A pointer that returns while the button is held down does not bring the highlight.
    if (_touchable && !_isDown.Value() && NeedFadeButton()) {
        CollectOnFirstInteraction();
        StartColorAnim(HighlightedColor);
    }
}

void BasicButton::OnPointerExit(engine::PointerEventData&)
{
    if (NeedFadeButton()) {
        StartColorAnim(NormalColor);
    }
}

void BasicButton::Awake()
{
    if (!button) {
        button = GetComponent<engine::Button>();
    }
    rectTransform = &engine::RectTransform::Ensure(GetGameObject());
    // Taken once, and the squash and both loops return to it, so a scale set from outside later is
    // overwritten by the next animation.
    _baseScale = rectTransform->LocalScale();
    if (NeedFadeButton()) {
        FindNewGraphic();
    }
    // Runs last, with the button handle, the rect and the base scale already in place.
    OnAwake();
}

void BasicButton::OnDestroy()
{
    // Only the scale animation is stopped by hand; the tints and the double-click window are
    // linked to the game object's life token.
    StopAmin();
}
