#pragma once
// A tab or panel of the airship window that shows and hides with a fade of
// its rectangle; a hidden one is switched off once its fade has ended.

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

class AirshipContentBase : public engine::Component {
public:
    ~AirshipContentBase() override { ShowTween.Kill(); }

    virtual void SetShow(bool show, float time);

    engine::Tween ShowTween;
    bool IsShown = false;
};
