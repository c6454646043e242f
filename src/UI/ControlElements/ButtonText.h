#pragma once
// A button with a text label.

#include "UI/ControlElements/BasicButton.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
}

class ButtonText : public BasicButton {
public:
    // The label; set on the template.
    engine::Handle<engine::Text> text;

    engine::Text* TextField() const { return text.Get(); }
    // Empty without a label.
    std::string Text() const;
    // Writes the label and rebuilds the layout of the label's parent on the next frame.
    void SetText(std::string value);
};
