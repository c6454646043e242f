#pragma once
// The drawing both backends share: the whole Renderer on top of one SDL renderer.
// A backend owns the output (window or surface), presents it, and may route the
// frame through a target texture so that a finished frame can still be read back.

#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {

class SdlCanvas : public Renderer {
public:
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    Vector2 Size() const override;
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

    std::optional<InputEvent> PollEvent() override;
    void PushEvent(const InputEvent& event) override;

    MemoryUse MemoryFootprint() const override;

protected:
    // Takes ownership of the renderer.
    explicit SdlCanvas(SDL_Renderer* renderer);

    SDL_Renderer* Sdl() const { return _renderer; }
    // Frames are drawn into this texture when set (it stays owned by the backend).
    void SetFrameTarget(SDL_Texture* target) { _frameTarget = target; }
    // Tells Screen the output's size; backends call it when the size is set or changes.
    void ReportScreenSize() const;
    // Frees the textures and the SDL renderer; a backend calls it before it frees
    // the output the renderer draws to.
    void Close();

    // Shows the finished frame.
    virtual void Present() = 0;
    // Moves the platform's pending events into the queue.
    virtual void PumpEvents() {}
    // The surface the frame is being drawn into, when it is one in memory:
    // opaque fills are then painted into it directly, as SDL would paint them.
    virtual SDL_Surface* DirectSurface() const { return nullptr; }

private:
    void DrawPlaceholder(const std::string& picturePath, Rect dest);
    // Draws the whole texture into `dest`, tinted, turned and maybe mirrored.
    void Blit(SDL_Texture* texture, Rect dest, Color tint, float rotationDegrees, bool flipX);
    void DrawBlock(const TextCache::Block& block, Vector2 topLeft, Color color);
    SurfacePtr ReadFrame() const;
    // Whether anything inside these output bounds can land on the frame.
    bool Reaches(float left, float top, float right, float bottom) const;
    // Adds the polygon's triangles to the pending geometry; opaque and
    // translucent fills go in separate calls.
    void QueueFill(std::span<const Vector2> corners, Color color);
    void DrawQueuedFills();
    void FillDirectly(SDL_Surface& surface, std::span<const Vector2> corners, SDL_Color color);
    // The direct surface where a translucent rectangle may be blended straight
    // in (no scale, no offset, 32-bit ARGB); null where SDL blends it.
    SDL_Surface* BlendSurface() const;

    SDL_Renderer* _renderer;
    std::unique_ptr<PictureCache> _pictures;
    std::unique_ptr<TextCache> _texts;
    SDL_Texture* _frameTarget = nullptr;
    std::deque<InputEvent> _events;
    // The fills waiting for one geometry call, kept for the next frames' batches.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    bool _queuedOpaque = false;
    // Filled straight into the surface, a polygon would not be cut.
    bool _clipped = false;
};

} // namespace engine
