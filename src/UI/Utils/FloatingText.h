#pragma once
// A short-lived text over the UI: it moves by an offset while it fades out,
// then destroys its object.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

namespace engine {
class Canvas;
class CanvasGroup;
class Text;
} // namespace engine

class FloatingText : public engine::Component {
public:
    // Set on the template: the label, the nested canvas that lifts it above
    // the UI, the group faded instead of the label (optional) and the offset
    // the text moves by.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Canvas> subCanvas;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Vector3 moveTargetVector;
    // Seconds of both the move and the fade.
    float TWEEN_DURATION = 2;

    std::string Text() const;
    // No text (or an empty one) shows the localised "second_tap_to_continue".
    void SetText(std::optional<std::string> value);
    void SetDuration(float value) { TWEEN_DURATION = value; }
    // Restarts the move and the fade.
    void ResetMoving();

    // The HUD's floating text on its layout's root: the label "text" rises by
    // RISE, the whole layout fades, and it is drawn over the windows.
    static void Attach(engine::GameObject& root);
    static constexpr const char* PATH = "HUD/FloatingText";
    static constexpr float RISE = 120;
    // Above the main canvas, where the windows and the HUD lie.
    static constexpr int SORTING_ORDER = 1;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Tween _hideTween;
    engine::Tween _moveTween;
};
