#pragma once
// A text button with an icon that switches between its regular look and the
// look of a button that plays an advert.

#include "UI/ControlElements/ButtonTextIcon.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class ButtonTextIconAd : public ButtonTextIcon {
public:
    engine::Handle<engine::Image> RegularBack;
    engine::Handle<engine::Image> AdBack;
    engine::Handle<engine::Image> AdIcon;

    // Parts that are not set are skipped.
    void TurnAd(bool turnOn);
};
