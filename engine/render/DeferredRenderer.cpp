/*
 * Records draw calls as commands and replays them on the wrapped renderer when a screenshot is
 * asked for. BeginFrame drops the previous frame's commands, each draw call appends one, and
 * EndFrame leaves them in place for later reads. Both screenshot methods go through Paint, which
 * does nothing while the painted flag says the wrapped renderer is up to date. Whatever adds a
 * command must therefore clear that flag.
 */
#include "engine/render/DeferredRenderer.h"

#include <stdexcept>

namespace engine {

namespace {

// Merges several lambdas into one callable, so std::visit picks the lambda by the type of the
// command.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

} // namespace

DeferredRenderer::DeferredRenderer(std::unique_ptr<Renderer> inner)
    : _inner(std::move(inner))
{
    if (!_inner) {
        throw std::invalid_argument("DeferredRenderer: no renderer to draw with");
    }
}

void DeferredRenderer::SetPictureRoot(const std::filesystem::path& root) { _inner->SetPictureRoot(root); }

void DeferredRenderer::SetFontPath(const std::filesystem::path& fontPath) { _inner->SetFontPath(fontPath); }

void DeferredRenderer::BeginFrame(Color clear)
{
    _clear = clear;
    // Until this point the finished frame can still be read; afterwards only the new one can.
    _commands.clear();
    _drawing = true;
    _painted = false;
}

void DeferredRenderer::DrawSprite(const std::string& picturePath, Rect dest, Color tint, float rotationDegrees,
    bool flipX)
{
    _commands.emplace_back(Sprite{picturePath, dest, tint, rotationDegrees, flipX, false});
    _painted = false;
}

void DeferredRenderer::DrawSpriteWhite(const std::string& picturePath, Rect dest, float alpha, float rotationDegrees,
    bool flipX)
{
    // Only the alpha of this tint is used: Replay passes it on alone when the white flag is set.
    _commands.emplace_back(Sprite{picturePath, dest, Color{1, 1, 1, alpha}, rotationDegrees, flipX, true});
    _painted = false;
}

void DeferredRenderer::DrawImage(const std::shared_ptr<const PixelImage>& image, Rect dest, Color tint,
    float rotationDegrees, bool flipX)
{
    // Shares ownership of the pixels instead of copying them, which keeps the image alive until
    // the commands are cleared.
    _commands.emplace_back(Image{image, dest, tint, rotationDegrees, flipX});
    _painted = false;
}

void DeferredRenderer::SetClip(std::optional<Rect> clip)
{
    // Kept in line with the draw calls, so on replay it affects the same ones that followed it
    // here.
    _commands.emplace_back(Clip{clip});
    _painted = false;
}

void DeferredRenderer::DrawRect(Rect rect, Color color, bool filled)
{
    _commands.emplace_back(Box{rect, color, filled});
    _painted = false;
}

void DeferredRenderer::DrawPolygon(std::span<const Vector2> points, Color color)
{
    // The points are copied because the caller's span need not outlive this call, while the replay
    // may come much later.
    _commands.emplace_back(Polygon{{points.begin(), points.end()}, color, false});
    _painted = false;
}

void DeferredRenderer::FillPolygon(std::span<const Vector2> points, Color color)
{
    _commands.emplace_back(Polygon{{points.begin(), points.end()}, color, true});
    _painted = false;
}

void DeferredRenderer::FillPolygons(std::span<const Vector2> points, std::span<const PolygonFill> polygons)
{
    _commands.emplace_back(Polygons{{points.begin(), points.end()}, {polygons.begin(), polygons.end()}});
    _painted = false;
}

void DeferredRenderer::DrawText(std::string_view utf8, Vector2 pos, float size, Color color, TextAlign align)
{
    // The point travels as the corner of an empty box, and the missing vertical alignment tells
    // Replay to use the overload that takes a point.
    _commands.emplace_back(Text{std::string(utf8), Rect{pos.x, pos.y, 0, 0}, size, color, align, std::nullopt});
    _painted = false;
}

void DeferredRenderer::DrawText(std::string_view utf8, Rect box, float size, Color color, TextAlign align,
    VerticalAlign vertical)
{
    _commands.emplace_back(Text{std::string(utf8), box, size, color, align, vertical});
    _painted = false;
}

Vector2 DeferredRenderer::MeasureText(std::string_view utf8, float size, float wrapWidth)
{
    // The caller needs the answer now, so this cannot wait for a replay.
    return _inner->MeasureText(utf8, size, wrapWidth);
}

void DeferredRenderer::EndFrame()
{
    _drawing = false;
    // Cleared even if the frame was painted while being drawn, so the next read paints it again as
    // a finished frame. One read before EndFrame and one after count as two painted frames; two
    // reads after it count as one.
    _painted = false;
    // The wrapped renderer's frame ends too, unpainted or painted while drawn:
    // what it keeps from frame to frame for measuring (rendered texts) would
    // otherwise pile up until a frame is read.
    _inner->EndFrame();
}

bool DeferredRenderer::SaveScreenshot(const std::filesystem::path& path)
{
    Paint();
    return _inner->SaveScreenshot(path);
}

std::optional<std::string> DeferredRenderer::ScreenshotPng()
{
    Paint();
    return _inner->ScreenshotPng();
}

void DeferredRenderer::Paint()
{
    // The flag starts out true, so a read before any frame paints nothing.
    if (_painted) {
        return;
    }
    // Each paint starts over with the clear colour and every command, even if a part of the frame
    // was painted before.
    _inner->BeginFrame(_clear);
    for (const Command& command : _commands) {
        Replay(command);
    }
    // A frame asked for while it is drawn stays open on the wrapped renderer,
    // which reads a frame being drawn as it stands.
    if (!_drawing) {
        _inner->EndFrame();
    }
    // Set only after the whole replay, so a paint cut short by an exception is tried again at the
    // next read.
    _painted = true;
    ++_paintedFrames;
}

void DeferredRenderer::Replay(const Command& command)
{
    // Every alternative of Command needs a lambda here; a new one without it does not compile.
    std::visit(Overloaded{
                   [this](const Sprite& sprite) {
                       if (sprite.White) {
                           _inner->DrawSpriteWhite(sprite.Path, sprite.Dest, sprite.Tint.a, sprite.Rotation, sprite.FlipX);
                       } else {
                           _inner->DrawSprite(sprite.Path, sprite.Dest, sprite.Tint, sprite.Rotation, sprite.FlipX);
                       }
                   },
                   [this](const Image& image) {
                       _inner->DrawImage(image.Pixels, image.Dest, image.Tint, image.Rotation, image.FlipX);
                   },
                   [this](const Box& box) { _inner->DrawRect(box.Area, box.Fill, box.Filled); },
                   [this](const Polygon& polygon) {
                       if (polygon.Filled) {
                           _inner->FillPolygon(polygon.Points, polygon.Fill);
                       } else {
                           _inner->DrawPolygon(polygon.Points, polygon.Fill);
                       }
                   },
                   [this](const Polygons& polygons) { _inner->FillPolygons(polygons.Points, polygons.Fills); },
                   [this](const Clip& clip) { _inner->SetClip(clip.Area); },
                   [this](const Text& text) {
                       if (text.Vertical) {
                           _inner->DrawText(text.Utf8, text.Area, text.Size, text.Fill, text.Align, *text.Vertical);
                       } else {
                           _inner->DrawText(text.Utf8, Vector2{text.Area.x, text.Area.y}, text.Size, text.Fill, text.Align);
                       }
                   },
               },
        command);
}

} // namespace engine
