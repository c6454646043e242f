#pragma once
// The forest event's animated tutorial: its picture fades in and its animation
// plays; a while later a pulsing "tap to continue" asks the player on.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractAnimationController;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class ForestGameAnimTutorWindow : public MiniGameDefaultWindow {
public:
    static constexpr float PICTURE_FADE = 0.3f;
    static constexpr float CONTINUE_DELAY = 3.5f;
    static constexpr float CONTINUE_FADE = 1;

    // Opens over the open windows, which stay and are not minimised.
    static ForestGameAnimTutorWindow* Of();

    std::string ClassName() const override { return "ForestGameAnimTutorWindow"; }
    // Stays open when the event ends: it does not subscribe to the event's notices.
    void Init() override;

    // Set with the layout.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> continueText;
    engine::Handle<AbstractAnimationController> animation;
    engine::Handle<engine::GameObject> imageContainer;

protected:
    void OnAwake() override;
    void OnScaleComplete() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void ShowContinue();

    engine::Sequence _textTween;
    engine::Tween _fade;
    engine::CompositeDisposable _clicks;
};
