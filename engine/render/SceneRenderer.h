#pragma once
// Draws one frame of what a player sees: the sprites of the live scenes, back
// to front, through the main camera, then the UI canvases in sorting order.
// While it lives, UI texts are measured with the renderer's font, so layouts
// size texts as they are drawn.
//
// Shapes (placeholders of missing art) are filled polygons with a label. The
// labels go on top once every shape is drawn, so no shape hides one; a label
// smaller on screen than MinLabelPixels (the camera zoomed far out) is left
// out, and the same text over one already drawn is drawn once; a see-through
// shape over the whole view dims the labels of the shapes drawn before it, as
// it dims the shapes themselves. The polygons of
// shapes drawn one after another go to the renderer in one batch.
// The renderer draws pictures whole, so a sprite only partly inside a UI mask
// is drawn unclipped (one wholly outside is left out); plain colour boxes are
// clipped exactly. The grey material is shown as a darkened tint, a sprite of
// the white blink material as its white silhouette at the tint's alpha.
// A UI sprite's stand-in is a rounded tile of its colour, tinted, with its
// label fitted inside in a colour that reads on it.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawnLabels.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Renderable.h"
#include "engine/ui/UiDrawItem.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
struct SpriteStandIn;

class SceneRenderer {
public:
    explicit SceneRenderer(Renderer& renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    static constexpr float MinLabelPixels = 14.0f;

    // Clears, draws the scene and the UI, and finishes the frame.
    void DrawFrame(Color clear = Color::Black());
    // Without a main camera there is no scene to see and nothing is drawn.
    void DrawScene();
    void DrawUi();

private:
    struct Label {
        std::string_view Text;
        // The label's top centre, in output pixels.
        Vector2 Top;
        float Size = 0;
        // Dimmed by the see-through shapes drawn over the whole view after it.
        Color Colour = Color::White();
    };

    // The main camera's mapping of the world to output pixels, taken once for
    // the frame's many points.
    struct View {
        Vector2 Eye;
        Vector2 Centre;
        // World units per screen pixel; 0 puts every point at the centre.
        float Unit = 0;
        float OutputHeight = 0;
        float OutputWidth = 0;

        // As the camera's WorldToScreenPoint maps the point.
        Vector2 ToScreen(Vector2 world) const;
    };

    static View ViewOf(const Camera& camera, Vector2 outputSize);
    Vector2 WorldToOutput(Vector2 world) const;
    // Whether the polygon, moved by the origin, may reach the output: one that
    // lies wholly beyond its edges is left out before its points are mapped.
    bool MayShow(const Renderable::Polygon& polygon, Vector2 origin) const;
    void DrawSprite(const Renderable& sprite);
    // A picture that does not exist: its polygons join the frame's pending
    // fills, its label the labels.
    void AddShape(const Renderable& shape);
    // A see-through shape over the whole output (a tutorial's darkening) dims
    // the labels gathered so far as it dims their shapes.
    void DimLabelsUnder(std::span<const Vector2> points, Color fill);
    void DrawPendingFills();
    void DrawLabels();
    void DrawImage(const UiDrawItem& item);
    void DrawStandIn(const UiDrawItem& item, const SpriteStandIn& standIn);
    // A padlock within the square room at the middle of the tile, in the label's colour.
    void DrawPadlock(Rect output, float room, Color color);
    void DrawText(const UiDrawItem& item);

    Renderer& _renderer;
    View _view;
    std::vector<Vector2> _fillPoints;
    std::vector<Renderer::PolygonFill> _fills;
    std::vector<Label> _labels;
    DrawnLabels _drawnLabels;
    // The HUD's draw list, kept so a frame refills it instead of building one.
    std::vector<UiDrawItem> _uiItems;
};

} // namespace engine
