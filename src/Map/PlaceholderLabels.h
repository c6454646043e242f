#pragma once
// Which names of placeholder objects the map draws: a name only while the
// camera is close enough for it to be read, and never where the HUD, an open
// window or the map objects' bubbles and panels draw, nor cut by the screen's
// edge, so no name covers a button, a counter or a bubble, or peeks out from
// under a window as a stray word. One lives on the main scene and
// decides every tracked label each frame, once the HUD has moved; after a
// language switch it has the shown map's objects write their names again.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
class ShapeRenderer;
} // namespace engine

class WindowsController;

class PlaceholderLabels : public engine::Component {
public:
    // Smaller on screen than this, a name cannot be read: the camera is too far.
    static constexpr float CLOSE_ENOUGH_PIXELS = engine::SceneRenderer::MinLabelPixels;

    // A labelled placeholder to decide from now on, while it lives.
    static void Track(engine::ShapeRenderer& renderer);
    // A label of that size whose box (screen pixels, y up) lies there is drawn.
    static bool Shows(const engine::Rect& box, float pixels, const std::vector<engine::Rect>& hud);
    // Whether the box lies clear of every one of the rectangles (edges may touch).
    static bool Clear(const engine::Rect& box, const std::vector<engine::Rect>& rects);
    // Whether the box lies wholly on a screen of that size; any box does on a
    // screen of no size, which has not told its size yet.
    static bool OnScreen(const engine::Rect& box, engine::Vector2 screen);
    // Decides every tracked label for the camera's view, against the HUD's
    // rectangles, the map's floating panels and the labels decided before it:
    // of two overlapping names, the one tracked later is not drawn; a name
    // under a floating panel only moves down onto its object when clear there.
    static void Decide(const engine::Camera& camera, const std::vector<engine::Rect>& hud,
        const std::vector<engine::Rect>& floating = {});
    // Where the HUD draws on screen (pixels, y up), in place of what `rects`
    // held: every graphic of its content and its layers that is seen, under no
    // faded-out group; none without a HUD or while it is hidden.
    static void HudRects(std::vector<engine::Rect>& rects);
    // Adds to `rects` where the open windows draw on screen (pixels, y up), by
    // the same rule as the HUD's, but for the boxes as big as the screen: a
    // window's backdrop dims the names with the map rather than hiding them.
    static void WindowRects(const WindowsController* windows, std::vector<engine::Rect>& rects);
    // Adds to `rects` where the map's floating canvases (its objects' bubbles
    // and panels) draw on screen through the camera (pixels, y up), by the
    // same rule as the HUD's.
    static void FloatingRects(const engine::Camera& camera, std::vector<engine::Rect>& rects);
    // Adds to `rects` where the node's shown graphics draw on screen by the
    // same rule, through the camera for a world-space canvas's node.
    static void DrawnRects(const engine::GameObject& node, const engine::Camera* camera, std::vector<engine::Rect>& rects);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    static void OnChangeLocale();

    engine::Disposable _localeChanged;
    // Where the HUD and the floating canvases draw, kept from frame to frame so that a frame allocates nothing.
    std::vector<engine::Rect> _drawn;
    std::vector<engine::Rect> _floating;
};
