/*
 * Shows the letterbox: two bars that grow over the screen, with an optional skip button. TurnOn(),
 * TurnOff() and PressSkip() are static and find the current window through the shared _instance,
 * which Init() sets and Close() or OnDestroy() clears. The two animations share `seq`, so starting
 * one ends the other, and each returns a promise that resolves when its sequence completes.
 * CanClose is false while the bars grow, which also holds back skipping.
 */
#include "UI/Screens/LetterboxScreen.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// The skip text fades in near the end of the bars' growth.
constexpr float LETTERBOX_SKIP_FADE_START = 0.8f;
// A plain duration, in the same unit as TWEEN_ANIM_TIME, while the start above is a fraction of
// that time.
constexpr float LETTERBOX_SKIP_FADE_TIME = 0.2f;

} // namespace

engine::Promise<void> LetterboxScreen::TurnOn(std::function<void()> onSkip, bool withAnim)
{
    // With the letterbox already open, only its skip action is replaced. The bars are not animated
    // again, and the caller can go on at once.
    if (LetterboxScreen* open = _instance.Get()) {
        open->Init(std::move(onSkip));
        return engine::Promise<void>::Resolved();
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    LetterboxScreen* window = windows->ScreenChange<LetterboxScreen>(
        false, [&onSkip](LetterboxScreen& screen) { screen.Init(std::move(onSkip)); }, true);
    // When the window is refused the promise is already resolved, so a caller that waits for the
    // bars is not left hanging.
    return withAnim && window != nullptr ? window->AnimationAppear() : engine::Promise<void>::Resolved();
}

engine::Promise<void> LetterboxScreen::TurnOff(bool withAnim)
{
    LetterboxScreen* open = _instance.Get();
    if (open == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (!withAnim) {
        open->Close();
        return engine::Promise<void>::Resolved();
    }
    // The window may be closed by other means while the bars shrink, so it is looked up again
    // through _instance instead of using `open`.
    return open->AnimationDisappear().Then([] {
        if (LetterboxScreen* still = _instance.Get()) {
            still->Close();
        }
    });
}

void LetterboxScreen::PressSkip()
{
    if (LetterboxScreen* open = _instance.Get()) {
        open->Skip();
    }
}

void LetterboxScreen::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    topPartInner = Utils::GetChildComponentByName<engine::RectTransform>(root, "topPartInner");
    botPartInner = Utils::GetChildComponentByName<engine::RectTransform>(root, "botPartInner");
    skipPart = Utils::GetChildComponentByName<engine::CanvasGroup>(root, "skipPart");
    btnSkip = Utils::GetChildComponentByName<engine::Button>(root, "btnSkip");
}

LetterboxScreen& LetterboxScreen::Init(std::function<void()> onSkip)
{
    // Registered here, before any animation starts, so a TurnOn() or TurnOff() during the bars'
    // growth already finds this window.
    _instance = this;
    SkipAction = std::move(onSkip);
    // An empty action means the scene cannot be skipped: the text, the button and the back button
    // are all switched off together.
    const bool canSkip = static_cast<bool>(SkipAction);
    if (skipPart) {
        if (auto* label = skipPart->GetGameObject().GetComponent<engine::Text>()) {
            label->SetText(Game::Localize("skip_blinds"));
        }
        skipPart->GetGameObject().SetActive(canSkip);
    }
    if (btnSkip) {
        btnSkip->SwapOnClick();
        // The handler goes through Skip(), which reads SkipAction at the press, so it runs the
        // latest action given to Init().
        btnSkip->OnClick().Subscribe([this](engine::Unit) { Skip(); });
        btnSkip->GetGameObject().SetActive(canSkip);
    }
    CanCloseByBackButton = canSkip;
    return *this;
}

engine::Promise<void> LetterboxScreen::AnimationAppear()
{
    // The running sequence is ended before the bars are reset; otherwise two sequences would write
    // the same scales.
    seq.Kill(true);
    engine::Promise<void> appeared;
    CanClose.SetValue(false);
    SetBars(0);
    if (skipPart) {
        skipPart->SetAlpha(0);
    }
    seq = engine::Sequence::Create();
    seq.Append(BarTween(topPartInner.Get(), 1)).Join(BarTween(botPartInner.Get(), 1));
    if (SkipAction) {
        // The fade is placed at 80% of the bars' time, counted from the start of the sequence and
        // not after the bars. Without a skip action it is left out, as the text is hidden anyway.
        seq.Insert(TWEEN_ANIM_TIME * LETTERBOX_SKIP_FADE_START, SkipTextTween(1, LETTERBOX_SKIP_FADE_TIME));
    }
    seq.SetLink(LifeToken()).OnComplete([this, appeared]() mutable {
        if (skipPart) {
            skipPart->SetAlpha(1);
        }
        // Closing is allowed before the promise resolves, so code waiting for it can close or skip
        // the letterbox straight away.
        CanClose.SetValue(true);
        appeared.Resolve();
    });
    return appeared;
}

engine::Promise<void> LetterboxScreen::AnimationDisappear(std::function<void()> onFinish)
{
    seq.Kill(true);
    engine::Promise<void> gone;
    seq = engine::Sequence::Create();
    // The joined tweens start together: both bars shrink from their current height, while the text
    // fades over its own shorter or longer time.
    seq.Append(BarTween(topPartInner.Get(), 0))
        .Join(BarTween(botPartInner.Get(), 0))
        .Join(SkipTextTween(0, LETTERBOX_SKIP_FADE_TIME));
    seq.SetLink(LifeToken()).OnComplete([gone, onFinish = std::move(onFinish)]() mutable {
        // `onFinish` runs before the promise resolves, so whatever waits on the promise finds its
        // work done.
        if (onFinish) {
            onFinish();
        }
        gone.Resolve();
    });
    return gone;
}

void LetterboxScreen::Skip()
{
    if (CanClose.Value() && SkipAction) {
        // The action is copied because it may call TurnOn(), whose Init() replaces SkipAction;
        // without the copy the function would be destroyed while it runs.
        const std::function<void()> action = SkipAction;
        action();
    }
}

void LetterboxScreen::Close()
{
    // While closing is not allowed, _instance is kept, so TurnOff() can still find the window
    // later. The comparison keeps an older window from clearing the entry of a newer one.
    if (CanClose.Value() && _instance.Get() == this) {
        _instance = {};
    }
    AbstractWindow::Close();
}

void LetterboxScreen::OnDestroy()
{
    seq.Kill();
    // Covers a window that is destroyed without passing through a successful Close().
    if (_instance.Get() == this) {
        _instance = {};
    }
    AbstractWindow::OnDestroy();
}

void LetterboxScreen::SetBars(float scaleY)
{
    // Sets the height at once, without a tween. Only y changes, so the bars keep the template's
    // other scales, and a missing bar is skipped.
    for (engine::RectTransform* bar : {topPartInner.Get(), botPartInner.Get()}) {
        if (bar != nullptr) {
            const engine::Vector3 scale = bar->LocalScale();
            bar->SetLocalScale({scale.x, scaleY, scale.z});
        }
    }
}

engine::Tween LetterboxScreen::BarTween(engine::RectTransform* bar, float to)
{
    // The tween holds a handle, so a bar that is missing or destroyed midway reads as 0 and is no
    // longer written to. The tween itself still runs its full time, and the sequence around it can
    // complete.
    engine::Handle<engine::RectTransform> target = bar;
    return engine::Tween::To(
        [target] { return target ? target->LocalScale().y : 0.0f; },
        [target](float y) {
            if (target) {
                const engine::Vector3 scale = target->LocalScale();
                target->SetLocalScale({scale.x, y, scale.z});
            }
        },
        to, TWEEN_ANIM_TIME)
        .SetEase(engine::Ease::OutCubic);
}

engine::Tween LetterboxScreen::SkipTextTween(float to, float duration)
{
    // Guarded by a handle like the bars, so AnimationDisappear() can join this tween even when the
    // template has no skip text.
    engine::Handle<engine::CanvasGroup> target = skipPart;
    return engine::Tween::To([target] { return target ? target->Alpha() : 0.0f; },
        [target](float alpha) {
            if (target) {
                target->SetAlpha(alpha);
            }
        },
        to, duration)
        .SetEase(engine::Ease::OutCubic);
}
