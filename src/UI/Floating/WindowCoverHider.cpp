/*
 * After each frame's updates, compares what a canvas draws with the open windows' rectangles,
 * switching the canvas off on overlap and on again when clear. The window rectangles are shared by
 * all hiders, while _hidden records for one hider that it did the switching.
 */
#include "UI/Floating/WindowCoverHider.h"

#include "Game.h"
#include "Map/PlaceholderLabels.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

// Where the open windows draw, found once a frame for every canvas that asks.
const std::vector<engine::Rect>& CoverHiderWindowRects()
{
    static std::vector<engine::Rect> rects;
    static int frame = -1;
    // Measured at the first request in a frame; a window opened after that is noticed in the next
    // frame.
    if (frame != engine::Time::FrameCount()) {
        frame = engine::Time::FrameCount();
        rects.clear();
        PlaceholderLabels::WindowRects(Game::Windows(), rects);
    }
    return rects;
}

} // namespace

void WindowCoverHider::Attach(engine::GameObject& canvasNode)
{
    if (canvasNode.GetComponent<WindowCoverHider>() == nullptr) {
        canvasNode.AddComponent<WindowCoverHider>();
    }
}

void WindowCoverHider::LateUpdate()
{
    auto* canvas = GetComponent<engine::Canvas>();
    const engine::Camera* camera = engine::Camera::Main();
    // A canvas its owner disabled is left alone. One disabled here must still be tested, or it
    // would never come back.
    if (canvas == nullptr || camera == nullptr || (!canvas->Enabled() && !_hidden)) {
        return;
    }
    const bool covered = Covered(GetGameObject(), *camera, CoverHiderWindowRects());
    // Acts on changes alone, so Enabled is not rewritten every frame.
    if (covered != _hidden) {
        _hidden = covered;
        canvas->SetEnabled(!covered);
    }
}

bool WindowCoverHider::Covered(const engine::GameObject& node, const engine::Camera& camera, const std::vector<engine::Rect>& windows)
{
    if (windows.empty()) {
        return false;
    }
    // Main thread only: kept so that a frame allocates nothing.
    static std::vector<engine::Rect> drawn;
    drawn.clear();
    PlaceholderLabels::DrawnRects(node, &camera, drawn);
    return std::any_of(drawn.begin(), drawn.end(), [&windows](const engine::Rect& rect) {
        return !PlaceholderLabels::Clear(rect, windows);
    });
}
