/*
 * Refits the node's scale when the screen size changes, and otherwise leaves each frame after two
 * comparisons.
 */
#include "UI/WindowsSystem/Components/WindowsScaler.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void WindowsScaler::Update()
{
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width == _resolutionX && height == _resolutionY) {
        return;
    }
    _resolutionX = width;
    _resolutionY = height;
    const float hud = HudScaleFactor();
    // Dividing by hud cancels the canvas scale above: at 2400 x 1080 with hud 1.5 the ratios 1.25
    // and 1 give 0.667.
    _scaleFactor = std::min(static_cast<float>(width) / WINDOW_DEF_WIDTH / hud,
        static_cast<float>(height) / WINDOW_DEF_HEIGHT / hud);
    GetTransform().SetLocalScale({_scaleFactor, _scaleFactor, 1});
    // A zero scale would divide zero by zero below. In that example scale is 1, so the size
    // becomes 2400 x 1080.
    if (_fillsScreen && _scaleFactor > 0) {
        const float scale = _scaleFactor * hud;
        engine::RectTransform::Ensure(GetGameObject()).SetSizeDelta({width / scale, height / scale});
    }
}

float WindowsScaler::HudScaleFactor() const
{
    const auto* scaler = GetComponentInParent<engine::CanvasScaler>();
    return scaler != nullptr && scaler->ScaleFactor() > 0 ? scaler->ScaleFactor() : 1.0f;
}
