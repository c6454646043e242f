/*
 * Fades the back and the spinner in and out, and switches the object off once a fade-out ends.
 * Show and Hide share the two tweens and the click button, and each clears the previous tap
 * action. ShowByPromise adds a counter on top: ShowForWait raises it, and whichever wait brings it
 * back to zero calls Hide.
 */
#include "UI/ControlElements/Loader.h"

#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// Degrees a frame, clockwise.
constexpr float SPIN_STEP = -2.0f;

void SetAlpha(engine::Image* target, float alpha)
{
    if (target != nullptr) {
        engine::Color color = target->GetColor();
        color.a = alpha;
        target->SetColor(color);
    }
}

} // namespace

void Loader::Show(std::function<void()> OnClickAction, bool instant, std::optional<float> newAlphaBack)
{
    engine::Button& button = ClickButton();
    // Drops the action of an earlier Show, so a tap runs at most the latest one, and nothing when
    // none was given.
    button.OnClick().Clear();
    if (OnClickAction) {
        button.OnClick().Subscribe([this, OnClickAction](engine::Unit) {
            OnClickAction();
            Hide(false);
        });
    }
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
    }
    // Over whatever its holder drew since it was made.
    GetGameObject().SetAsLastSibling();
    // A fade-out still running from Hide would pull the alphas down again and end by switching the
    // object off, so both tweens stop before the new fade.
    _fadeTween.Kill();
    _fadeAnimTween.Kill();
    const float target = newAlphaBack.value_or(AlphaBack);
    if (instant) {
        SetAlpha(back, target);
        SetAlpha(image, 1);
        return;
    }
    if (back != nullptr) {
        _fadeTween = FadeAlpha(*back, target, FadeTime);
    }
    if (image != nullptr) {
        _fadeAnimTween = FadeAlpha(*image, 1, FadeTime);
    }
}

void Loader::ShowByPromise(std::optional<engine::Promise<void>> hidePromise, float delay, bool instantly)
{
    if (!hidePromise) {
        return;
    }
    if (delay <= 0) {
        ShowForWait(*hidePromise, instantly);
        return;
    }
    engine::Handle<Loader> self(this);
    engine::Promise<void> wait = *hidePromise;
    Utils::Wait(delay).Done([self, wait, instantly] {
        if (Loader* loader = self.Get()) {
            loader->ShowForWait(wait, instantly);
        }
    });
}

void Loader::ShowForWait(engine::Promise<void> hidePromise, bool instantly)
{
    // Checked again after the delay, so a wait that settled in the meantime never makes the loader
    // flash up.
    if (!hidePromise.IsPending()) {
        return;
    }
    ++_waits;
    Show();
    engine::Handle<Loader> self(this);
    // Serves both outcomes, so a rejected wait lowers the counter too. With two waits, the first
    // to settle takes it from 2 to 1 and the loader stays; the second reaches 0 and hides it.
    auto settle = [self, instantly] {
        Loader* loader = self.Get();
        if (loader != nullptr && --loader->_waits == 0) {
            loader->Hide(instantly);
        }
    };
    hidePromise.Done(settle, [settle](std::exception_ptr) { settle(); });
}

void Loader::Hide(bool instantly)
{
    if (!IsShowing()) {
        return;
    }
    // Cleared before the fade begins, so a second tap during the fade-out cannot run the action
    // again.
    ClickButton().OnClick().Clear();
    if (instantly || back == nullptr) {
        SetAlpha(back, 0);
        GetGameObject().SetActive(false);
        return;
    }
    _fadeTween.Kill();
    engine::Handle<Loader> self(this);
    // The object stays active until the back has faded, so IsShowing remains true during the
    // fade-out.
    _fadeTween = FadeAlpha(*back, 0, FadeTime).OnComplete([self] {
        if (Loader* loader = self.Get()) {
            loader->GetGameObject().SetActive(false);
        }
    });
    _fadeAnimTween.Kill();
    if (image != nullptr) {
        _fadeAnimTween = FadeAlpha(*image, 0, FadeTime);
    }
}

bool Loader::IsShowing() const { return GetGameObject().ActiveSelf(); }

void Loader::Update()
{
    if (image != nullptr) {
        engine::Transform& spinner = image->GetTransform();
        spinner.SetLocalRotation(spinner.LocalRotation() + SPIN_STEP);
    }
}

engine::Button& Loader::ClickButton()
{
    // Looked up once and cached; an object without a button is given one.
    if (_button == nullptr) {
        _button = GetComponent<engine::Button>();
    }
    if (_button == nullptr) {
        _button = &GetGameObject().AddComponent<engine::Button>();
    }
    return *_button;
}

engine::Tween Loader::FadeAlpha(engine::Image& target, float alpha, float duration)
{
    engine::Handle<engine::Image> handle(&target);
    return engine::Tween::To(
        [handle] { return handle ? handle->GetColor().a : 0.0f; },
        [handle](float value) { SetAlpha(handle.Get(), value); }, alpha, duration)
        .SetLink(target.LifeToken());
}
