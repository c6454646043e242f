#pragma once
// The player's character thinking aloud: a thought cloud whose text fades in,
// and a tap prompt that shows 1.5 s later and then pulses. A tap anywhere
// closes it; a prompt still waiting then never shows.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace engine

class BubbleWindowTutor : public AbstractWindow {
public:
    static constexpr float PROMPT_DELAY = 1.5f;
    static constexpr float PULSE_TIME = 2.0f;
    static constexpr float PULSE_SCALE = 1.1f;

    // The player's own character; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of(const std::string& text = "");
    // A literal text is a text, not the gender flag of the overload below.
    static engine::Promise<void> Of(const char* text) { return Of(std::string(text)); }
    // The male or the female character, whatever the player's gender.
    static engine::Promise<void> Of(bool forceLoadMaleChar, const std::string& text = "");

    void Init(const std::string& text);
    void Init(const std::string& text, bool forceLoadMaleChar);
    void Close() override;

    engine::Handle<engine::RectTransform> Pers;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::RectTransform> tapToContinue;
    engine::Sequence fade;
    engine::Sequence scale;
    engine::Sequence anim;
    engine::Promise<void> closePromise;

protected:
    void OnAwake() override;

private:
    static engine::Promise<void> Open(const std::function<void(BubbleWindowTutor&)>& init);
    void ShowBubble(const std::string& text);
    void StartPrompt(float delay);
    void ShowPrompt();

    engine::Tween _tint;
    // Counts the prompt's waits: a wait finding a newer count (or a closed window) does nothing.
    int _promptWait = 0;
};
