#pragma once
// The immediate-mode drawing layer: each frame the caller clears, draws sprites,
// shapes and text in painter's order, and presents. It knows nothing of scenes or
// widgets. Backends: a window (Renderer.Sdl.cpp) and an off-screen surface
// (Renderer.Headless.cpp) that draw through the same code, so a headless frame
// shows what a player would see.
//
// Screen space is in output pixels with y growing downwards, so a Rect's (x, y)
// is its top-left corner on screen. Colours are the engine's 0..1 floats.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/InputEvent.h"
#include "engine/render/RenderSettings.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class PixelImage;

enum class RendererKind {
    // A window when a display is available, headless otherwise.
    Auto,
    Sdl,
    Headless,
};

// The font text is drawn with until SetFontPath says otherwise.
inline constexpr std::string_view DefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual RendererKind Kind() const = 0;
    virtual Vector2 Size() const = 0;

    // Pictures are PNG paths relative to this folder (an absolute path is used as is).
    virtual void SetPictureRoot(const std::filesystem::path& root) = 0;
    virtual void SetFontPath(const std::filesystem::path& fontPath) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Draws the picture stretched over dest, rotated clockwise about dest's centre.
    // A picture that cannot be loaded is drawn as a framed box labelled with its
    // file name and reported once.
    virtual void DrawSprite(const std::string& picturePath, Rect dest, Color tint = Color::White(),
        float rotationDegrees = 0, bool flipX = false) = 0;
    // The picture's shape in white at that opacity, placed as DrawSprite places it;
    // a picture that cannot be loaded gives a white box.
    virtual void DrawSpriteWhite(const std::string& picturePath, Rect dest, float alpha, float rotationDegrees = 0,
        bool flipX = false) = 0;
    // A CPU-written image placed as DrawSprite places a picture; it is uploaded
    // again only when its version changed since it was last drawn.
    virtual void DrawImage(const std::shared_ptr<const PixelImage>& image, Rect dest, Color tint = Color::White(),
        float rotationDegrees = 0, bool flipX = false) = 0;
    virtual void DrawRect(Rect rect, Color color, bool filled) = 0;
    // Outline through the points, closed back to the first one.
    virtual void DrawPolygon(std::span<const Vector2> points, Color color) = 0;
    // A convex polygon filled with the colour.
    virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
    // One polygon of FillPolygons: how many of the points are its corners, and its colour.
    struct PolygonFill {
        int PointCount = 0;
        Color Fill;
    };
    // Convex polygons filled in order, each as FillPolygon fills it, in as few
    // draw calls as their colours allow; points holds every polygon's corners,
    // one polygon after another. Polygons wholly off the output are skipped.
    virtual void FillPolygons(std::span<const Vector2> points, std::span<const PolygonFill> polygons) = 0;
    // One block of text whose top edge is at pos.y; align says whether pos.x is its
    // left edge, centre or right edge. Line breaks in the text start new lines.
    virtual void DrawText(std::string_view utf8, Vector2 pos, float size, Color color,
        TextAlign align = TextAlign::Left) = 0;
    // Text wrapped to the box's width and placed inside it by the two alignments;
    // text taller than the box overflows it.
    virtual void DrawText(std::string_view utf8, Rect box, float size, Color color,
        TextAlign align = TextAlign::Left, VerticalAlign vertical = VerticalAlign::Top) = 0;
    // Cuts what is drawn from now on to the box, or stops cutting; a frame
    // starts uncut. An empty box cuts nothing: draw nothing under it instead.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    // The size DrawText would cover; wrapWidth 0 breaks lines only at line breaks.
    virtual Vector2 MeasureText(std::string_view utf8, float size, float wrapWidth = 0) = 0;
    virtual void EndFrame() = 0;

    // Writes the last finished frame (or the one being drawn) as a PNG.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
    // The same frame as the bytes of a PNG file, 24-bit RGB; none when it cannot be read.
    virtual std::optional<std::string> ScreenshotPng() = 0;

    // Takes the oldest pending input event, gathering the platform's events first.
    virtual std::optional<InputEvent> PollEvent() = 0;
    // Queues an event as if it came from the platform (tests and scripted runs).
    virtual void PushEvent(const InputEvent& event) = 0;

    // Vertical sync and the screen's sleep; an off-screen backend has neither.
    virtual void ApplySettings(const RenderSettings&) {}

    // Bytes the drawing holds, for a memory report: decoded pictures, the open
    // font, and the rendered and measured texts.
    struct MemoryUse {
        std::size_t Images = 0;
        std::size_t Fonts = 0;
        std::size_t Texts = 0;
    };
    virtual MemoryUse MemoryFootprint() const { return {}; }
};

// Returns null, after logging why, when the asked backend cannot start.
std::unique_ptr<Renderer> CreateRenderer(RendererKind kind, int width, int height, const std::string& title);

} // namespace engine
