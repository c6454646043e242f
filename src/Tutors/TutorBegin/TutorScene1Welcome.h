#pragma once
// The welcome screen that opens the main tutorial: two bars, the welcome and
// a pulsing tap prompt over a button that covers the screen. Input comes back
// 1.5 s after it shows.

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class TutorScene1Welcome : public engine::Component {
public:
    static constexpr const char* PATH = "Tutor/TutorBegin/TutorScene1Welcome";
    static constexpr float TEXTS_FADE_TIME = 1.0f;
    static constexpr float RELEASE_INPUT_DELAY = 1.5f;
    static constexpr float HIDE_TIME = 1.5f;

    // Made under the HUD's top layer; rejected when it cannot be made.
    static engine::Promise<engine::Handle<TutorScene1Welcome>> CreateTutorScene1WelcomeWindow();

    void Show(std::function<void()> tapCallback);
    engine::Promise<void> Hide();
    void Close();

    engine::Handle<engine::CanvasGroup> selfCanvasGroup;
    engine::Handle<engine::CanvasGroup> textsCanvasGroup;
    engine::Handle<engine::Text> welcomeTextField;
    engine::Handle<engine::Text> tapAnywhereTextField;
    engine::Handle<engine::Button> tapAnywhereButton;
    engine::Handle<engine::GameObject> topLine;
    engine::Handle<engine::GameObject> bottomLine;

protected:
    void OnDestroy() override;

private:
    void Bind();
    void PingPongTextTapAnywhere();

    engine::Sequence animationTween;
    engine::Sequence textAnimationTween;
    engine::Sequence timer;
};
