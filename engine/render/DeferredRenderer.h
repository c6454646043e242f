#pragma once
// A renderer that draws a frame only when someone reads it. Nobody sees an
// off-screen frame unless it is saved or read back, so the draw calls of each
// frame are kept and painted onto the wrapped renderer only for a screenshot:
// the last finished frame, or the frame so far when asked while drawing. What
// is painted is exactly what the wrapped renderer would have painted then;
// text measuring, input and settings go straight through.
//
//   auto screen = std::make_unique<engine::DeferredRenderer>(engine::CreateRenderer(RendererKind::Headless, w, h, ""));

#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class DeferredRenderer final : public Renderer {
public:
    // Throws std::invalid_argument for a null renderer.
    explicit DeferredRenderer(std::unique_ptr<Renderer> inner);

    RendererKind Kind() const override { return _inner->Kind(); }
    Vector2 Size() const override { return _inner->Size(); }
    void SetPictureRoot(const std::filesystem::path& root) override;
    void SetFontPath(const std::filesystem::path& fontPath) override;

    void BeginFrame(Color clear) override;
    void DrawSprite(const std::string& picturePath, Rect dest, Color tint, float rotationDegrees,
        bool flipX) override;
    void DrawSpriteWhite(const std::string& picturePath, Rect dest, float alpha, float rotationDegrees,
        bool flipX) override;
    void DrawImage(const std::shared_ptr<const PixelImage>& image, Rect dest, Color tint, float rotationDegrees,
        bool flipX) override;
    void DrawRect(Rect rect, Color color, bool filled) override;
    void DrawPolygon(std::span<const Vector2> points, Color color) override;
    void FillPolygon(std::span<const Vector2> points, Color color) override;
    void FillPolygons(std::span<const Vector2> points, std::span<const PolygonFill> polygons) override;
    void DrawText(std::string_view utf8, Vector2 pos, float size, Color color, TextAlign align) override;
    void DrawText(std::string_view utf8, Rect box, float size, Color color, TextAlign align,
        VerticalAlign vertical) override;
    void SetClip(std::optional<Rect> clip) override;
    Vector2 MeasureText(std::string_view utf8, float size, float wrapWidth) override;
    void EndFrame() override;

    bool SaveScreenshot(const std::filesystem::path& path) override;
    std::optional<std::string> ScreenshotPng() override;

    std::optional<InputEvent> PollEvent() override { return _inner->PollEvent(); }
    void PushEvent(const InputEvent& event) override { _inner->PushEvent(event); }
    void ApplySettings(const RenderSettings& settings) override { _inner->ApplySettings(settings); }
    MemoryUse MemoryFootprint() const override { return _inner->MemoryFootprint(); }

    // How many frames have been painted onto the wrapped renderer.
    int PaintedFrames() const { return _paintedFrames; }

private:
    struct Sprite {
        std::string Path;
        Rect Dest;
        Color Tint;
        float Rotation;
        bool FlipX;
        bool White;
    };
    struct Image {
        std::shared_ptr<const PixelImage> Pixels;
        Rect Dest;
        Color Tint;
        float Rotation;
        bool FlipX;
    };
    struct Box {
        Rect Area;
        Color Fill;
        bool Filled;
    };
    struct Polygon {
        std::vector<Vector2> Points;
        Color Fill;
        bool Filled;
    };
    struct Polygons {
        std::vector<Vector2> Points;
        std::vector<PolygonFill> Fills;
    };
    struct Text {
        std::string Utf8;
        Rect Area;
        float Size;
        Color Fill;
        TextAlign Align;
        // None for text placed at a point (the area's corner).
        std::optional<VerticalAlign> Vertical;
    };
    struct Clip {
        std::optional<Rect> Area;
    };
    using Command = std::variant<Sprite, Image, Box, Polygon, Polygons, Text, Clip>;

    void Replay(const Command& command);
    // Paints the kept frame onto the wrapped renderer unless it is there already.
    void Paint();

    std::unique_ptr<Renderer> _inner;
    Color _clear;
    std::vector<Command> _commands;
    bool _drawing = false;
    // Whether the wrapped renderer holds every command kept so far.
    bool _painted = true;
    int _paintedFrames = 0;
};

} // namespace engine
