/*
 * Picks and starts a drawing backend: a bad size throws, a named backend that cannot start gives
 * null, and only the automatic choice falls back from a window to off-screen drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/RendererBackends.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

bool DisplayNamed()
{
    // Only presence counts: a variable set to an empty string still passes, so true does not
    // promise that a window opens.
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

std::unique_ptr<Renderer> CreateAutoRenderer(int width, int height, const std::string& title)
{
    if (DisplayNamed()) {
        if (auto window = CreateSdlRenderer(width, height, title)) {
            return window;
        }
        Log::Write(LogLevel::Warning, "Renderer: no window, drawing off-screen");
    }
    return CreateHeadlessRenderer(width, height);
}

} // namespace

std::unique_ptr<Renderer> CreateRenderer(RendererKind kind, int width, int height, const std::string& title)
{
    // Checked before any backend starts: 1 by 1 passes, 0 by 600 throws instead of returning null.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("CreateRenderer: size must be positive");
    }
    switch (kind) {
    case RendererKind::Sdl: return CreateSdlRenderer(width, height, title);
    case RendererKind::Headless: return CreateHeadlessRenderer(width, height);
    // Breaks out to the shared return below, where a value outside the enumerators would land too.
    case RendererKind::Auto: break;
    }
    return CreateAutoRenderer(width, height, title);
}

} // namespace engine
