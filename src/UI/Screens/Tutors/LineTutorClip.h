#pragma once
// One corner panel of the line window: a head picture, the line and a tap
// prompt that pulses. Starting the prompt shows its blocker, which keeps the
// tap away until the prompt itself shows two seconds later.

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class LineTutorClip : public engine::Component {
public:
    enum class TutorAlign { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

    static constexpr float PROMPT_DELAY = 2.0f;

    // The corner a panel named after it serves ("TopLeft", ...); none for another name.
    static std::optional<TutorAlign> AlignNamed(std::string_view name);

    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> TapToContinue;
    TutorAlign Align = TutorAlign::TopLeft;
    // Optional.
    engine::Handle<engine::GameObject> CloseBlocker;

    // Finds its parts in the layout and hides the prompt; called once by the window that adds it.
    void Bind(TutorAlign align);
    TutorAlign CurrentAlign() const { return Align; }
    void SetText(const std::string& text);
    // The path is the picture's resource path as it stands.
    void SetImage(const std::string& path);
    void StartScaleAnimation();

protected:
    void OnDestroy() override;

private:
    engine::Sequence _textTween;
};
