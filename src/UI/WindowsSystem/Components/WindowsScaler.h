#pragma once
// Keeps the window holder scaled to the screen: window layouts are made for
// 1920 x 1080, and the smaller of the two ratios decides, so a window always fits.

#include "engine/scene/Component.h"

class WindowsScaler : public engine::Component {
public:
    static constexpr int WINDOW_DEF_WIDTH = 1920;
    static constexpr int WINDOW_DEF_HEIGHT = 1080;

    float ScaleFactor() const { return _scaleFactor; }

protected:
    void Update() override;

private:
    // The scale factor of the canvas scaler above, 1 without one.
    float HudScaleFactor() const;

    int _resolutionX = 0;
    int _resolutionY = 0;
    float _scaleFactor = 1;
};
