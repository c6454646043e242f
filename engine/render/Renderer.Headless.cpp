// The off-screen backend: draws with SDL's software renderer into a surface, needs
// no display, and takes input only from PushEvent. Opaque fills are painted
// into the surface directly, the same pixels SDL would paint, in less time.

#include "engine/core/Log.h"
#include "engine/render/RendererBackends.h"
#include "engine/render/SdlCanvas.h"

namespace engine {

namespace {

class HeadlessRenderer final : public SdlCanvas {
public:
    HeadlessRenderer(SDL_Renderer* renderer, SurfacePtr surface)
        : SdlCanvas(renderer)
        , _surface(std::move(surface))
    {
        ReportScreenSize();
    }

    ~HeadlessRenderer() override { Close(); }

    RendererKind Kind() const override { return RendererKind::Headless; }

protected:
    void Present() override { SDL_RenderPresent(Sdl()); }
    SDL_Surface* DirectSurface() const override { return SDL_GetRenderTarget(Sdl()) == nullptr ? _surface.get() : nullptr; }

private:
    SurfacePtr _surface;
};

} // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height)
{
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer) {
        Log::Write(LogLevel::Error, std::string("Renderer: off-screen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<HeadlessRenderer>(renderer, std::move(surface));
}

} // namespace engine
