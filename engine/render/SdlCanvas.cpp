/*
 * Draws pictures, shapes and texts through one SDL renderer, in the order the calls come. Pictures
 * and texts are copied from cached textures, while polygons are gathered into triangles and sent
 * together, or painted straight into the output's surface when it lies in memory, no clip is on
 * and the shape allows it. Both ways share SDL's command queue and blend mode, so each drains
 * pending work before it draws and puts blending back afterwards. A frame runs from BeginFrame
 * through the draws to EndFrame, which calls the backend's Present.
 */
#include "engine/render/SdlCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/SurfaceFill.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr Color PlaceholderColor{1, 0, 1, 1};
// The outline's hue at a fifth of its opacity, so what lies behind a missing picture still shows
// through.
constexpr Color PlaceholderFill{1, 0, 1, 0.2F};

SDL_FRect ToSdl(Rect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

// The colour is renderer state shared by clears, rectangles and lines, so each of them sets it
// just before drawing.
void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    SDL_SetRenderDrawColor(renderer, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
        Color::ToByte(color.a));
}

// Paints into the surface the renderer draws on, once what SDL was asked to draw has landed.
template <typename Paint>
void PaintDirectly(SDL_Renderer* renderer, SDL_Surface& surface, Paint paint)
{
    // SDL batches its commands. Without the flush, draws asked for earlier would run after this
    // paint and cover it.
    SDL_RenderFlush(renderer);
    // Painted only while no cut is on, but SDL leaves the surface the last cut
    // it drew under until its next draw.
    SDL_SetClipRect(&surface, nullptr);
    // A surface that cannot be locked has no pixels to write to, so the paint is skipped and the
    // frame goes on without it.
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) {
        return;
    }
    paint();
    if (SDL_MUSTLOCK(&surface)) {
        SDL_UnlockSurface(&surface);
    }
}

// The modulation stays on the texture until it is set again, so it is set before every copy;
// otherwise a picture would show the tint of its previous draw.
void Tint(SDL_Texture* texture, Color color)
{
    SDL_SetTextureColorMod(texture, Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
    SDL_SetTextureAlphaMod(texture, Color::ToByte(color.a));
}

// Both kinds of slash count: "ui/icons/coin.png" gives "coin.png", a path without a slash comes
// back whole, and one ending in a slash gives an empty text.
std::string LastSegment(const std::string& path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// How far along the free space a block sits: 0 at the start, 1 at the end.
float Share(TextAlign align)
{
    return align == TextAlign::Left ? 0.0F : align == TextAlign::Center ? 0.5F : 1.0F;
}

float Share(VerticalAlign align)
{
    return align == VerticalAlign::Top ? 0.0F : align == VerticalAlign::Middle ? 0.5F : 1.0F;
}

// An extent of 50 in a space of 200 from 100 starts at 100, 175 or 250 for shares 0, 0.5 and 1. An
// extent larger than the space starts before it, unless the share is 0.
float AlignedStart(float start, float space, float extent, float share)
{
    return start + (space - extent) * share;
}

} // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : _renderer(renderer)
    , _pictures(std::make_unique<PictureCache>(renderer))
    , _texts(std::make_unique<TextCache>(renderer, std::filesystem::path(DefaultFontPath)))
{
    // Blending is the resting state: opaque fills switch it off for their own call and restore it,
    // so all other draws can count on it.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas()
{
    Close();
}

// The textures belong to the SDL renderer and are freed before it, since destroying it frees
// whatever textures it still has. The null pointer lets the destructor call this again after a
// backend has. Nothing may be drawn afterwards, as the caches are gone.
void SdlCanvas::Close()
{
    _pictures.reset();
    _texts.reset();
    if (_renderer) {
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
}

Vector2 SdlCanvas::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlCanvas::ReportScreenSize() const
{
    const auto size = Size();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

void SdlCanvas::SetPictureRoot(const std::filesystem::path& root)
{
    _pictures->SetRoot(root);
}

void SdlCanvas::SetFontPath(const std::filesystem::path& fontPath)
{
    _texts->SetFontPath(fontPath);
}

void SdlCanvas::BeginFrame(Color clear)
{
    // The target is chosen first so that the clip reset and the clear act on it; a null target
    // means the output itself.
    SDL_SetRenderTarget(_renderer, _frameTarget);
    SetClip(std::nullopt);
    SetDrawColor(_renderer, clear);
    SDL_RenderClear(_renderer);
}

void SdlCanvas::DrawSprite(const std::string& picturePath, Rect dest, Color tint, float rotationDegrees, bool flipX)
{
    auto* texture = _pictures->Get(picturePath);
    if (!texture) {
        // The placeholder takes neither tint, rotation nor mirroring: it marks the upright box the
        // picture was meant for.
        DrawPlaceholder(picturePath, dest);
        return;
    }
    Blit(texture, dest, tint, rotationDegrees, flipX);
}

void SdlCanvas::DrawSpriteWhite(const std::string& picturePath, Rect dest, float alpha, float rotationDegrees, bool flipX)
{
    auto* texture = _pictures->GetWhite(picturePath);
    if (!texture) {
        DrawRect(dest, {1, 1, 1, alpha}, true);
        return;
    }
    Blit(texture, dest, {1, 1, 1, alpha}, rotationDegrees, flipX);
}

void SdlCanvas::DrawImage(const std::shared_ptr<const PixelImage>& image, Rect dest, Color tint,
    float rotationDegrees, bool flipX)
{
    // An image has no path to label a placeholder with, so a null one, or one that yields no
    // texture, draws nothing.
    if (SDL_Texture* texture = image != nullptr ? _pictures->GetImage(image) : nullptr) {
        Blit(texture, dest, tint, rotationDegrees, flipX);
    }
}

void SdlCanvas::Blit(SDL_Texture* texture, Rect dest, Color tint, float rotationDegrees, bool flipX)
{
    // Turned about its centre, the picture stays inside the circle through its corners.
    const float reach = rotationDegrees == 0 ? 0 : std::hypot(dest.width, dest.height) / 2;
    const Vector2 centre{dest.x + dest.width / 2, dest.y + dest.height / 2};
    // A 60 by 80 picture reaches 30 and 40 from its centre when upright, but 50 both ways when
    // turned, whatever the angle. The absolute values keep the bounds in order for a negative
    // width or height.
    const float halfWidth = std::max(std::abs(dest.width) / 2, reach);
    const float halfHeight = std::max(std::abs(dest.height) / 2, reach);
    if (!Reaches(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight)) {
        return;
    }
    Tint(texture, tint);
    const auto target = ToSdl(dest);
    // The null centre makes SDL turn the picture about the middle of dest, which the bounds tested
    // above rely on.
    SDL_RenderCopyExF(_renderer, texture, nullptr, &target, rotationDegrees, nullptr,
        flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlCanvas::DrawRect(Rect rect, Color color, bool filled)
{
    const auto target = ToSdl(rect);
    const SDL_Color fill{Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
    // SDL blends a rectangle a pixel at a time, a window's backdrop most of a
    // frame, and fills one through a queued command each; a cut rectangle is left
    // to SDL, which keeps the cut.
    SDL_Surface* surface = filled && !_clipped ? BlendSurface() : nullptr;
    if (surface != nullptr) {
        PaintDirectly(_renderer, *surface, [&] { SurfaceFill::Blend(*surface, target, fill); });
        return;
    }
    SetDrawColor(_renderer, color);
    if (filled) {
        // As for polygons: an opaque colour drawn unblended is the same pixels
        // without the blend's cost, which the panels of a window paid on every frame.
        const bool opaque = Color::ToByte(color.a) == SDL_ALPHA_OPAQUE;
        if (opaque) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        }
        SDL_RenderFillRectF(_renderer, &target);
        if (opaque) {
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        }
    } else {
        SDL_RenderDrawRectF(_renderer, &target);
    }
}

void SdlCanvas::FillPolygon(std::span<const Vector2> points, Color color)
{
    const PolygonFill polygon{static_cast<int>(points.size()), color};
    FillPolygons(points, {&polygon, 1});
}

void SdlCanvas::FillPolygons(std::span<const Vector2> points, std::span<const PolygonFill> polygons)
{
    std::size_t first = 0;
    for (const PolygonFill& polygon : polygons) {
        // Ten points with counts 4, 3 and 5 are shared out as 4, 3 and 3, and a negative count
        // takes none. As no count exceeds what is left, first stays within the points and the
        // subtraction cannot wrap.
        const std::size_t count = std::min<std::size_t>(std::max(polygon.PointCount, 0), points.size() - first);
        QueueFill(points.subspan(first, count), polygon.Fill);
        first += count;
    }
    // Nothing stays queued after the call, so a sprite, rectangle or text drawn next lands on top
    // of these polygons.
    DrawQueuedFills();
}

void SdlCanvas::QueueFill(std::span<const Vector2> corners, Color color)
{
    // Fewer than three corners enclose no area, and an empty span would leave the iterators below
    // with nothing to point at.
    if (corners.size() < 3) {
        return;
    }
    const auto [left, right] = std::minmax_element(corners.begin(), corners.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(corners.begin(), corners.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    if (!Reaches(left->x, top->y, right->x, bottom->y)) {
        return;
    }
    const SDL_Color fill{Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b), Color::ToByte(color.a)};
    // Blending an opaque colour writes that colour: drawn unblended, it is the
    // same pixels without the blend's cost.
    const bool opaque = fill.a == SDL_ALPHA_OPAQUE;
    if (SDL_Surface* surface = opaque && !_clipped ? DirectSurface() : nullptr;
        surface != nullptr && SurfaceFill::Handles(corners)) {
        // Polygons queued earlier in the batch lie beneath this one, so they must be drawn before
        // it is painted.
        DrawQueuedFills();
        FillDirectly(*surface, corners, fill);
        return;
    }
    // One geometry call has one blend mode, so a change of opacity closes the batch. With no
    // direct painting, opaque, opaque, translucent, opaque makes three calls and keeps the order.
    if (opaque != _queuedOpaque) {
        DrawQueuedFills();
        _queuedOpaque = opaque;
    }
    // Indices count from the start of the shared vertex list, so each polygon's are shifted by the
    // vertices already waiting.
    const int base = static_cast<int>(_vertices.size());
    for (const auto& point : corners) {
        _vertices.push_back({{point.x, point.y}, fill, {0, 0}});
    }
    // A fan from the first corner covers a convex polygon.
    for (int corner = 1; corner + 1 < static_cast<int>(corners.size()); ++corner) {
        // Five corners at base 4 give the triangles 4 5 6, 4 6 7 and 4 7 8.
        _indices.insert(_indices.end(), {base, base + corner, base + corner + 1});
    }
}

void SdlCanvas::DrawQueuedFills()
{
    // With nothing queued this does nothing, so callers need not check first.
    if (_indices.empty()) {
        return;
    }
    SDL_SetRenderDrawBlendMode(_renderer, _queuedOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
        static_cast<int>(_indices.size()));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _vertices.clear();
    _indices.clear();
}

void SdlCanvas::FillDirectly(SDL_Surface& surface, std::span<const Vector2> corners, SDL_Color color)
{
    PaintDirectly(_renderer, surface, [&] { SurfaceFill::Fill(surface, corners, color); });
}

SDL_Surface* SdlCanvas::BlendSurface() const
{
    SDL_Surface* surface = DirectSurface();
    float scaleX = 0;
    float scaleY = 0;
    // Direct painting takes coordinates as surface pixels. At a scale of 2, SDL would put x 10 at
    // pixel 20, so a scaled or shifted renderer is left to SDL.
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    const bool plain = scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0;
    // The null test comes before the format is read, as a backend without a surface in memory
    // gives null.
    return surface != nullptr && plain && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
}

bool SdlCanvas::Reaches(float left, float top, float right, float bottom) const
{
    // Coordinates are cut to whole pixels on the way: a pixel's margin keeps
    // all that touches the edge.
    constexpr float margin = 2;
    SDL_Rect viewport{};
    // Draw coordinates are relative to the viewport, so only its size matters here. In one 800
    // wide, a box starting at 802 is kept and one at 803 is dropped. The clip is not considered.
    SDL_RenderGetViewport(_renderer, &viewport);
    const bool outside = right < -margin || bottom < -margin || left > static_cast<float>(viewport.w) + margin
        || top > static_cast<float>(viewport.h) + margin;
    return !outside;
}

void SdlCanvas::DrawPolygon(std::span<const Vector2> points, Color color)
{
    if (points.size() < 2) {
        return;
    }
    std::vector<SDL_FPoint> line;
    line.reserve(points.size() + 1);
    for (const auto& point : points) {
        line.push_back({point.x, point.y});
    }
    // Repeating the first point closes the outline.
    line.push_back(line.front());
    SetDrawColor(_renderer, color);
    SDL_RenderDrawLinesF(_renderer, line.data(), static_cast<int>(line.size()));
}

void SdlCanvas::DrawText(std::string_view utf8, Vector2 pos, float size, Color color, TextAlign align)
{
    // A wrap width of 0 asks for no wrapping.
    const auto* block = _texts->Get(utf8, size, 0, align);
    if (block) {
        // With no space to share, pos.x is the text's left edge, middle or right edge: a centred
        // text 80 wide at 200 starts at 160.
        const float x = AlignedStart(pos.x, 0, block->Size.x, Share(align));
        DrawBlock(*block, {x, pos.y}, color);
    }
}

void SdlCanvas::DrawText(std::string_view utf8, Rect box, float size, Color color, TextAlign align,
    VerticalAlign vertical)
{
    // At least 1, because 0 would turn wrapping off: a box 0.6 wide would otherwise be cut to 0
    // and its text laid out on one line.
    const int wrapWidth = std::max(1, static_cast<int>(box.width));
    const auto* block = _texts->Get(utf8, size, wrapWidth, align);
    if (block) {
        const float x = AlignedStart(box.x, box.width, block->Size.x, Share(align));
        const float y = AlignedStart(box.y, box.height, block->Size.y, Share(vertical));
        DrawBlock(*block, {x, y}, color);
    }
}

void SdlCanvas::SetClip(std::optional<Rect> clip)
{
    // Fills queued before keep the cut they were drawn under.
    DrawQueuedFills();
    // DrawRect and QueueFill read this flag to stay off the direct surface, where SDL's clip has
    // no effect.
    _clipped = clip.has_value();
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // A pixel is inside when its centre is.
    const int left = static_cast<int>(std::lround(clip->x));
    const int top = static_cast<int>(std::lround(clip->y));
    // The size comes from the rounded edges, not from a rounded width, so adjoining clips share an
    // edge. From 10.4 to 20.6 covers pixels 10 up to 21, 11 wide, and a neighbour from 20.6 starts
    // at 21.
    const SDL_Rect box{left, top, static_cast<int>(std::lround(clip->XMax())) - left,
        static_cast<int>(std::lround(clip->YMax())) - top};
    SDL_RenderSetClipRect(_renderer, &box);
}

Vector2 SdlCanvas::MeasureText(std::string_view utf8, float size, float wrapWidth)
{
    // Widths are cut to whole pixels as in the boxed DrawText, so a text is measured with the same
    // line breaks it is drawn with.
    return _texts->Measure(utf8, size, wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth)) : 0);
}

void SdlCanvas::EndFrame()
{
    // Lifting the clip also drains queued fills, so Present gets a complete frame and its own
    // copying is not cut.
    SetClip(std::nullopt);
    Present();
    _texts->EndFrame();
}

Renderer::MemoryUse SdlCanvas::MemoryFootprint() const
{
    const TextCache::Footprint texts = _texts->MemoryFootprint();
    return {_pictures->MemoryFootprint(), texts.Font, texts.Texts};
}

bool SdlCanvas::SaveScreenshot(const std::filesystem::path& path)
{
    const auto frame = ReadFrame();
    if (!frame || IMG_SavePNG(frame.get(), path.string().c_str()) != 0) {
        Log::Write(LogLevel::Warning, "Renderer: screenshot " + path.string() + " not saved: " + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::string> SdlCanvas::ScreenshotPng()
{
    const auto frame = ReadFrame();
    // Converting to 24 bits drops the alpha channel. A failed read passes null along, so one check
    // below covers the read, the conversion and the stream.
    SurfacePtr rgb(frame ? SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    std::string png;
    SDL_RWops* output = rgb ? SDL_AllocRW() : nullptr;
    if (output == nullptr) {
        Log::Write(LogLevel::Warning, std::string("Renderer: screenshot not read: ") + SDL_GetError());
        return std::nullopt;
    }
    // The stream appends to the local string, which outlives it because the stream is closed
    // before this method returns.
    output->hidden.unknown.data1 = &png;
    output->write = [](SDL_RWops* context, const void* bytes, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        // SDL expects the number of items written, not bytes; returning the full count reports
        // success.
        return count;
    };
    output->close = [](SDL_RWops* context) {
        SDL_FreeRW(context);
        return 0;
    };
    // The 1 has SDL_image close the stream, and the close callback above frees it, so it is not
    // freed here.
    if (IMG_SavePNG_RW(rgb.get(), output, 1) != 0) {
        Log::Write(LogLevel::Warning, std::string("Renderer: screenshot not encoded: ") + SDL_GetError());
        return std::nullopt;
    }
    return png;
}

std::optional<InputEvent> SdlCanvas::PollEvent()
{
    // Platform events join the back of the same queue that PushEvent fills, so pushed events
    // already waiting come out first.
    PumpEvents();
    if (_events.empty()) {
        return std::nullopt;
    }
    auto event = _events.front();
    _events.pop_front();
    return event;
}

void SdlCanvas::PushEvent(const InputEvent& event)
{
    _events.push_back(event);
}

void SdlCanvas::DrawPlaceholder(const std::string& picturePath, Rect dest)
{
    DrawRect(dest, PlaceholderFill, true);
    DrawRect(dest, PlaceholderColor, false);
    // A third of the height within limits: a box 30 high gets size 10, one 12 high gets 8 and one
    // 90 high gets 14.
    const float labelSize = std::clamp(dest.height / 3, 8.0F, 14.0F);
    DrawText(LastSegment(picturePath), dest, labelSize, PlaceholderColor, TextAlign::Center, VerticalAlign::Middle);
}

void SdlCanvas::DrawBlock(const TextCache::Block& block, Vector2 topLeft, Color color)
{
    // Whole pixels keep glyph edges sharp.
    const SDL_FRect target{std::round(topLeft.x), std::round(topLeft.y), block.Size.x, block.Size.y};
    if (!Reaches(target.x, target.y, target.x + target.w, target.y + target.h)) {
        return;
    }
    Tint(block.Texture.get(), color);
    SDL_RenderCopyF(_renderer, block.Texture.get(), nullptr, &target);
}

SurfacePtr SdlCanvas::ReadFrame() const
{
    // The current target is remembered and put back, so a screenshot does not redirect later
    // draws.
    auto* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, _frameTarget);
    int width = 0;
    int height = 0;
    if (_frameTarget) {
        // The frame's texture may differ in size from the output, so the size is taken from
        // whichever is read.
        SDL_QueryTexture(_frameTarget, nullptr, nullptr, &width, &height);
    } else {
        SDL_GetRendererOutputSize(_renderer, &width, &height);
    }
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The pitch is passed because surface rows may be padded. A failed read drops the surface, so
    // callers get null and not a blank picture.
    if (frame && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
        frame.reset();
    }
    SDL_SetRenderTarget(_renderer, previous);
    return frame;
}

} // namespace engine
