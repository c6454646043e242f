#pragma once
// Keeps the window holder scaled to the screen: window layouts are made for
// 1920 x 1080, and the smaller of the two ratios decides, so a window always fits.

#include "engine/scene/Component.h"

class WindowsScaler : public engine::Component {
public:
    static constexpr int WINDOW_DEF_WIDTH = 1920;
    static constexpr int WINDOW_DEF_HEIGHT = 1080;

    float ScaleFactor() const { return _scaleFactor; }
    // The holder also spans the whole screen at that scale, so that what is
    // anchored to its edges stands at the screen's edges whatever the screen's
    // shape (the HUD, a window's backdrop), instead of a 1920 x 1080 frame
    // centred on it.
    void SetFillsScreen(bool fills) { _fillsScreen = fills; }

protected:
    void Update() override;

private:
    // The scale factor of the canvas scaler above, 1 without one.
    float HudScaleFactor() const;

    int _resolutionX = 0;
    int _resolutionY = 0;
    float _scaleFactor = 1;
    bool _fillsScreen = false;
};
