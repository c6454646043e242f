#pragma once
// A text button with an icon and a second text.

#include "UI/ControlElements/ButtonTextIcon.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
}

class ButtonDoubleTextIcon : public ButtonTextIcon {
public:
    engine::Handle<engine::Text> text2;

    // Empty without a second text.
    std::string Text2() const;
    void SetText2(std::string value);
};
