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
// label fitted inside in a colour that reads on it. A tile whose label is short
// for a name shows the name instead where it reads; where it does not, the
// name goes under the tile when that space lies on the tile's own panel and
// nothing else is drawn there.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/DrawnLabels.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Renderable.h"
#include "engine/ui/UiDrawItem.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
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
    // A tile's name that its tile is too small for.
    struct Caption {
        // The tile's place in the frame's draw list.
        std::size_t Item = 0;
        std::string Name;
        // The tile, in output pixels.
        Rect Tile;
    };
    // Where a caption goes, how large and in what colour; size 0 for nowhere.
    struct PlacedCaption {
        const Caption* Of = nullptr;
        Rect Box;
        float Size = 0;
        Color Colour;
    };
    struct FittedLabel {
        float Size = 0;
        Rect Box;
    };

    void DrawImage(const UiDrawItem& item, std::size_t index);
    void DrawStandIn(const UiDrawItem& item, std::size_t index, const SpriteStandIn& standIn);
    // The largest size the label fits the square room in the middle of the
    // tile at, on one line or broken between words, and the box it is drawn in.
    FittedLabel FitStandInLabel(std::string_view label, Rect output, float room);
    // The width of the label's widest word at the size.
    float WidestWord(std::string_view label, float size);
    // What the item covers in output pixels: a text its glyphs only.
    Rect InkOf(const UiDrawItem& item);
    // The panel the tile lies on: the nearest picture drawn before it that
    // holds it, which hides all drawn before it; none over nothing.
    std::optional<std::size_t> CaptionPanel(const Caption& caption);
    // Whether the caption's box lies on the panel, the screen and the tile's
    // mask and meets nothing drawn over the panel but the tile.
    bool CaptionFits(const Caption& caption, std::size_t panel, Rect box);
    // Under the tile, on its panel; none where it does not fit.
    std::optional<PlacedCaption> PlaceCaption(const Caption& caption);
    // Whether a text on the panel reads the name already.
    bool PanelWrites(std::size_t panel, std::string_view name);
    void DrawCaptions();
    // A padlock within the square room at the middle of the tile, in the label's colour.
    void DrawPadlock(Rect output, float room, Color color);
    void DrawClock(Rect output, float room, Color color);
    void DrawText(const UiDrawItem& item);

    Renderer& _renderer;
    View _view;
    std::vector<Vector2> _fillPoints;
    std::vector<Renderer::PolygonFill> _fills;
    std::vector<Label> _labels;
    DrawnLabels _drawnLabels;
    // The HUD's draw list, kept so a frame refills it instead of building one.
    std::vector<UiDrawItem> _uiItems;
    // The names of the draw list's stand-ins, drawn once the list is: the
    // first `_captionCount`, the rest kept so that a frame reuses their names'
    // room instead of allocating.
    std::vector<Caption> _captions;
    std::size_t _captionCount = 0;
    // Where each of this frame's captions goes, kept for the same reason.
    std::vector<PlacedCaption> _placedCaptions;
};

} // namespace engine
