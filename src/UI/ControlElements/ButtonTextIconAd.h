#pragma once
// A text button with an icon that switches between its regular look and the
// look of a button that plays an advert.

#include "UI/ControlElements/ButtonTextIcon.h"

#include "engine/core/Color.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class Image;
}

class ButtonTextIconAd : public ButtonTextIcon {
public:
    engine::Handle<engine::Image> RegularBack;
    engine::Handle<engine::Image> AdBack;
    engine::Handle<engine::Image> AdIcon;
    // The label's colour in each look.
    std::optional<engine::Color> RegularTextMaterial;
    std::optional<engine::Color> AdTextMaterial;

    // Parts that are not set are skipped.
    void TurnAd(bool turnOn);
};
