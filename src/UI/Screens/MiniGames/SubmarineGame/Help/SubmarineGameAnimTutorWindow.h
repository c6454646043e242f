#pragma once
// The submarine's launch tutorial: a picture that fades in, its animation
// looping, and a pulsing tap-to-continue text a few seconds later.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractAnimationController;
class WindowsController;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class SubmarineGameAnimTutorWindow : public MiniGameDefaultWindow {
public:
    static constexpr float IMAGE_FADE_TIME = 0.3f;
    static constexpr float CONTINUE_DELAY = 3.5f;
    static constexpr float CONTINUE_FADE_TIME = 1;
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_TIME = 0.5f;

    // Opens over the others, closing and minimising none; null when refused.
    static SubmarineGameAnimTutorWindow* Of();
    static SubmarineGameAnimTutorWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "SubmarineGameAnimTutorWindow"; }
    void Init() override;

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> continueText;
    engine::Handle<AbstractAnimationController> animation;
    engine::Handle<engine::RectTransform> imageContainer;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void ShowContinue();

    engine::Tween _imageTween;
    engine::Tween _textFade;
    engine::Sequence _textTween;
    engine::CompositeDisposable _subscriptions;
};
