#pragma once
// A text button with an icon picture.

#include "UI/ControlElements/ButtonText.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class ButtonTextIcon : public ButtonText {
public:
    // The icon; set on the template.
    engine::Handle<engine::Image> icon;

    engine::Image* Icon() const { return icon.Get(); }
    void SetIcon(engine::Image* value) { icon = value; }
};
