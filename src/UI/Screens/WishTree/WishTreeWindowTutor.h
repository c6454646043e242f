#pragma once
// The one-page explanation of the wish tree window, shown once per player on
// top of it. The page's text fades in after two seconds and then pulses; until
// then the page cannot be closed.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class WindowsController;

class WishTreeWindowTutor : public AbstractWindow {
public:
    static constexpr float TEXT_DELAY = 2.0f;
    static constexpr float PULSE_TIME = 1.0f;
    // The pulse never fades the step below what reads on the panel.
    static constexpr float TEXT_START_ALPHA = 0.6f;
    static constexpr float PULSE_SCALE = 1.1f;

    // Over the open windows, which stay as they are; the tutor's own close
    // promise, or a resolved one when the tutor was refused.
    static engine::Promise<void> Of();
    static engine::Promise<void> Of(WindowsController& windows);

    void Init();
    // Resolves closePromise once the window has really closed.
    void Close() override;

    engine::Handle<engine::RectTransform> persPosition;
    std::vector<engine::Handle<engine::GameObject>> steps;
    engine::Handle<BasicButton> backBtn;
    engine::Handle<engine::Text> desc;
    engine::Promise<void> closePromise;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ShowStep0();
    void RevealText(engine::GameObject& step);
    void Pulse(engine::GameObject& text);

    engine::Tween _alphaPulse;
    engine::Tween _scalePulse;
};
