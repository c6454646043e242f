#pragma once
// A text button with an icon picture.

#include "UI/ControlElements/ButtonText.h"

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

class ButtonTextIcon : public ButtonText {
public:
    // The icon; set on the template.
    engine::Handle<engine::Image> icon;

    engine::Image* Icon() const { return icon.Get(); }
    void SetIcon(engine::Image* value) { icon = value; }
};
