#pragma once
// The one blocking busy indicator: a dark back that swallows touches and a
// spinner turning in the middle. It is shown exactly while its object is
// active; waits shown through ShowByPromise are counted, so the loader stays
// up until the last of them has settled.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
class Image;
} // namespace engine

class Loader : public engine::Component {
public:
    // `OnClickAction` runs on a tap, which then fades the loader out; `instant`
    // skips the fade-in; `newAlphaBack` replaces AlphaBack for this show.
    virtual void Show(std::function<void()> OnClickAction = nullptr, bool instant = false,
        std::optional<float> newAlphaBack = std::nullopt);
    // Shows the loader (after `delay` seconds, when the wait is still running)
    // until the wait settles, resolved or rejected.
    void ShowByPromise(std::optional<engine::Promise<void>> hidePromise, float delay = 0, bool instantly = false);
    virtual void Hide(bool instantly = false);

    bool IsShowing() const;

    engine::Image* image = nullptr;
    engine::Image* back = nullptr;
    float AlphaBack = 0.4f;
    float FadeTime = 0.5f;

protected:
    void Update() override;

private:
    engine::Button& ClickButton();
    void ShowForWait(engine::Promise<void> hidePromise, bool instantly);
    static engine::Tween FadeAlpha(engine::Image& target, float alpha, float duration);

    engine::Tween _fadeTween;
    engine::Tween _fadeAnimTween;
    engine::Button* _button = nullptr;
    int _waits = 0;
};
